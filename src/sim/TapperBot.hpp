// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A child who never drags: it feeds only fitting food, each time by two taps, one on the food
// and, a moment later, one on the creature's mouth. It swipes nothing away.

#include "sim/FeedingBot.hpp"

namespace zz::sim {

class TapperBot final : public FeedingBot {
 public:
  static constexpr Habits HABITS{
      .reactionMin = 0.4, .reactionMax = 0.8, .twoTaps = 1, .mouthScatter = 20};

  TapperBot(pzManager& manager, TouchInput& fingers) : FeedingBot(manager, fingers, HABITS) {}
};

}  // namespace zz::sim
