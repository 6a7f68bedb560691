// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of the sound configuration model: a configured volume and the actual level it
// plays at, volume × the factor passed down from the root (see pzSoundConfig).

#include <string_view>

#include "core/EventSource.hpp"

namespace zz {

class pzSound : public EventSource {
 public:
  static constexpr std::string_view END = "soundEnd";

  double volume = 1;  // as configured

  // The volume as the reader sets it: the level starts there, so that a sound needs no hook
  // after it is read.
  double configuredVolume() const { return volume; }
  void configureVolume(double v) { volume = _level = v; }

  // The actual level.
  double level() const { return _level; }
  // Sets the level to volume × factor; containers pass their own level on.
  virtual void updateVolume(double factor) { _level = volume * factor; }
  // After the object is filled: the level starts at the volume. Overrides call this first,
  // then do their own (XMLish_AFTER_PARSE of the containers).
  virtual void afterParse() { _level = volume; }

 protected:
  double _level = 1;
};

}  // namespace zz
