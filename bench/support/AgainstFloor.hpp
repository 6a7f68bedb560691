// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A goal measured against its floor in the same run: the two are timed turn about, so a
// machine loaded by other work slows both alike, and the benchmark reports the goal's time
// (as its own), the floor's (`floor_us`) and their ratio (`ratio`), the only figure to
// compare. Register with ->UseManualTime().

#include <benchmark/benchmark.h>

#include <chrono>

namespace zz::bench {

// `untimed`, when given, runs before each turn outside both times (a game brought back into
// the state the goal measures).
template <class Goal, class Floor, class Untimed = void (*)()>
void againstFloor(
    benchmark::State& state, Goal&& goal, Floor&& floor, Untimed&& untimed = [] {}) {
  using Clock = std::chrono::steady_clock;
  Clock::duration goalTime{}, floorTime{};
  for (auto _ : state) {
    untimed();
    const auto start = Clock::now();
    goal();
    const auto between = Clock::now();
    floor();
    const auto end = Clock::now();
    goalTime += between - start;
    floorTime += end - between;
    state.SetIterationTime(std::chrono::duration<double>(between - start).count());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["floor_us"] = std::chrono::duration<double, std::micro>(floorTime).count() / n;
  state.counters["ratio"] =
      floorTime.count() > 0 ? static_cast<double>(goalTime.count()) / floorTime.count() : 0;
}

}  // namespace zz::bench
