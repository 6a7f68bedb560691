// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/MixerAudioDevice.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Error.hpp"
#include "platform/audio/Mp3Length.hpp"
#include "platform/audio/SoundDecoder.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Trace.hpp"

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
  Clip(std::string name, double lengthMs, int rate, std::size_t frameBytes)
      : AudioClip(std::move(name)), _lengthMs(lengthMs), _rate(rate), _frameBytes(frameBytes) {}
  ~Clip() override { Mix_FreeChunk(chunk); }
  double lengthMs() const override { return _lengthMs; }

  // Makes `part` share this clip's samples from `fromMs` on; whole frames only.
  void tail(double fromMs, Mix_Chunk& part) const {
    part = *chunk;
    part.allocated = 0;
    const auto frames = static_cast<std::size_t>(fromMs / 1000 * _rate);
    const std::size_t offset = std::min<std::size_t>(frames * _frameBytes, chunk->alen);
    part.abuf += offset;
    part.alen -= static_cast<Uint32>(offset);
  }

  Mix_Chunk* chunk = nullptr;  // the decoded samples, or none yet
  SoundDecoder::Bytes bytes;   // the compressed sound, to decode (again); none when decoded at load
  std::uint64_t job = 0;       // the decoding under way, or 0
  std::uint64_t lastUse = 0;   // the device's count of plays and preparations at the latest
  bool broken = false;         // its bytes did not decode: it plays no more

 private:
  double _lengthMs;
  int _rate;
  std::size_t _frameBytes;
};

// Channel numbers with what each playback needs until its end has reached the game thread.
// Each number keeps its channel and its chunk for a playback from a position, played on again
// once nobody else holds them, so that a steady game allocates nothing for its sounds.
struct MixerAudioDevice::State {
  struct Slot {
    bool busy = false;
    std::shared_ptr<Clip> clip;  // kept until the end arrives
    Mix_Chunk tail{};            // a playback from a position
    std::shared_ptr<Channel> channel;
    bool waiting = false;  // for its clip's samples, asked at `askedAt` from `fromMs`
    double fromMs = 0;
    double askedAt = 0;
  };
  struct Decoded {
    std::weak_ptr<Clip> clip;
    std::size_t bytes;
  };
  Loop& loop;
  std::vector<Slot> slots;
  std::uint32_t serial;  // tells this device's late reports from another's
  int rate = 0;
  std::size_t frameBytes = 0;
  std::uint64_t uses = 0;
  std::vector<Decoded> decoded;  // clips holding samples they can decode again
  std::size_t decodedBytes = 0;
  std::unordered_map<std::uint64_t, std::weak_ptr<Clip>> jobs;
  std::unique_ptr<SoundDecoder> decoder;

  State(Loop& l, int channels);
  void finished(int number);
  void request(const std::shared_ptr<Clip>& clip, bool urgent);
  void collected(std::vector<SoundDecoder::Done>& done);
  void installed(Clip& clip);
  bool start(Slot& slot, const Clip& clip, double fromMs);
  void release(Slot& slot);
  void trim();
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
  release(slot);
  slot.channel->ended();
}

void MixerAudioDevice::State::release(Slot& slot) {
  slot.busy = false;
  slot.waiting = false;
  slot.clip.reset();
}

void MixerAudioDevice::State::request(const std::shared_ptr<Clip>& clip, bool urgent) {
  if (clip->chunk || !clip->bytes || clip->broken) return;
  // Decoded once at a time: an urgent request for a clip already asked for puts it first.
  if (clip->job != 0) {
    if (urgent) decoder->hurry(clip->job);
    return;
  }
  clip->job = decoder->add(clip->bytes, urgent);
  jobs[clip->job] = clip;
}

void MixerAudioDevice::State::collected(std::vector<SoundDecoder::Done>& done) {
  for (auto& d : done) {
    std::shared_ptr<Clip> clip;
    if (auto job = jobs.find(d.job); job != jobs.end()) {
      clip = job->second.lock();
      jobs.erase(job);
    }
    if (!clip || clip->job != d.job) {
      Mix_FreeChunk(d.chunk);
      continue;
    }
    clip->job = 0;
    if (!d.chunk) {
      trace("ERROR - " + clip->name() + " does not decode: " + d.why + "; it stays silent");
      clip->broken = true;
      clip->bytes.reset();
    } else {
      clip->chunk = d.chunk;
      decoded.push_back({clip, d.chunk->alen});
      decodedBytes += d.chunk->alen;
    }
    installed(*clip);
  }
  trim();
}

void MixerAudioDevice::State::installed(Clip& clip) {
  const double now = getTimer();
  for (std::size_t n = 0; n < slots.size(); ++n) {
    Slot& slot = slots[n];
    if (!slot.waiting || slot.clip.get() != &clip) continue;
    slot.waiting = false;
    if (!slot.channel->playing()) {  // stopped while it waited
      release(slot);
      continue;
    }
    // From where it would be by now; a sound over by then has ended.
    const double from = slot.fromMs + (now - slot.askedAt);
    if (!clip.chunk || from >= clip.lengthMs() || !start(slot, clip, from))
      finished(static_cast<int>(n));
  }
}

bool MixerAudioDevice::State::start(Slot& slot, const Clip& clip, double fromMs) {
  const int number = static_cast<int>(&slot - slots.data());
  Mix_Chunk* chunk = clip.chunk;
  if (fromMs > 0) {
    clip.tail(fromMs, slot.tail);
    chunk = &slot.tail;
  }
  return Mix_PlayChannel(number, chunk, 0) >= 0;
}

void MixerAudioDevice::State::trim() {
  std::erase_if(decoded, [this](const Decoded& d) {
    if (!d.clip.expired()) return false;
    decodedBytes -= d.bytes;  // gone with its clip
    return true;
  });
  while (decodedBytes > DECODED_BUDGET) {
    auto oldest = decoded.end();
    std::uint64_t oldestUse = 0;
    for (auto it = decoded.begin(); it != decoded.end(); ++it) {
      auto clip = it->clip.lock();
      const bool held = std::any_of(slots.begin(), slots.end(),
                                    [&](const Slot& s) { return s.busy && s.clip == clip; });
      if (!held && (oldest == decoded.end() || clip->lastUse < oldestUse)) {
        oldest = it;
        oldestUse = clip->lastUse;
      }
    }
    if (oldest == decoded.end()) return;  // everything decoded is playing
    auto clip = oldest->clip.lock();
    Mix_FreeChunk(clip->chunk);
    clip->chunk = nullptr;
    decodedBytes -= oldest->bytes;
    decoded.erase(oldest);
  }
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
  Uint16 format = 0;
  int outputs = 0;
  Mix_QuerySpec(&_state->rate, &format, &outputs);
  _state->frameBytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format) / 8 * outputs);
  _state->decoder = std::make_unique<SoundDecoder>(
      loop,
      [state = _state.get()](std::vector<SoundDecoder::Done>& done) { state->collected(done); });
  g_state.store(new std::weak_ptr<State>(_state));
  Mix_ChannelFinished(&MixerAudioDevice::channelFinished);
}

MixerAudioDevice::~MixerAudioDevice() {
  _state->decoder.reset();  // no decoding once the output closes
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  delete static_cast<std::weak_ptr<State>*>(g_state.exchange(nullptr));
  _state->slots.clear();  // the tails go before the clips they point into
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<MixerAudioDevice::Clip> MixerAudioDevice::mixerClip(
    const std::shared_ptr<AudioClip>& clip) {
  return std::dynamic_pointer_cast<Clip>(clip);
}

std::shared_ptr<AudioClip> MixerAudioDevice::decode(std::span<const std::uint8_t> bytes,
                                                    const std::string& name, std::string& why) {
  const State& state = *_state;
  if (auto length = mp3LengthMs(bytes)) {
    auto clip = std::make_shared<Clip>(name, *length, state.rate, state.frameBytes);
    clip->bytes = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
    return clip;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) {
    why = Mix_GetError();
    return nullptr;
  }
  const double lengthMs = 1000.0 * static_cast<double>(chunk->alen / state.frameBytes) / state.rate;
  auto clip = std::make_shared<Clip>(name, lengthMs, state.rate, state.frameBytes);
  clip->chunk = chunk;
  return clip;
}

bool MixerAudioDevice::decoding() const { return !_state->jobs.empty(); }

std::size_t MixerAudioDevice::decodedBytes() const { return _state->decodedBytes; }

void MixerAudioDevice::prepare(const std::shared_ptr<AudioClip>& clip) {
  auto mixer = mixerClip(clip);
  if (!mixer) return;
  mixer->lastUse = ++_state->uses;
  _state->request(mixer, false);
}

std::shared_ptr<AudioChannel> MixerAudioDevice::play(const std::shared_ptr<AudioClip>& clip,
                                                     double fromMs, double volume, double pan) {
  auto mixer = mixerClip(clip);
  if (!mixer || mixer->broken) return nullptr;
  auto& slots = _state->slots;
  auto free =
      std::find_if(slots.begin(), slots.end(), [](const State::Slot& s) { return !s.busy; });
  if (free == slots.end()) return nullptr;
  int number = static_cast<int>(free - slots.begin());

  double from = std::clamp(std::isnan(fromMs) ? 0.0 : fromMs, 0.0, clip->lengthMs());
  mixer->lastUse = ++_state->uses;
  // Level and balance before the start, so the first samples already have them.
  Mix_Volume(number, mixerVolume(volume));
  Channel::applyPan(number, pan);
  if (mixer->chunk) {
    if (!_state->start(*free, *mixer, from)) return nullptr;
  } else {
    free->waiting = true;
    free->fromMs = from;
    free->askedAt = getTimer();
    _state->request(mixer, true);
  }
  // A channel still held by the owner of an earlier playback stays theirs.
  if (free->channel.use_count() > 1) free->channel = std::make_shared<Channel>(number);
  free->channel->started();
  free->busy = true;
  free->clip = mixer;
  return free->channel;
}

}  // namespace zz
