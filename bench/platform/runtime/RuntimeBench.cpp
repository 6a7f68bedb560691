// SPDX-License-Identifier: GPL-3.0-or-later
// How many timer ticks and delayed calls the runtime serves per second of CPU: the cost of
// the scheduler under the game's load, and what bounds how fast the headless runtime plays.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/runtime/DelayedCall.hpp"
#include "platform/runtime/FrameTicker.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "platform/runtime/Timer.hpp"

namespace zz {
namespace {

// `range(0)` repeating timers with periods from 40 ms up, each with one listener, run for a
// virtual minute; items are ticks.
void BM_RepeatingTimers(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  std::int64_t ticks = 0;
  for (auto _ : state) {
    HeadlessRuntime rt;
    std::vector<std::unique_ptr<Timer>> timers;
    for (int i = 0; i < count; ++i) {
      timers.push_back(std::make_unique<Timer>(40 + i % 17));
      timers.back()->addEventListener(Timer::TIMER, Listener::of([&](const Event&) { ++ticks; }));
      timers.back()->start();
    }
    rt.advance(60000);
  }
  state.SetItemsProcessed(ticks);
}
BENCHMARK(BM_RepeatingTimers)->Arg(1)->Arg(10)->Arg(100);

// Chains of delayed calls, each scheduling the next a pseudo-random fraction of a second later,
// with one in four cancelled before it runs: the tweening facility's pattern. Items are calls
// scheduled (run or cancelled).
void BM_DelayedCalls(benchmark::State& state) {
  const auto chains = static_cast<int>(state.range(0));
  std::int64_t calls = 0;
  for (auto _ : state) {
    HeadlessRuntime rt;
    std::function<void()> step = [&] {
      ++calls;
      const double delay = random().next() * 0.5;
      DelayedCall next = DelayedCall::after(delay, step);
      if (random().next() < 0.25) {
        next.cancel();
        DelayedCall::after(delay, step);
        ++calls;
      }
    };
    for (int i = 0; i < chains; ++i) step();
    rt.advance(60000);
  }
  state.SetItemsProcessed(calls);
}
BENCHMARK(BM_DelayedCalls)->Arg(1)->Arg(10)->Arg(100);

// The frame ticker with the game's load beside it: one 40 ms tick timer and a handful of
// delayed calls in flight, for a virtual hour. Items are virtual seconds played.
void BM_VirtualHourOfFrames(benchmark::State& state) {
  for (auto _ : state) {
    HeadlessRuntime rt;
    FrameTicker ticker;
    Timer tick(40);
    std::int64_t frames = 0;
    ticker.addEventListener(FrameTicker::TICK, Listener::of([&](const Event&) { ++frames; }));
    std::function<void()> again = [&] { DelayedCall::after(0.3, again); };
    for (int i = 0; i < 5; ++i) again();
    ticker.start();
    tick.start();
    rt.advance(3600.0 * 1000);
    benchmark::DoNotOptimize(frames);
  }
  state.SetItemsProcessed(state.iterations() * 3600);
}
BENCHMARK(BM_VirtualHourOfFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zz
