// One frame of the game in its busiest state: round 15 with seven items on screen, chaos and
// the mushroom's tint on, the creature animating, popups and tips under way. Reports the time
// per frame and the heap allocations per steady-state frame.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/pz.hpp"
#include "app/pzManager.hpp"
#include "game/bonus/pzBonuses.hpp"
#include "game/food/pzFood.hpp"
#include "game/pzRound.hpp"
#include "game/tip/pzTip.hpp"
#include "game/zib/pzAllZibs.hpp"
#include "platform/audio/RecordingAudioDevice.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "platform/runtime/PackagedFiles.hpp"
#include "platform/runtime/Trace.hpp"
#include "sim/MenuPilot.hpp"
#include "sim/TouchInput.hpp"
#include "sound/pzSoundManager.hpp"
#include "store/pzSO.hpp"
#include "support/AllocationCount.hpp"


namespace zz {
namespace {

void BM_ManagerFrameBusiest(benchmark::State& state) {
  TraceCapture quiet;
  const auto storeFolder = std::filesystem::temp_directory_path() / "zz-bench-store";
  pzSO::setFolder(storeFolder);
  PackagedFiles::setFolder(ZZ_BENCH_PACKAGE_DIR);
  {
    HeadlessPlatform platform{11};
    RecordingAudioDevice device{64};
    auto manager = std::make_shared<pzManager>();
    platform.stage().addChild(manager);
    manager->init();
    sim::TouchInput fingers(platform);
    sim::MenuPilot pilot(*manager, fingers, {.mode = "classic", .creature = "pink", .retry = true});
    for (int f = 0; f < 2000 && !manager->ready; ++f) {
      pilot.frame();
      platform.advance(40);
    }
    if (!manager->ready) {
      state.SkipWithError("the game did not reach its first round");
      return;
    }
    // Round 15: seven items, fast drift, every bonus kind.
    for (int n = 0; n < 15; ++n) manager->nextLevel();
    manager->roundChangeColor();
    platform.advance(1000);
    manager->round->bonusTime = 1e6;  // the states last the whole run
    manager->round->framesForTimeTick = 1000000;
    manager->round->resetTimer();
    manager->bonuses->startChaos();
    manager->bonuses->startMushroom();
    platform.advance(5000);  // warm: every item thrown, caches filled

    const std::size_t before = bench::allocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
      platform.advance(40);
      ++frames;
    }
    state.counters["allocs/frame"] =
        static_cast<double>(bench::allocationCount() - before) / static_cast<double>(frames);
    state.counters["ready"] = manager->ready ? 1 : 0;
    manager->removeFromParent();
  }
  pzSO::setSoundManager(nullptr);
  pzSO::setTipsSwitch({});
  pzSO::setFolder({});
  std::filesystem::remove_all(storeFolder);
}
BENCHMARK(BM_ManagerFrameBusiest)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zz
