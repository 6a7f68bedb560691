// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound output the game plays through: it loads compressed sound files packaged with the
// game, tells their length, and plays them from any position in channels it has a limited
// number of. Completions of loads and of channels always arrive later, on the game thread.
//
// A backend makes one device (MixerAudioDevice for the window, RecordingAudioDevice for tests
// and the simulator); while it lives it is `AudioDevice::current()`.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/audio/AudioChannel.hpp"
#include "platform/audio/AudioClip.hpp"

namespace zz {

class AudioDevice {
 public:
  struct LoadError {
    enum class Kind { Io, Security };
    Kind kind = Kind::Io;
    std::string reason;
  };
  using Loaded = std::function<void(std::shared_ptr<AudioClip>)>;
  using Failed = std::function<void(const LoadError&)>;
  using Cancel = std::function<void()>;

  // Installs the device as current; the one it replaces comes back when it ends.
  AudioDevice();
  virtual ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // The device in place; calling it with none is a programming error (std::logic_error).
  static AudioDevice& current();
  static bool exists() { return _current != nullptr; }

  // Starts loading the packaged file at `location` (relative to the package folder) and
  // returns at once. Later, on the game thread, `onLoaded` receives the clip, or `onFailed`
  // the reason: a Security error for a location that leaves the package folder, an Io error
  // for a file that is missing, unreadable or does not decode. The returned function drops
  // the load and its handlers.
  virtual Cancel load(const std::string& location, Loaded onLoaded, Failed onFailed);

  // Decodes compressed sound data held in memory under `name`; null, with the reason in
  // `why`, when it does not decode.
  virtual std::shared_ptr<AudioClip> decode(std::span<const std::uint8_t> bytes,
                                            const std::string& name, std::string& why) = 0;

  // Gets `clip` ready ahead of its first play (a device that decodes when needed starts
  // decoding it); nothing on a device that keeps every clip ready.
  virtual void prepare(const std::shared_ptr<AudioClip>& clip) { (void)clip; }

  // Starts playing `clip` from `fromMs` (limited to the clip) at `volume` and `pan`; null
  // when no channel is free.
  virtual std::shared_ptr<AudioChannel> play(const std::shared_ptr<AudioClip>& clip, double fromMs,
                                             double volume = 1, double pan = 0) = 0;

 private:
  AudioDevice* _previous;
  static inline AudioDevice* _current = nullptr;
};

}  // namespace zz
