// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A careful child: reads the request (and the rainbow) and feeds only fitting food, now
// dragging it to the mouth, now flicking it there, after a short reaction each time. Food
// that does not fit (wrong food, dummies, poison) it never feeds; now and then it swipes it
// off the screen, as the tips teach.

#include "sim/FeedingBot.hpp"

namespace zz::sim {

class GoodBot final : public FeedingBot {
 public:
  static constexpr Habits HABITS{.reactionMin = 0.4, .reactionMax = 0.8, .swipe = 0.25};

  GoodBot(pzManager& manager, TouchInput& fingers) : FeedingBot(manager, fingers, HABITS) {}
};

}  // namespace zz::sim
