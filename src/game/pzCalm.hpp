// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Calm mode, the parents' choice for a child whom bright changes upset: the bubble's glow does
// not flash, the request's bubble grows without its spring, the level's new sky comes without
// sliding across, and the effects play at EFFECTS_LEVEL of their volume. The music and the
// effects keep their own switches; the play itself (food, rules, chance) is the same.

#include <string_view>

namespace zz {

class pzSoundManager;

class pzCalm {
 public:
  pzCalm() = delete;

  static constexpr std::string_view KEY = "calmMode";
  static constexpr double EFFECTS_LEVEL = 0.5;

  static bool on();
  // Stores the choice and applies the effects' level to `sounds` (when given) at once.
  static void set(bool on, pzSoundManager* sounds);
  // The stored choice applied to `sounds`: at start.
  static void apply(pzSoundManager& sounds);
};

}  // namespace zz
