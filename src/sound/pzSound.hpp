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

  // The actual level.
  double level() const { return _level; }
  // Sets the level to volume × factor; containers pass their own level on.
  virtual void updateVolume(double factor) { _level = volume * factor; }
  // After the reader has filled the object: the level starts at the volume. Overrides call
  // this first, then do their own (XMLish_AFTER_PARSE).
  virtual void afterParse() { _level = volume; }

 protected:
  double _level = 1;
};

}  // namespace zz
