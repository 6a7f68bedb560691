// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A young child: slow to react, its presses scattered around the food it means (often beside
// it), its second taps scattered around the creature's mouth, its flicks let go early and
// aimed wide, and many of its drags falling short of the mouth. Now and then it gives food
// that does not fit. Half its feeds are two taps.

#include "sim/FeedingBot.hpp"

namespace zz::sim {

class ToddlerBot final : public FeedingBot {
 public:
  static constexpr Habits HABITS{
      .reactionMin = 0.7,
      .reactionMax = 1.5,
      .wrongFood = 0.15,
      .letGo = 0.3,
      .fumble = 0.05,
      .twoTaps = 0.5,
      .pressScatter = 110,
      .mouthScatter = 230,
      .aimScatter = 60,
      .letGoGapMin = 190,
      .letGoGapMax = 380,
  };

  ToddlerBot(pzManager& manager, TouchInput& fingers) : FeedingBot(manager, fingers, HABITS) {}
};

}  // namespace zz::sim
