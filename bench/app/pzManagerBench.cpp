// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of the game in its busiest state: round 15 with seven items on screen, chaos and
// the mushroom's tint on, the creature animating, popups and tips under way. Reports the time
// per frame and the heap allocations per steady-state frame.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/pzManager.hpp"
#include "constants/pz.hpp"
#include "game/bonus/pzBonuses.hpp"
#include "game/food/pzFood.hpp"
#include "game/round/pzRound.hpp"
#include "game/tip/pzTip.hpp"
#include "game/zib/pzAllZibs.hpp"
#include "platform/runtime/PackagedFiles.hpp"
#include "platform/runtime/Trace.hpp"
#include "sound/pzSoundManager.hpp"
#include "store/pzSO.hpp"
#include "support/AllocationCount.hpp"
#include "support/BenchGame.hpp"
#include "support/ScopedGlobals.hpp"
#include "support/ScopedStore.hpp"

namespace zz {
namespace {

using bench::BenchGame;

void BM_ManagerFrameBusiest(benchmark::State& state) {
  // The game's lines are dropped as they come, as standard output takes them: a capture would
  // allocate for each one.
  const ScopedTraceSink dropped([](std::string_view) {});
  const auto storeFolder = std::filesystem::temp_directory_path() / "zz-bench-store";
  const test::ScopedStoreFolder store(storeFolder);
  const test::ScopedStoreSounds sounds(nullptr);
  const test::ScopedTipsSwitch tips({});
  const test::ScopedPackageFolder package(ZZ_BENCH_PACKAGE_DIR);
  {
    BenchGame game(11, sim::Bot::Idle,
                   {.mode = pzMode::Classic, .creature = pzZibColor::Pink, .retry = true});
    if (!game.reachFirstRound()) {
      state.SkipWithError("the game did not reach its first round");
      return;
    }
    HeadlessPlatform& platform = game.platform;
    const std::shared_ptr<pzManager>& manager = game.manager;
    // Round 15: seven items, fast drift, every bonus kind.
    for (int n = 0; n < 15; ++n) manager->nextLevel();
    manager->roundChangeColor();
    platform.advance(1000);
    manager->round->bonusTime = 1e6;  // the states last the whole run
    manager->round->framesForTimeTick = 1000000;
    manager->round->resetTimer();
    manager->bonuses->startChaos();
    manager->bonuses->startMushroom();
    // Warm: every item thrown, caches filled, the creature's jump and a change of request
    // made once, so that their motions are there to be started again.
    platform.advance(60000);

    const std::size_t before = test::allocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
      platform.advance(40);
      ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(test::allocationCount() - before) / static_cast<double>(frames);
    state.counters["ready"] = manager->state().ready ? 1 : 0;
  }
  std::filesystem::remove_all(storeFolder);
}
BENCHMARK(BM_ManagerFrameBusiest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zz
