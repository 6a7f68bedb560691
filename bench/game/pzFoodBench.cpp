// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of the food in its busiest state: seven items drifting under chaos and the
// mushroom's tint, with the census, the throw and the leaving, and the tweens that move them.
// The heap allocations of a steady frame are counted too.

#include <benchmark/benchmark.h>

#include <cstddef>

#include "game/food/FoodFixture.hpp"
#include "support/AllocationCount.hpp"

namespace zz {
namespace {

// Runs frames of the food's work with seven items landed, counting heap allocations.
void runFrames(benchmark::State& state, test::FoodFixture& f) {
  for (int i = 1; i <= pz::FOOD_NUM; ++i) f.landed(i, i % 2 ? "red" : "green");
  long frames = 0;
  const std::size_t before = test::allocationCount();
  for (auto _ : state) {
    f.platform.advance(40);  // tweens move the items
    f.food->update();
    f.food->randomizeFood();
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(test::allocationCount() - before) / static_cast<double>(frames);
}

// The busiest state: fast drift legs under chaos, random tints, items sent away and thrown.
void BM_FoodFrameChaos(benchmark::State& state) {
  test::FoodFixture f;
  f.round->driftFactor = 1;
  f.game.state.bonus.inChaos = true;
  f.game.state.bonus.inMushroom = true;
  runFrames(state, f);
}
BENCHMARK(BM_FoodFrameChaos)->Unit(benchmark::kMicrosecond);

// The floor: a frozen full screen, where only the census, ageing and arrows run.
void BM_FoodFrameFrozen(benchmark::State& state) {
  test::FoodFixture f;
  f.game.state.bonus.inFreeze = true;
  runFrames(state, f);
}
BENCHMARK(BM_FoodFrameFrozen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zz
