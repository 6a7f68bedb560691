// SPDX-License-Identifier: GPL-3.0-or-later
// The game's peak memory in play: the good bot through ten minutes of classic play on the
// window's mixer (SDL's silent driver), so that every sound it plays is decoded as the window's
// game decodes it. One run per process: the peak resident size (counter `peak_rss_mb`) is the
// process's own, and `start_rss_mb` is what it had before the game was made.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <string_view>

#include "platform/runtime/Trace.hpp"
#include "support/BenchGame.hpp"
#include "support/ScopedGlobals.hpp"
#include "support/ScopedStore.hpp"

namespace zz {
namespace {

using bench::BenchGame;

double peakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

void BM_PeakMemoryInPlay(benchmark::State& state) {
  const auto storeFolder = std::filesystem::temp_directory_path() / "zz-bench-play-memory";
  const ScopedTraceSink dropped{[](std::string_view) {}};
  const test::ScopedStoreFolder store(storeFolder);
  const test::ScopedStoreSounds sounds(nullptr);
  const test::ScopedTipsSwitch tips({});
  const test::ScopedPackageFolder package(ZZ_BENCH_PACKAGE_DIR);
  const double before = peakRssMb();
  for (auto _ : state) {
    BenchGame game(1, sim::Bot::Good, sim::MenuChoices{.mode = pzMode::Classic, .retry = true},
                   BenchGame::Sound::Mixed);
    constexpr int FRAMES = static_cast<int>(600'000 / BenchGame::FRAME_MS);
    for (int f = 0; f < FRAMES; ++f) game.frame();
  }
  state.counters["start_rss_mb"] = before;
  state.counters["peak_rss_mb"] = peakRssMb();
  std::filesystem::remove_all(storeFolder);
}
BENCHMARK(BM_PeakMemoryInPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace zz
