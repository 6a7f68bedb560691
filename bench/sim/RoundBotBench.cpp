// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of simulated play: one virtual minute of classic rounds with each round bot after
// the menus, frame by frame as the simulator runs it. Reports the real time per virtual minute,
// which bounds how much play an end-to-end test can afford, and the speed-up on real time
// (`x_realtime`: virtual seconds played per real second).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/runtime/Trace.hpp"
#include "support/BenchGame.hpp"
#include "support/ScopedStore.hpp"

namespace zz {
namespace {

constexpr int MINUTE_FRAMES = 60 * 25;

void BM_VirtualMinuteOfPlay(benchmark::State& state, sim::Bot kind) {
  TraceCapture quiet;
  const test::ScopedStoreFolder store(std::filesystem::temp_directory_path() / "zz-bench-bots");
  const test::ScopedPackageFolder package(ZZ_BENCH_PACKAGE_DIR);
  for (auto _ : state) {
    state.PauseTiming();
    {
      bench::BenchGame game(5, kind, {});
      game.reachFirstRound();
      state.ResumeTiming();
      for (int f = 0; f < MINUTE_FRAMES; ++f) game.frame();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["x_realtime"] =
      benchmark::Counter(60, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK_CAPTURE(BM_VirtualMinuteOfPlay, idle, sim::Bot::Idle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_VirtualMinuteOfPlay, good, sim::Bot::Good)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_VirtualMinuteOfPlay, sloppy, sim::Bot::Sloppy)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_VirtualMinuteOfPlay, monkey, sim::Bot::Monkey)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace zz
