// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/RecordingAudioDevice.hpp"

#include <algorithm>

#include "platform/audio/Mp3Length.hpp"
#include "platform/runtime/DelayedCall.hpp"
#include "platform/runtime/Runtime.hpp"

namespace zz {

class RecordingAudioDevice::Clip final : public AudioClip {
 public:
  Clip(std::string name, double lengthMs) : AudioClip(std::move(name)), _lengthMs(lengthMs) {}
  double lengthMs() const override { return _lengthMs; }

 private:
  double _lengthMs;
};

class RecordingAudioDevice::Channel final : public AudioChannel {
 public:
  Channel(RecordingAudioDevice& device, int number) : _device(device), _number(number) {}

  // A playback of record `index` that ends after `remainingMs`. The device holds the channel
  // until it ends itself, so a playback goes on when its owner lets it go, and the scheduled
  // end needs no hold of its own.
  void start(std::uint64_t index, double remainingMs) {
    begin();
    _index = index;
    _epoch = _device._epoch;
    // A 2000 ms clip started at 500 has 1500 ms left, so its end comes 1.5 seconds later.
    _end = DelayedCall::after(remainingMs / 1000, [this] { finish(&Play::endedMs); });
  }

  void stop() override {
    if (!playing()) return;
    // Left scheduled, the end would call finish() later and free a number that a newer playback
    // may hold by then.
    _end.cancel();
    finish(&Play::stoppedMs);
  }

  void setVolume(double volume) override {
    if (!playing()) return;
    if (auto* p = record()) {
      p->volume = volume;
      p->volumes.push_back(volume);
    }
  }

  void setPan(double pan) override {
    if (!playing()) return;
    if (auto* p = record()) p->pan = pan;
  }

 private:
  // Its record, while the device still keeps it.
  Play* record() {
    // With 5 records dropped, index 7 is found at _plays[2], while index 4 has no record any more.
    if (_epoch != _device._epoch || _index < _device._dropped) return nullptr;
    return &_device._plays[static_cast<std::size_t>(_index - _device._dropped)];
  }

  // Frees the number and notes the time first and reports last, because the completion handler may
  // call play() and get this same number, even this same channel, again.
  void finish(std::optional<double> Play::*how) {
    _device._live[static_cast<std::size_t>(_number)] = nullptr;
    if (auto* p = record()) p->*how = getTimer();
    if (how == &Play::endedMs) {
      complete();
    } else {
      halted();
    }
  }

  RecordingAudioDevice& _device;
  int _number;
  std::uint64_t _index = 0;  // among every playback since the last clear
  std::uint64_t _epoch = 0;
  DelayedCall _end;
};

RecordingAudioDevice::RecordingAudioDevice(int channels, std::size_t kept)
    : _live(static_cast<std::size_t>(std::max(channels, 0)), nullptr), _kept(kept) {
  for (int n = 0; n < static_cast<int>(_live.size()); ++n)
    _channels.push_back(std::make_shared<Channel>(*this, n));
}

// A device ends before the runtime it plays in; after it, the scheduled ends are gone already.
RecordingAudioDevice::~RecordingAudioDevice() {
  if (!Runtime::exists()) return;
  // stop() only nulls entries of _live and never resizes it, so the loop may go on; no completion
  // handler is called.
  for (auto* channel : _live) {
    if (channel) channel->stop();
  }
}

void RecordingAudioDevice::addFile(const std::string& location, double lengthMs) {
  _virtualFiles[location] = lengthMs;
}

AudioDevice::Cancel RecordingAudioDevice::load(const std::string& location, Loaded onLoaded,
                                               Failed onFailed) {
  auto it = _virtualFiles.find(location);
  if (it == _virtualFiles.end())
    return AudioDevice::load(location, std::move(onLoaded), std::move(onFailed));
  auto clip = std::make_shared<Clip>(location, it->second);
  auto call = DelayedCall::after(0, [clip, onLoaded] { onLoaded(clip); });
  return [call]() mutable { call.cancel(); };
}

std::shared_ptr<AudioClip> RecordingAudioDevice::decode(std::span<const std::uint8_t> bytes,
                                                        const std::string& name, std::string& why) {
  auto length = mp3LengthMs(bytes);
  if (!length) {
    why = "not MP3 audio";
    return nullptr;
  }
  return std::make_shared<Clip>(name, *length);
}

std::shared_ptr<AudioChannel> RecordingAudioDevice::play(const std::shared_ptr<AudioClip>& clip,
                                                         double fromMs, double volume, double pan) {
  auto free = std::find(_live.begin(), _live.end(), nullptr);
  if (!clip || free == _live.end()) return nullptr;
  int number = static_cast<int>(free - _live.begin());
  double from = std::clamp(fromMs, 0.0, clip->lengthMs());

  // Dropped records count too, so an index keeps its meaning as the front moves: 3 dropped and 10
  // kept give 13.
  const std::uint64_t index = _dropped + _plays.size();
  if (_kept == 0) {
    // This puts the index below _dropped, so the channel's record() returns null.
    ++_dropped;  // nothing is read back: no record is made
  } else {
    Play p;
    p.name = clip->name();
    p.channel = number;
    p.startMs = getTimer();
    p.fromMs = from;
    p.volume = volume;
    p.pan = pan;
    p.volumes.push_back(volume);
    _plays.push_back(std::move(p));
    while (_plays.size() > _kept) {
      _plays.pop_front();
      ++_dropped;
    }
  }

  // A channel is played on again once nobody holds it, so a steady game allocates none.
  auto& channel = _channels[static_cast<std::size_t>(number)];
  // A count of 1 is the hold of _channels itself. With another holder a new channel is made, so
  // that stop() on the old one cannot end the new playback.
  if (channel.use_count() > 1) channel = std::make_shared<Channel>(*this, number);
  *free = channel.get();
  channel->start(index, clip->lengthMs() - from);
  return channel;
}

std::vector<const RecordingAudioDevice::Play*> RecordingAudioDevice::active() const {
  // The pointers lead into _plays and hold until their record is dropped or cleared; later
  // additions at the back do not move it.
  std::vector<const Play*> out;
  for (const auto& p : _plays) {
    if (p.active()) out.push_back(&p);
  }
  return out;
}

std::vector<const RecordingAudioDevice::Play*> RecordingAudioDevice::playsOf(
    std::string_view name) const {
  std::vector<const Play*> out;
  for (const auto& p : _plays) {
    if (p.name == name || (p.name.size() > name.size() && p.name.ends_with(name) &&
                           p.name[p.name.size() - name.size() - 1] == '/')) {
      out.push_back(&p);
    }
  }
  return out;
}

void RecordingAudioDevice::clear() {
  _plays.clear();
  _dropped = 0;
  // Indexes begin at 0 again, so without a new epoch a channel still playing would write into a
  // newer playback's record.
  ++_epoch;
}

}  // namespace zz
