// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hasty, clumsy child: slower to react than the careful one and, in a fixed mix of its
// moves, feeds food that does not fit (wrong food, dummies, poison), lets fitting food go
// short of the mouth, or flicks it away. Its mistakes cost meter and points, and food that
// fitted and got away counts as missed.

#include "sim/FeedingBot.hpp"

namespace zz::sim {

class SloppyBot final : public FeedingBot {
 public:
  static constexpr Habits HABITS{
      .reactionMin = 0.5,
      .reactionMax = 1.3,
      .swipe = 0.1,
      .wrongFood = 0.25,
      .letGo = 0.15,
      .fumble = 0.1,
  };

  SloppyBot(pzManager& manager, TouchInput& fingers) : FeedingBot(manager, fingers, HABITS) {}
};

}  // namespace zz::sim
