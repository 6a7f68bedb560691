// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "TaskEventLog.hpp"
#include "lib/task/TaskLoop.hpp"
#include "lib/task/data/TaskData.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"

namespace zz {
namespace {

using namespace tasktest;

// Checks the if, switch and loop tasks that the factory builds from records: which branch or case
// runs, how a callable condition receives its arguments, and what ends a loop. callRecord
// describes a function task, and the notes of a TaskEventLog show which bodies ran and in what
// order. Variables live in the token given to start(), where deferred conditions and counters find
// them. Bodies that call a function finish inside start(), so their results are checked at once;
// tests whose bodies wait create a HeadlessRuntime before the tasks and then advance it.
Value callRecord(const FunctionPtr& f) { return Value::record({{"type", "func"}, {"func", f}}); }

TEST(IfTask, RunsTheBranchOfItsConditionAtEveryStart) {
  TaskEventLog log;
  // One task is started twice: the deferred condition is read from the token of each start, and
  // the empty text counts as false.
  TaskPtr task = makeTask({{"type", "if"},
                           {"if", TaskData::TOKEN_FIELD("c")},
                           {"onTrue", callRecord(log.note("yes"))},
                           {"onFalse", callRecord(log.note("no"))}});
  task->start(Record::make({{"c", 1}}));
  task->start(Record::make({{"c", ""}}));
  EXPECT_EQ(log.lines, (Lines{"called yes", "called no"}));

  TaskPtr onlyTrue =
      makeTask({{"type", "if"}, {"if", false}, {"onTrue", callRecord(log.note("x"))}});
  EXPECT_TRUE(onlyTrue->start());
  EXPECT_TRUE(onlyTrue->ended()) << "no branch: ends inside start";
}

TEST(ControlTasks, CallACallableConditionWithArgsByEachKindsRule) {
  // "args" as given, and how many arguments the if, switch and loop pass for it.
  struct Row {
    // nullopt leaves the "args" key out of the record, while Value::none() stores the key with a
    // none value. Only the loop tells these two apart, passing 0 arguments for the first and 1 for
    // the second.
    std::optional<Value> args;
    std::size_t ifCount, switchCount, loopCount;
  };
  // The if passes anything but a missing or none value, the switch also drops the false-like
  // values false, 0 and "", and the loop passes whatever is present. For all three, a list is
  // spread into its elements, so {1, 2} gives two arguments.
  const Row rows[] = {
      {std::nullopt, 0, 0, 0}, {Value::none(), 0, 0, 1}, {Value(false), 1, 0, 1},
      {Value(0), 1, 0, 1},     {Value(""), 1, 0, 1},     {Value::list({1, 2}), 2, 2, 2},
      {Value("one"), 1, 1, 1},
  };
  for (const Row& row : rows) {
    std::vector<std::size_t> counts;
    auto cond = Function::make([&](Function::Args a) {
      counts.push_back(a.size());
      // With false the if and the switch find nothing to run, and the loop is not ended by its
      // condition.
      return false;
    });
    auto build = [&](std::initializer_list<std::pair<std::string, Value>> fields) {
      auto record = Record::make(fields);
      if (row.args) record->set("args", *row.args);
      return TaskFactory::create(Value(record));
    };
    build({{"type", "if"}, {"if", cond}})->start();
    build({{"type", "switch"}, {"by", cond}})->start();
    // One permitted round keeps the loop to a single call of its condition, so counts holds one
    // entry per task, in the order if, switch, loop.
    build({{"type", "loop"},
           {"endCondition", cond},
           {"times", 1},
           {"task", Value::record({{"type", "func"}})}})
        ->start();
    EXPECT_EQ(counts, (std::vector<std::size_t>{row.ifCount, row.switchCount, row.loopCount}))
        << (row.args ? row.args->toString() : "missing");
  }
}

TEST(SwitchTask, ChoosesTheNamedCaseOrDefault) {
  TaskEventLog log;
  auto make = [&](Value by, bool withDefault) {
    auto record = Record::make({{"type", "switch"},
                                {"by", by},
                                {"a", callRecord(log.note("a"))},
                                {"0", callRecord(log.note("zero"))}});
    if (withDefault) record->set("default", callRecord(log.note("default")));
    return TaskFactory::create(Value(record));
  };
  make("a", true)->start();
  make("b", true)->start();
  make(0, true)->start();  // a false-like selector always means default
  // A 0 returned by a function is looked up as the case named "0", unlike the plain 0 given above,
  // which goes to the default.
  make(Function::make([](Function::Args) { return 0; }), true)->start();
  make(TaskData::TOKEN_FIELD("pick"), true)->start(Record::make({{"pick", "a"}}));
  // Without a matching case or a default, start() still returns true and the task has ended by
  // then.
  TaskPtr none = make("b", false);
  EXPECT_TRUE(none->start());
  EXPECT_TRUE(none->ended());
  EXPECT_EQ(log.lines,
            (Lines{"called a", "called default", "called default", "called zero", "called a"}));
}

TEST(SwitchTask, KeepsItsOwnKeysApartFromItsCases) {
  TaskEventLog log;
  // The selector could run as a task itself, so its note would appear in the log if the "by" key
  // were taken for a case.
  TaskPtr selector = call(log.note("selector ran"));
  TaskPtr task =
      makeTask({{"type", "switch"}, {"by", selector}, {"default", callRecord(log.note("d"))}});
  task->start();
  EXPECT_EQ(log.lines, (Lines{"called d"})) << "a task given as selector is not a case";
}

TEST(TaskLoop, RunsItsTimesWithTheCounterBeforeEachRound) {
  std::vector<double> seen;
  auto token = Record::make();
  auto note = Function::action([&](Function::Args) { seen.push_back(token->get("i").toNumber()); });
  // The fraction is dropped: 3.7 gives three rounds. The counter is raised once more after the
  // last round, so it is left at 3.
  TaskPtr loop = makeTask({{"type", "loop"},
                           {"times", 3.7},
                           {"counter", TaskData::TOKEN_FIELD("i")},
                           {"task", callRecord(note)}});
  loop->start(token);
  EXPECT_EQ(seen, (std::vector<double>{0, 1, 2}));
  EXPECT_EQ(token->get("i").toNumber(), 3);

  TaskPtr never =
      makeTask({{"type", "loop"}, {"times", 0}, {"counter", "n"}, {"task", callRecord(note)}});
  // The counter is written even when no round runs. It may be named by a plain text, as here, as
  // well as by a token field.
  never->start(token);
  EXPECT_TRUE(never->ended());
  EXPECT_EQ(token->get("n").toNumber(), 0);
  EXPECT_EQ(seen.size(), 3u);
}

TEST(TaskLoop, StopsOnItsConditions) {
  auto token = Record::make();
  // With i at 0 and 1 this stores false, and at 2 it stores true. The counter has already moved on
  // to 3 when the loop ends.
  auto setDone = Function::action(
      [&](Function::Args) { token->set("done", token->get("i").toNumber() == 2); });
  TaskPtr until = makeTask({{"type", "loop"},
                            {"counter", "i"},
                            {"endCondition", TaskData::TOKEN_FIELD("done")},
                            {"task", callRecord(setDone)}});
  until->start(token);
  EXPECT_TRUE(until->ended());
  EXPECT_EQ(token->get("i").toNumber(), 3) << "ends after the round that set the variable";

  // The key is present with a none value, which counts as a condition that fails and not as having
  // no condition.
  TaskPtr noneContinue = makeTask({{"type", "loop"},
                                   {"continueCondition", Value::none()},
                                   {"counter", "j"},
                                   {"task", callRecord(setDone)}});
  noneContinue->start(token);
  EXPECT_EQ(token->get("j").toNumber(), 0) << "a none continueCondition ends the loop";
}

TEST(TaskLoop, AnEndlessLoopRunsUntilCancelledAndCancelsItsBody) {
  HeadlessRuntime rt;
  TaskEventLog log;
  TaskPtr body = makeTask({{"type", "wait"}, {"time", 1}});
  // The body is passed as a task object and not as a record, so the test can watch the very
  // instance the loop runs.
  TaskPtr loop =
      makeTask({{"type", "loop"}, {"continueCondition", true}, {"counter", "i"}, {"task", body}});
  auto token = Record::make();
  loop->start(token);
  rt.advance(5000);
  // Five rounds of one second are complete and the sixth, with counter 5, is running.
  EXPECT_EQ(token->get("i").toNumber(), 5);
  log.watch(loop, "loop");
  log.watch(body, "body");
  loop->cancel();
  EXPECT_EQ(log.lines, (Lines{"body cancel", "loop cancel"}));
}

TEST(TaskLoop, ATimedLoopFinishesItsRoundOrBreaksIt) {
  for (const char* onBreak : {"wait", "break"}) {
    HeadlessRuntime rt;
    TaskEventLog log;
    TaskPtr body = makeTask({{"type", "wait"}, {"time", 1.5}});
    TaskPtr loop = makeTask(
        {{"type", "loop"}, {"time", 2}, {"onBreak", onBreak}, {"counter", "i"}, {"task", body}});
    // The watches are added after the start, so the first lines "round start" and "loop start" are
    // not in the log.
    loop->start();
    log.watch(body, "round");
    log.watch(loop, "loop");
    rt.advance(2000);
    rt.advance(2000);
    // The first round ends at 1.5 s, and the two seconds run out during the second. With "break"
    // that round is cancelled at 2 s; with "wait" it ends at 3 s. Either way the loop itself
    // reports an end, not a cancel.
    const Lines expected = std::string(onBreak) == "break"
                               ? Lines{"round end", "round start", "round cancel", "loop end"}
                               : Lines{"round end", "round start", "round end", "loop end"};
    EXPECT_EQ(log.lines, expected) << onBreak;
  }
}

TEST(TaskLoop, AnEventLoopWithNothingToWaitForEndsBeforeItsFirstRound) {
  TaskEventLog log;
  TaskPtr loop = makeTask({{"type", "loop"},
                           {"endSource", Value::none()},
                           {"endEvent", "go"},
                           {"task", callRecord(log.note("round"))}});
  // The missing source does not make the start fail: it returns true and the loop is over without
  // a round.
  EXPECT_TRUE(loop->start());
  EXPECT_TRUE(loop->ended());
  EXPECT_TRUE(log.lines.empty());
}

TEST(TaskLoop, CancellingStopsItsWaitToo) {
  HeadlessRuntime rt;
  auto source = std::make_shared<EventSource>();
  TaskEventLog log;
  TaskPtr body = makeTask({{"type", "wait"}, {"time", 1}});
  TaskPtr loop =
      makeTask({{"type", "loop"}, {"endSource", source}, {"endEvent", "stop"}, {"task", body}});
  loop->start();
  log.watch(loop, "loop");
  // Stops in the middle of the third round, while the loop still listens for its end event.
  rt.advance(2500);
  EXPECT_TRUE(source->hasEventListener("stop"));
  loop->cancel();
  EXPECT_FALSE(source->hasEventListener("stop"));
  // After the cancel, neither the late event nor more time may add another line.
  source->dispatchEvent("stop");
  rt.advance(5000);
  EXPECT_EQ(log.lines, (Lines{"loop cancel"}));
}

}  // namespace
}  // namespace zz
