// SPDX-License-Identifier: GPL-3.0-or-later
// One frame of the game in its busiest state: round 15 with seven items on screen, chaos and
// the mushroom's tint on, the creature animating, popups and tips under way. Reports the time
// per frame and the heap allocations per steady-state frame, and a frame in play with its draw
// against its floors.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/pzManager.hpp"
#include "constants/pz.hpp"
#include "game/bonus/pzBonuses.hpp"
#include "game/food/pzFood.hpp"
#include "game/round/pzRound.hpp"
#include "game/tip/pzTip.hpp"
#include "game/zib/pzAllZibs.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/runtime/PackagedFiles.hpp"
#include "platform/runtime/Trace.hpp"
#include "sound/pzSoundManager.hpp"
#include "store/pzSO.hpp"
#include "support/AgainstFloor.hpp"
#include "support/AllocationCount.hpp"
#include "support/BenchGame.hpp"
#include "support/ScopedGlobals.hpp"
#include "support/ScopedStore.hpp"

namespace zz {
namespace {

using bench::BenchGame;

// The game's lines dropped as they come, as standard output takes them (a capture would
// allocate for each one), a store of its own, no tips, the shipped package.
struct BenchWorld {
  // Removed last, once the store is closed.
  struct Folder {
    std::filesystem::path path = std::filesystem::temp_directory_path() / "zz-bench-store";
    ~Folder() { std::filesystem::remove_all(path); }
  } storeFolder;
  ScopedTraceSink dropped{[](std::string_view) {}};
  test::ScopedStoreFolder store{storeFolder.path};
  test::ScopedStoreSounds sounds{nullptr};
  test::ScopedTipsSwitch tips{{}};
  test::ScopedPackageFolder package{ZZ_BENCH_PACKAGE_DIR};
};

// Round 15 reached through the menus: seven items, fast drift, every bonus kind, warm (every
// item thrown, caches filled, the creature's jump and a change of request made once, so that
// their motions are there to be started again), with `bot` playing. Null when the game never
// got there.
std::unique_ptr<BenchGame> busiestRound(sim::Bot bot) {
  auto played = std::make_unique<BenchGame>(
      11, bot,
      sim::MenuChoices{.mode = pzMode::Classic, .creature = pzZibColor::Pink, .retry = true});
  BenchGame& game = *played;
  if (!game.reachFirstRound()) return nullptr;
  HeadlessPlatform& platform = game.platform;
  const std::shared_ptr<pzManager>& manager = game.manager;
  for (int n = 0; n < 15; ++n) manager->nextLevel();
  manager->roundChangeColor();
  platform.advance(1000);
  manager->round->bonusTime = 1e6;  // the states last the whole run
  manager->round->framesForTimeTick = 1000000;
  manager->round->resetTimer();
  manager->bonuses->startChaos();
  manager->bonuses->startMushroom();
  for (int f = 0; f < 1500; ++f) game.frame();
  return played;
}

void BM_ManagerFrameBusiest(benchmark::State& state) {
  const BenchWorld world;
  const auto game = busiestRound(sim::Bot::Idle);
  if (!game) {
    state.SkipWithError("the game did not reach its first round");
    return;
  }
  const std::size_t before = test::allocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    game->platform.advance(40);
    ++frames;
  }
  state.counters["allocs/frame"] =
      static_cast<double>(test::allocationCount() - before) / static_cast<double>(frames);
  state.counters["ready"] = game->manager->state().ready ? 1 : 0;
}
BENCHMARK(BM_ManagerFrameBusiest)->Unit(benchmark::kMicrosecond);

// A frame while a child plays: the good bot in round 15, 40 ms of play, then the draw.
template <class Floor>
void playFrameAgainst(benchmark::State& state, Floor&& floor) {
  const BenchWorld world;
  const auto played = busiestRound(sim::Bot::Good);
  if (!played) {
    state.SkipWithError("the game did not reach its first round");
    return;
  }
  BenchGame& game = *played;
  HeadlessScreen& screen = game.platform.screen();
  Stage& stage = game.platform.stage();
  const auto frame = [&] {
    game.frame();
    screen.render(stage);
  };
  frame();
  // The draw's own calls to malloc in the timed frames (SDL's included): the same software
  // renderer as the window's, which blends the same copies through the same temporary surfaces.
  std::size_t drawAllocations = 0;
  const auto timed = [&] {
    game.frame();
    const std::size_t before = test::allocationCount();
    screen.render(stage);
    drawAllocations += test::allocationCount() - before;
  };
  // A round's end and the next one's start (the dialog, its art coming in) are not play: those
  // frames run untimed, and the turn after them times a frame of the new round.
  std::int64_t between = 0;
  bench::againstFloor(
      state, timed, [&] { floor(screen); },
      [&] {
        for (; !game.manager->state().ready; ++between) frame();
      });
  const auto n = static_cast<double>(state.iterations());
  state.counters["untimed/frame"] = static_cast<double>(between) / n;
  state.counters["draw allocs/frame"] = static_cast<double>(drawAllocations) / n;
}

// Against the same frame's draw calls replayed straight to SDL.
void BM_PlayFrameAgainstSameCallsToSdl(benchmark::State& state) {
  playFrameAgainst(state, [](HeadlessScreen& screen) { screen.replayLast(); });
}
// The same minute of play (the game is deterministic) in every run.
BENCHMARK(BM_PlayFrameAgainstSameCallsToSdl)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(1500);

// Against one full-screen copy of a texture in the screen's own format (opaque art shown at
// twice its size, which the renderer scales once and keeps so).
void BM_PlayFrameAgainstOneScreenCopy(benchmark::State& state) {
  Stage plain;
  auto background =
      std::make_shared<Bitmap>(Image::make(Stage::WIDTH / 2, Stage::HEIGHT / 2, 0xFF3060C0), true);
  background->setScale(2);
  plain.addChild(background);
  HeadlessScreen plainScreen;
  for (int warm = 0; warm < 2; ++warm) plainScreen.render(plain);
  playFrameAgainst(state, [&](HeadlessScreen&) { plainScreen.render(plain); });
}
BENCHMARK(BM_PlayFrameAgainstOneScreenCopy)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Iterations(1500);

}  // namespace
}  // namespace zz
