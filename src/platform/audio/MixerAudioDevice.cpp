// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/MixerAudioDevice.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <vector>

#include "core/Error.hpp"

namespace zz {

namespace {

// A level of the game (limited to 0..1, NaN silent) as a mixer volume.
int mixerVolume(double volume) {
  double level = std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, 1.0);
  return static_cast<int>(std::lround(level * MIX_MAX_VOLUME));
}

}  // namespace

class MixerAudioDevice::Clip final : public AudioClip {
 public:
  Clip(std::string name, Mix_Chunk* chunk, double lengthMs, std::size_t frameBytes)
      : AudioClip(std::move(name)), _chunk(chunk), _lengthMs(lengthMs), _frameBytes(frameBytes) {}
  ~Clip() override { Mix_FreeChunk(_chunk); }
  double lengthMs() const override { return _lengthMs; }

  // Makes `part` share this clip's samples from `fromMs` on; whole frames only.
  void tail(double fromMs, Mix_Chunk& part) const {
    part = *_chunk;
    part.allocated = 0;
    auto frames = static_cast<std::size_t>(fromMs / _lengthMs *
                                           static_cast<double>(_chunk->alen / _frameBytes));
    std::size_t offset = std::min<std::size_t>(frames * _frameBytes, _chunk->alen);
    part.abuf += offset;
    part.alen -= static_cast<Uint32>(offset);
  }

  Mix_Chunk* chunk() const { return _chunk; }

 private:
  Mix_Chunk* _chunk;
  double _lengthMs;
  std::size_t _frameBytes;
};

// Channel numbers with what each playback needs until its end has reached the game thread.
// Each number keeps its channel and its chunk for a playback from a position, played on again
// once nobody else holds them, so that a steady game allocates nothing for its sounds.
struct MixerAudioDevice::State {
  struct Slot {
    bool busy = false;
    std::shared_ptr<const Clip> clip;  // kept until the end arrives
    Mix_Chunk tail{};                  // a playback from a position
    std::shared_ptr<Channel> channel;
  };
  Loop& loop;
  std::vector<Slot> slots;
  std::uint32_t serial;  // tells this device's late reports from another's
  State(Loop& l, int channels);
  void finished(int number);
};

namespace {
// SDL_mixer's finished callback carries no context: the one open device's state, as a
// weak_ptr<State> (the type is private to the device).
std::atomic<void*> g_state{nullptr};
}  // namespace

void MixerAudioDevice::channelFinished(int number) {
  // The audio thread (or the game thread inside Mix_HaltChannel): hand over and return.
  auto* holder = static_cast<std::weak_ptr<State>*>(g_state.load());
  if (!holder) return;
  if (auto state = holder->lock()) {
    // The report finds its device again on the game thread, where devices are made and
    // dropped: a capture this small is posted without allocating.
    state->loop.post([serial = state->serial, number] {
      auto* now = static_cast<std::weak_ptr<State>*>(g_state.load());
      if (auto s = now ? now->lock() : nullptr; s && s->serial == serial) s->finished(number);
    });
  }
}

class MixerAudioDevice::Channel final : public AudioChannel {
 public:
  explicit Channel(int number) : _number(number) {}

  void stop() override {
    if (!playing()) return;
    halted();
    Mix_HaltChannel(_number);  // its finished report frees the number later
  }

  void setVolume(double volume) override {
    if (!playing()) return;
    Mix_Volume(_number, mixerVolume(volume));
  }

  void setPan(double pan) override {
    if (!playing()) return;
    applyPan(_number, pan);
  }

  static void applyPan(int number, double pan) {
    double p = std::isnan(pan) ? 0.0 : std::clamp(pan, -1.0, 1.0);
    auto left = static_cast<Uint8>(std::lround(255 * (p <= 0 ? 1 : 1 - p)));
    auto right = static_cast<Uint8>(std::lround(255 * (p >= 0 ? 1 : 1 + p)));
    // Centre (255, 255) also removes a panning left from an earlier playback.
    Mix_SetPanning(number, left, right);
  }

  void started() { begin(); }
  void ended() { complete(); }

 private:
  int _number;
};

MixerAudioDevice::State::State(Loop& l, int channels)
    : loop(l), slots(static_cast<std::size_t>(channels)) {
  static std::uint32_t made = 0;
  serial = ++made;
  for (std::size_t n = 0; n < slots.size(); ++n)
    slots[n].channel = std::make_shared<Channel>(static_cast<int>(n));
}

void MixerAudioDevice::State::finished(int number) {
  auto& slot = slots[static_cast<std::size_t>(number)];
  slot.busy = false;
  slot.clip.reset();
  slot.channel->ended();
}

MixerAudioDevice::MixerAudioDevice(Loop& loop, int channels)
    : _state(std::make_shared<State>(loop, channels)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    throw Error(std::string("MixerAudioDevice: no audio: ") + SDL_GetError());
  }
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::string why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw Error("MixerAudioDevice: cannot open the audio output: " + why);
  }
  Mix_AllocateChannels(channels);
  g_state.store(new std::weak_ptr<State>(_state));
  Mix_ChannelFinished(&MixerAudioDevice::channelFinished);
}

MixerAudioDevice::~MixerAudioDevice() {
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  delete static_cast<std::weak_ptr<State>*>(g_state.exchange(nullptr));
  _state->slots.clear();  // the tails go before the clips they point into
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> MixerAudioDevice::decode(std::span<const std::uint8_t> bytes,
                                                    const std::string& name, std::string& why) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) {
    why = Mix_GetError();
    return nullptr;
  }
  int rate = 0;
  Uint16 format = 0;
  int outputs = 0;
  Mix_QuerySpec(&rate, &format, &outputs);
  std::size_t frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8 * outputs);
  double lengthMs = 1000.0 * static_cast<double>(chunk->alen / frameBytes) / rate;
  return std::make_shared<Clip>(name, chunk, lengthMs, frameBytes);
}

std::shared_ptr<AudioChannel> MixerAudioDevice::play(const std::shared_ptr<AudioClip>& clip,
                                                     double fromMs, double volume, double pan) {
  auto mixerClip = std::dynamic_pointer_cast<const Clip>(clip);
  if (!mixerClip) return nullptr;
  auto& slots = _state->slots;
  auto free =
      std::find_if(slots.begin(), slots.end(), [](const State::Slot& s) { return !s.busy; });
  if (free == slots.end()) return nullptr;
  int number = static_cast<int>(free - slots.begin());

  double from = std::clamp(std::isnan(fromMs) ? 0.0 : fromMs, 0.0, clip->lengthMs());
  Mix_Chunk* chunk = mixerClip->chunk();
  if (from > 0) {
    mixerClip->tail(from, free->tail);
    chunk = &free->tail;
  }
  // Level and balance before the start, so the first samples already have them.
  Mix_Volume(number, mixerVolume(volume));
  Channel::applyPan(number, pan);
  if (Mix_PlayChannel(number, chunk, 0) < 0) return nullptr;
  // A channel still held by the owner of an earlier playback stays theirs.
  if (free->channel.use_count() > 1) free->channel = std::make_shared<Channel>(number);
  free->channel->started();
  free->busy = true;
  free->clip = mixerClip;
  return free->channel;
}

}  // namespace zz
