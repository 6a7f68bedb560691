#pragma once
// A careful child: reads the request (and the rainbow) and feeds only fitting food, now
// dragging it to the mouth, now flicking it there, after a short reaction each time. It never
// touches wrong food, dummies or poison.

#include "sim/FeedingBot.hpp"

namespace zz::sim {

class GoodBot final : public FeedingBot {
 public:
  static constexpr Habits HABITS{.reactionMin = 0.4, .reactionMax = 0.8};

  GoodBot(pzManager& manager, TouchInput& fingers) : FeedingBot(manager, fingers, HABITS) {}
};

}  // namespace zz::sim
