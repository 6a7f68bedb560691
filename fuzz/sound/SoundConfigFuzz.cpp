// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary text read as the game's sound configuration, then given every mute and level:
// the reader may refuse it, only with its own error; anything else escaping, a crash or a
// sanitizer report is a fault.

#include <cstddef>
#include <cstdint>
#include <string>

#include "lib/parsing/XMLish.hpp"
#include "sound/SoundClasses.hpp"
#include "sound/pzSoundConfig.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  try {
    auto config = zz::XMLish::parse(zz::Value(text), zz::soundConfigClass().asValue())
                      .objectAs<zz::pzSoundConfig>();
    if (config) {
      config->setMusicMute(true);
      config->setEffectsMute(true);
      config->setMusicVolume(0.5);
      (void)config->allSounds().size();
    }
  } catch (const zz::XMLishError&) {
  }
  return 0;
}
