// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the round parameters reader, then sets every round of every mode up
// from what it read and plays a few frames and level-up figures on it.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/pzParamsFile.hpp"
#include "game/pzRoundRules.hpp"
#include "platform/runtime/Trace.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    zz::setTraceSink([](std::string_view) {});
    return true;
  }();
  (void)quiet;
  const zz::pzParamsFile file =
      zz::pzParamsFile::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  zz::pzRoundRules rules;
  for (const zz::pzMode mode : zz::pz::all<zz::pzMode>()) {
    for (int round = 0; round <= file.roundCount(zz::pz::nameOf(mode)) + 1; ++round) {
      rules.setUp(file, mode, round, 0);
      for (int frame = 0; frame < 300; ++frame)
        if (rules.liveFrame(frame % 7 == 0)) rules.adjustDifficulty();
      rules.timeBonus(123456);
      rules.styleBonus();
    }
  }
  return 0;
}
