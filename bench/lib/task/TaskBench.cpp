// SPDX-License-Identifier: GPL-3.0-or-later
// What a task costs: building a script into its tree, running long chains of tasks that end at
// once, and ending a wide parallel group with one event. Items are tasks (or rounds).

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "core/Function.hpp"
#include "lib/task/TaskFactory.hpp"
#include "lib/task/TaskScript.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "support/AgainstFloor.hpp"

namespace zz {
namespace {

constexpr int STATEMENTS = 10000;

std::shared_ptr<TaskScript> scriptOfCalls(const FunctionPtr& f) {
  auto script = std::make_shared<TaskScript>("bench");
  for (int i = 0; i < STATEMENTS; ++i) script->CALL(f, i);
  script->END_SCRIPT();
  return script;
}

// Statements given and the tree built by END_SCRIPT.
void BM_BuildScriptOfCalls(benchmark::State& state) {
  auto f = Function::action([](Function::Args) {});
  for (auto _ : state) benchmark::DoNotOptimize(scriptOfCalls(f));
  state.SetItemsProcessed(state.iterations() * STATEMENTS);
}
BENCHMARK(BM_BuildScriptOfCalls)->Unit(benchmark::kMillisecond);

// One run of the built tree: every call task starts, calls and ends inside the script's start.
void BM_RunScriptOfCalls(benchmark::State& state) {
  double sum = 0;
  auto f = Function::action([&](Function::Args a) { sum += a[0].asNumber(); });
  auto script = scriptOfCalls(f);
  for (auto _ : state) script->start();
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * STATEMENTS);
}
BENCHMARK(BM_RunScriptOfCalls)->Unit(benchmark::kMillisecond);

// The same run against its floor: the same body called as often through a plain
// std::function with the same one argument.
void BM_RunScriptOfCallsAgainstStdFunction(benchmark::State& state) {
  double sum = 0;
  auto body = [&](Function::Args a) { sum += a[0].asNumber(); };
  auto script = scriptOfCalls(Function::action(body));
  std::function<void(Function::Args)> plain = body;
  bench::againstFloor(
      state, [&] { script->start(); },
      [&] {
        for (int i = 0; i < STATEMENTS; ++i) {
          const Value arg(i);
          plain(Function::Args(&arg, 1));
        }
      });
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * STATEMENTS);
}
BENCHMARK(BM_RunScriptOfCallsAgainstStdFunction)->UseManualTime()->Unit(benchmark::kMillisecond);

// A loop of 10 000 rounds whose body ends at once, writing its counter each round.
void BM_LoopRounds(benchmark::State& state) {
  TaskPtr loop = TaskFactory::create(Value::record(
      {{"type", "loop"},
       {"times", STATEMENTS},
       {"counter", "i"},
       {"task",
        Value::record({{"type", "func"}, {"func", Function::action([](Function::Args) {})}})}}));
  for (auto _ : state) loop->start();
  state.SetItemsProcessed(state.iterations() * STATEMENTS);
}
BENCHMARK(BM_LoopRounds)->Unit(benchmark::kMillisecond);

// 1 000 waits on one source, started together and all ended by one event.
void BM_ParallelWaitsEndedByOneEvent(benchmark::State& state) {
  constexpr int WAITS = 1000;
  HeadlessRuntime rt;
  auto source = std::make_shared<EventSource>();
  auto waits = std::make_shared<List>();
  for (int i = 0; i < WAITS; ++i)
    waits->push_back(Value::record({{"type", "wait"}, {"endSource", source}, {"endEvent", "go"}}));
  TaskPtr group =
      TaskFactory::create(Value::record({{"type", "parallel"}, {"tasks", Value(waits)}}));
  for (auto _ : state) {
    group->start();
    source->dispatchEvent("go");
    if (!group->ended()) state.SkipWithError("the group did not end");
  }
  state.SetItemsProcessed(state.iterations() * WAITS);
}
BENCHMARK(BM_ParallelWaitsEndedByOneEvent)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zz
