// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The audio device of tests and the simulator: it plays nothing, but knows each sound's
// length (from the MP3 frames of the packaged file, or as registered with `addFile`), ends
// every channel at the right moment of the runtime's virtual time, and records what played,
// when, from where, at what level and pan, and how it ended: every playback, or only the
// latest ones for a long run that must not grow.

#include <cstddef>
#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.hpp"

namespace zz {

class RecordingAudioDevice final : public AudioDevice {
 public:
  // One playback, as it happened.
  struct Play {
    std::string name;    // the clip's location
    int channel = 0;     // the channel number, reused once free
    double startMs = 0;  // runtime time of the start
    double fromMs = 0;   // position it started from
    double volume = 1;   // the level now (as given, before the device's limit)
    double pan = 0;
    std::vector<double> volumes;      // every level it was given, the first at the start
    std::optional<double> endedMs;    // when it reached the end of the sound
    std::optional<double> stoppedMs;  // when it was stopped
    bool active() const { return !endedMs && !stoppedMs; }
  };

  static constexpr std::size_t KEEP_ALL = std::numeric_limits<std::size_t>::max();

  // `kept`: how many of the latest playbacks stay recorded.
  explicit RecordingAudioDevice(int channels = 32, std::size_t kept = KEEP_ALL);
  ~RecordingAudioDevice() override;

  // A file that loads without being on disk, with the given length. Later loads of the
  // location use it.
  void addFile(const std::string& location, double lengthMs);

  Cancel load(const std::string& location, Loaded onLoaded, Failed onFailed) override;
  std::shared_ptr<AudioClip> decode(std::span<const std::uint8_t> bytes, const std::string& name,
                                    std::string& why) override;
  std::shared_ptr<AudioChannel> play(const std::shared_ptr<AudioClip>& clip, double fromMs,
                                     double volume = 1, double pan = 0) override;

  // Every playback so far (the latest `kept`), in the order they started.
  const std::deque<Play>& plays() const { return _plays; }
  // The playbacks now under way.
  std::vector<const Play*> active() const;
  // The playbacks of `name` (a location, or its ending such as "yum1.mp3") in order.
  std::vector<const Play*> playsOf(std::string_view name) const;
  // Forgets what was recorded (playbacks under way go on, unrecorded).
  void clear();

 private:
  class Channel;
  friend class Channel;
  class Clip;

  std::vector<Channel*> _live;                      // by channel number; null when free
  std::vector<std::shared_ptr<Channel>> _channels;  // by number: the last one played on it
  std::unordered_map<std::string, double> _virtualFiles;
  std::deque<Play> _plays;
  std::size_t _kept;
  std::uint64_t _dropped = 0;  // playbacks no longer recorded, the oldest first
  std::uint64_t _epoch = 0;    // bumped by clear(), so old channels stop recording
};

}  // namespace zz
