// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One playback of a clip on an audio device. Its completion is reported once, on the game
// thread, when the playback reaches the end of the sound; a stopped channel never reports.

#include <functional>

namespace zz {

class AudioChannel {
 public:
  AudioChannel() = default;
  virtual ~AudioChannel() = default;
  AudioChannel(const AudioChannel&) = delete;
  AudioChannel& operator=(const AudioChannel&) = delete;

  // Stops the playback; stopping one that ended or was stopped does nothing.
  virtual void stop() = 0;
  // The level, 0 silent and 1 full: a level above 1 is played at 1, below 0 at 0.
  virtual void setVolume(double volume) = 0;
  // The balance, -1 left, 0 centre, 1 right (limited to that range).
  virtual void setPan(double pan) = 0;
  // True from the start until the end or stop.
  bool playing() const { return _playing; }

  // The handler called at the end of the sound (replacing any earlier one).
  void onComplete(std::function<void()> handler) { _onComplete = std::move(handler); }

 protected:
  // For devices: the playback reached its end. Reports once; nothing after a stop.
  void complete() {
    if (!_playing) return;
    _playing = false;
    if (auto handler = std::move(_onComplete)) handler();
  }
  // For devices: the playback was stopped.
  void halted() {
    _playing = false;
    _onComplete = nullptr;
  }
  // For devices: a playback begins on the channel (a new one, or one that nobody holds any
  // more, played on again).
  void begin() { _playing = true; }

 private:
  bool _playing = false;
  std::function<void()> _onComplete;
};

}  // namespace zz
