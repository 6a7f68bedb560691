// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "TaskEventLog.hpp"
#include "core/Error.hpp"
#include "lib/task/WaitTask.hpp"
#include "lib/task/data/TaskData.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"

namespace zz {
namespace {

using namespace tasktest;

// Covers tasks that can outlast their start: waits ended by time or by events, parallel groups,
// and tasks that run another task. It then checks what a dropped task leaves behind, how deep a
// tree may be, and how update and function tasks evaluate their fields. The runtime is declared
// first wherever it is used, so it is destroyed after the tasks whose timers it drives. Time is
// given in seconds but advanced in milliseconds, so 0.5 is still waiting at 499 and over at 500.
TEST(WaitTask, WaitsForItsTimeInSeconds) {
  HeadlessRuntime rt;
  TaskPtr now = makeTask({{"type", "wait"}, {"time", 0}});
  EXPECT_TRUE(now->start());
  EXPECT_TRUE(now->ended()) << "nothing to wait for";

  TaskPtr half = makeTask({{"type", "wait"}, {"time", 0.5}});
  half->start();
  rt.advance(499);
  EXPECT_TRUE(half->started());
  rt.advance(1);
  EXPECT_TRUE(half->ended());
}

TEST(WaitTask, EndsOnTheFirstSourceToSendAndStopsListeningToTheOthers) {
  auto a = std::make_shared<EventSource>();
  auto b = std::make_shared<EventSource>();
  // The none entry between the two sources is skipped and does not stop b from being listened to.
  TaskPtr wait = makeTask(
      {{"type", "wait"}, {"endSource", Value::list({a, Value::none(), b})}, {"endEvent", "go"}});
  wait->start();
  EXPECT_TRUE(wait->started());
  a->dispatchEvent("other");
  EXPECT_TRUE(wait->started()) << "only the named event ends it";
  b->dispatchEvent("go");
  EXPECT_TRUE(wait->ended());
  // Only b sent the event, but the listener on a has to go too, or a later "go" would reach a wait
  // that is already over.
  EXPECT_FALSE(a->hasEventListener("go"));
  EXPECT_FALSE(b->hasEventListener("go"));
}

TEST(WaitTask, ReadsEveryNumberedPairOfSourceAndEvents) {
  auto a = std::make_shared<EventSource>();
  auto b = std::make_shared<EventSource>();
  // Two pairs, the second marked by the suffix 2. Its source is a deferred field, looked up in the
  // token at start, and its events are a list in which any one name is enough.
  TaskPtr wait = makeTask({{"type", "wait"},
                           {"endSource", a},
                           {"endEvent", "one"},
                           {"endSource2", TaskData::TOKEN_FIELD("src")},
                           {"endEvent2", Value::list({"two", "three"})}});
  wait->start(Record::make({{"src", b}}));
  b->dispatchEvent("three");
  EXPECT_TRUE(wait->ended()) << "a deferred source, a list of names";
}

TEST(WaitTask, WithNothingToWaitForEndsAtOnce) {
  auto a = std::make_shared<EventSource>();
  const Value records[] = {
      Value::record({{"type", "wait"}, {"endSource", a}}),                       // no event names
      Value::record({{"type", "wait"}, {"endEvent", "go"}}),                     // no source
      Value::record({{"type", "wait"}, {"endSource", 42}, {"endEvent", "go"}}),  // not a source
  };
  for (const Value& record : records) {
    TaskPtr wait = TaskFactory::create(record);
    // With no timer and no usable listener nothing could ever end the wait, so it ends inside
    // start instead of blocking the tasks after it.
    EXPECT_TRUE(wait->start());
    EXPECT_TRUE(wait->ended());
  }
}

TEST(WaitTask, CancelStopsTheTimerAndTheListeners) {
  HeadlessRuntime rt;
  auto a = std::make_shared<EventSource>();
  TaskEventLog log;
  TaskPtr wait = makeTask({{"type", "wait"}, {"time", 1}, {"endSource", a}, {"endEvent", "go"}});
  log.watch(wait, "wait");
  wait->start();
  wait->cancel();
  a->dispatchEvent("go");
  // Goes well past the one second, so a timer that survived the cancel would add a "wait end"
  // line.
  rt.advance(2000);
  EXPECT_EQ(log.lines, (Lines{"wait start", "wait cancel"}));
  EXPECT_FALSE(a->hasEventListener("go"));
}

TEST(ParallelTask, EndsWhenItsLastChildEnds) {
  HeadlessRuntime rt;
  TaskEventLog log;
  TaskPtr group = makeTask({{"type", "parallel"},
                            {"tasks", Value::list({Value::record({{"type", "wait"}, {"time", 1}}),
                                                   call(log.note("at once"))})}});
  log.watch(group, "group");
  group->start();
  // The wait is the first child, yet it does not hold back the second. The group stays open
  // because one child is still running.
  EXPECT_EQ(log.lines, (Lines{"group start", "called at once"}));
  rt.advance(1000);
  EXPECT_EQ(log.lines.back(), "group end");
  EXPECT_TRUE(group->start()) << "autoReset clears the counters for the next run";
  rt.advance(1000);
  EXPECT_TRUE(group->ended());
}

TEST(ParallelTask, CancelCancelsTheRunningChildren) {
  HeadlessRuntime rt;
  TaskEventLog log;
  TaskPtr wait = makeTask({{"type", "wait"}, {"time", 1}});
  TaskPtr group = makeTask({{"type", "parallel"}, {"tasks", Value::list({wait})}});
  log.watch(wait, "wait");
  log.watch(group, "group");
  group->start();
  group->cancel();
  // The second cancel finds nothing running and sends no events, so each cancel line appears once.
  // The child is cancelled before the group reports its own.
  group->cancel();
  EXPECT_EQ(log.lines, (Lines{"group start", "wait start", "wait cancel", "group cancel"}));
}

TEST(RunTask, RunsAnotherTaskAndEndsWithIt) {
  HeadlessRuntime rt;
  TaskPtr wait = makeTask({{"type", "wait"}, {"time", 1}});
  TaskPtr run = makeTask({{"type", "run"}, {"task", TaskData::TOKEN_FIELD("t")}});
  auto token = Record::make({{"t", wait}});
  run->start(token);
  // Compares identity: the inner task works on the same record, so whatever it writes is visible
  // to the caller.
  EXPECT_EQ(wait->token(), token) << "the run task's token";
  rt.advance(1000);
  EXPECT_TRUE(run->ended());

  run->start(token);
  EXPECT_TRUE(wait->started()) << "the same task runs again";
  run->cancel();
  EXPECT_TRUE(wait->cancelled());
  // Started on its own, outside the run task. If the run task were still listening, this end would
  // turn it from cancelled to ended.
  wait->start();
  rt.advance(1000);
  EXPECT_TRUE(run->cancelled()) << "no longer listening after its own cancel";

  // The number 5 is not a task, so there is nothing to run and the task ends inside start.
  TaskPtr nothing = makeTask({{"type", "run"}, {"task", 5}});
  EXPECT_TRUE(nothing->start());
  EXPECT_TRUE(nothing->ended());
}

// A task dropped while it still listens, without cleanup: the sources that outlive it must not
// call into it afterwards (each line is one kind of listener left on an outside source).
TEST(TaskLifetime, ATaskDestroyedWithoutCleanupLeavesNoListenerBehind) {
  HeadlessRuntime rt;
  auto source = std::make_shared<EventSource>();
  // Shared by the last three records and held here, so it outlives each container or run task that
  // listens to it.
  TaskPtr outer = makeTask({{"type", "wait"}, {"time", 5}});
  const Value records[] = {
      Value::record({{"type", "wait"}, {"endSource", source}, {"endEvent", "go"}}),
      Value::record({{"type", "run"}, {"task", outer}}),
      Value::record({{"type", "sequence"}, {"tasks", Value::list({outer})}}),
      Value::record({{"type", "parallel"}, {"tasks", Value::list({outer})}}),
  };
  for (const Value& record : records) {
    TaskPtr task = TaskFactory::create(record);
    task->start();
    // This is the smart pointer's reset and drops the task while it is still running. The reset
    // called on outer below is the task's own method and returns it to the ready phase.
    task.reset();
    source->dispatchEvent("go");
    // Cancel, reset and start bring outer into a fresh run whatever the record did to it. The
    // first record never starts it at all.
    outer->cancel();
    outer->reset();
    outer->start();
    rt.advance(5000);  // the outer task ends: a container's or a run's listener would hear it
    EXPECT_FALSE(source->hasEventListener("go"));
    EXPECT_FALSE(outer->hasEventListener(Task::END)) << record.toString();
  }
}

TEST(TaskLifetime, ATreeNestedBeyondAnyScriptIsRefusedWhenBuilt) {
  auto nested = [](int depth) {
    Value tree = Value::record({{"type", "wait"}});
    // Wraps the tree in one more sequence per round, so a depth of 10 gives ten sequences around
    // one wait. The wait has no time and ends at once.
    for (int i = 0; i < depth; ++i)
      tree = Value::record({{"type", "sequence"}, {"tasks", Value::list({tree})}});
    return tree;
  };
  EXPECT_TRUE(TaskFactory::create(nested(TaskFactory::MAX_DEPTH - 2))->start());
  // The error comes from building the tree, before anything is started.
  EXPECT_THROW(TaskFactory::create(nested(2 * TaskFactory::MAX_DEPTH)), Error);
  EXPECT_TRUE(TaskFactory::create(nested(10))->start()) << "a refusal leaves the factory sound";
}

TEST(UpdateTask, WritesItsValueThroughAWritableTarget) {
  auto token = Record::make({{"src", 3}});
  // The two fields are used differently: value is evaluated to 3, while target names the place to
  // write to and is not replaced by its current content.
  makeTask({{"type", "update"},
            {"target", TaskData::TOKEN_FIELD("x")},
            {"value", TaskData::TOKEN_FIELD("src")}})
      ->start(token);
  EXPECT_EQ(token->get("x").toNumber(), 3);
  makeTask({{"type", "update"}, {"target", TaskData::TOKEN_FIELD("x")}, {"value", Value::none()}})
      ->start(token);
  EXPECT_TRUE(token->get("x").isNone()) << "a none value writes none";
  // Having no value key differs from a none value: nothing is written, so y never appears in the
  // token.
  TaskPtr noValue = makeTask({{"type", "token"}, {"target", TaskData::TOKEN_FIELD("y")}});
  noValue->start(token);
  // A plain text is not a writable target. The task writes nothing but still ends, so a sequence
  // holding it would go on.
  TaskPtr notWritable = makeTask({{"type", "token"}, {"target", "y"}, {"value", 1}});
  notWritable->start(token);
  EXPECT_FALSE(token->has("y"));
  EXPECT_TRUE(notWritable->ended());
}

TEST(FunctionTask, PassesEvaluatedArgumentsAndTakesASingleValueAsNoArguments) {
  std::vector<std::size_t> counts;
  std::string first;
  auto f = Function::action([&](Function::Args a) {
    counts.push_back(a.size());
    if (!a.empty()) first = a[0].toString();
  });
  auto token = Record::make({{"v", "seen"}});
  makeTask({{"type", "func"}, {"func", f}, {"args", Value::list({TaskData::TOKEN_FIELD("v"), 2})}})
      ->start(token);
  // The 5 is not a list, so it is dropped instead of being passed as one argument, which gives the
  // count 0.
  makeTask({{"type", "func"}, {"func", f}, {"args", 5}})->start(token);
  EXPECT_EQ(counts, (std::vector<std::size_t>{2, 0}));
  EXPECT_EQ(first, "seen");
  EXPECT_TRUE(makeTask({{"type", "func"}, {"func", 3}})->start()) << "no callable: only ends";
}

}  // namespace
}  // namespace zz
