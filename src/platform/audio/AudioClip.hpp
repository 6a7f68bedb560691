// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound decoded by an audio device, ready to play in any number of channels at once.

#include <string>

namespace zz {

class AudioClip {
 public:
  explicit AudioClip(std::string name) : _name(std::move(name)) {}
  virtual ~AudioClip() = default;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The length of the sound in milliseconds.
  virtual double lengthMs() const = 0;
  // Where the sound came from (its location, or the name it was decoded under).
  const std::string& name() const { return _name; }

 private:
  std::string _name;
};

}  // namespace zz
