// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TaskEventLog.hpp"
#include "core/ClassRegistry.hpp"
#include "core/Error.hpp"
#include "lib/task/Task.hpp"
#include "lib/task/TaskFactory.hpp"
#include "lib/task/TaskGroup.hpp"
#include "lib/task/data/TaskData.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "platform/runtime/Trace.hpp"
#include "support/ScopedGlobals.hpp"

namespace zz {
namespace {

using namespace tasktest;

// Exercises the task life cycle: starting, ending, cancelling, resetting and restarting, on trees
// that are mostly built from records. A typical test builds a tree, attaches an event log to some
// of its tasks, starts the root and compares the logged lines with an exact list, so the order of
// events is checked along with the outcome. Callbacks write into locals captured by reference, so
// those locals have to outlive every run. Tests that involve waiting use a runtime whose time
// moves only when it is advanced, in milliseconds, while the records give seconds.
Value tasks(std::initializer_list<Value> items) { return Value::list(items); }

TEST(TaskSequence, RunsItsChildrenInOrderInsideOneStart) {
  TaskEventLog log;
  TaskPtr f1 = call(log.note("one")), f2 = call(log.note("two")), f3 = call(log.note("three"));
  TaskPtr seq = makeTask({{"type", "sequence"}, {"tasks", tasks({f1, f2, f3})}});
  // Watched after the sequence listens to its children: each child's end reaches every
  // listener before the next child starts.
  log.watch(seq, "seq");
  log.watch(f1, "f1");
  log.watch(f2, "f2");
  log.watch(f3, "f3");

  EXPECT_TRUE(seq->start());
  EXPECT_EQ(log.lines,
            (Lines{"seq start", "f1 start", "called one", "f1 end", "f2 start", "called two",
                   "f2 end", "f3 start", "called three", "f3 end", "seq end"}));
  // Each child ends inside its own start, so the whole chain has finished by the time the root's
  // start returns, and no runtime is needed.
  EXPECT_TRUE(seq->ended());
}

TEST(TaskGroups, SkipAChildWhoseConditionIsFalse) {
  for (const char* type : {"sequence", "parallel"}) {
    TaskEventLog log;
    // Built as a task rather than left as a record, so that the test holds a pointer it can watch.
    // The condition 0 counts as false.
    TaskPtr skipped = makeTask({{"type", "func"}, {"func", log.note("skipped")}, {"condition", 0}});
    TaskPtr group = makeTask({{"type", type}, {"tasks", tasks({skipped, call(log.note("run"))})}});
    log.watch(skipped, "skipped");
    log.watch(group, "group");
    EXPECT_TRUE(group->start()) << type;
    // A refused child sends no start event and its function is not called, so neither watcher nor
    // function logs "skipped". The group goes on and still ends.
    EXPECT_EQ(log.lines, (Lines{"group start", "called run", "group end"})) << type;
  }
}

TEST(TaskGroups, EmptyGroupsAndRecordsThatGiveNoTask) {
  for (const char* type : {"sequence", "parallel"}) {
    // Three entries that yield no child: a none value, a record with an unregistered type, and a
    // record with no type at all.
    TaskPtr group = makeTask({{"type", type},
                              {"tasks", tasks({Value::none(), Value::record({{"type", "nothing"}}),
                                               Value::record({{"x", 1}})})}});
    auto asGroup = std::dynamic_pointer_cast<TaskGroup>(group);
    // The cast result is dereferenced next, so a failure here has to stop the test.
    ASSERT_TRUE(asGroup) << type;
    EXPECT_TRUE(asGroup->tasks().empty()) << "records without a task kind are left out";
    EXPECT_TRUE(group->start());
    EXPECT_TRUE(group->ended()) << type << " with no child ends inside start";
  }
}

TEST(TaskSequence, StartWhileRunningCancelsAndStartsAgainFromTheFirstChild) {
  HeadlessRuntime rt;
  TaskEventLog log;
  TaskPtr wait = makeTask({{"type", "wait"}, {"time", 1}});
  TaskPtr seq = makeTask({{"type", "sequence"}, {"tasks", tasks({wait, call(log.note("after"))})}});
  log.watch(seq, "seq");
  log.watch(wait, "wait");
  seq->start();
  rt.advance(500);
  // The sequence is still waiting at 500 ms, so this start first cancels the running tree, child
  // before parent, and then begins again at the first child.
  seq->start();
  EXPECT_EQ(log.lines, (Lines{"seq start", "wait start", "wait cancel", "seq cancel", "seq start",
                              "wait start"}));
  log.lines.clear();
  // The first run's timer had 500 ms left, so if it were still alive it would fire in the middle
  // of this step. The new run has used 999 of its 1000 ms.
  rt.advance(999);
  EXPECT_TRUE(log.lines.empty()) << "the first run's timer was stopped";
  rt.advance(1);
  EXPECT_EQ(log.lines, (Lines{"wait end", "called after", "seq end"}));
}

TEST(Task, WithoutAutoResetAFinishedTaskStartsOnlyAfterReset) {
  int calls = 0;
  TaskPtr f = makeTask({{"type", "func"},
                        {"autoReset", false},
                        {"func", Function::action([&](Function::Args) { ++calls; })}});
  EXPECT_TRUE(f->start());
  // The phase is still ENDED, so the start is refused without calling the function. That is why
  // the final count is 2 after three attempts.
  EXPECT_FALSE(f->start());
  EXPECT_EQ(f->phase(), Task::ENDED);
  EXPECT_TRUE(f->reset());
  EXPECT_FALSE(f->reset()) << "only a finished task resets";
  EXPECT_TRUE(f->start());
  EXPECT_EQ(calls, 2);
}

TEST(Task, CopiesInitTokenAtTheFirstStartAndTokenAtEveryStartEvenWhenRefused) {
  // Captured by reference below, so changing it alters the answer of the next start without
  // rebuilding the task.
  bool allow = false;
  TaskPtr f = makeTask({{"type", "func"},
                        {"initToken", Value::record({{"a", 1}})},
                        {"token", Value::record({{"b", TaskData::TOKEN_FIELD("src")}})},
                        {"condition", Function::make([&](Function::Args) { return allow; })}});
  auto first = Record::make({{"src", "x"}, {"a", 0}});
  // Both records are written into the caller's token before the condition is asked: a goes from 0
  // to 1, and b takes the value of src, "x". The refusal then leaves the phase at READY but does
  // not undo these writes.
  EXPECT_FALSE(f->start(first)) << "the condition refuses";
  EXPECT_EQ(first->get("a").toNumber(), 1) << "initToken overwrites";
  EXPECT_EQ(first->get("b").toString(), "x") << "token fields are evaluated against the token";
  EXPECT_EQ(f->phase(), Task::READY);

  allow = true;
  auto second = Record::make({{"src", "y"}});
  EXPECT_TRUE(f->start(second));
  // The refused start already counted as the first one, so initToken is not applied again, while
  // token is evaluated anew and gives b the value "y".
  EXPECT_FALSE(second->has("a")) << "initToken only at the first start";
  EXPECT_EQ(second->get("b").toString(), "y");
}

TEST(Task, ReadsItsConfigAfreshWhenTheRecordsKeysChangeBetweenStarts) {
  std::vector<std::string> calls;
  auto noting = [&](const std::string& name) {
    // The name is captured by value because the parameter is gone once noting returns. The
    // resulting line is the name followed by the arguments, such as "g 3 x".
    return Function::action([&calls, name](Function::Args a) {
      std::string line = name;
      for (const Value& v : a) line += " " + v.toString();
      calls.push_back(line);
    });
  };
  auto config = Record::make({{"type", "func"}, {"func", noting("f")}, {"args", tasks({1})}});
  // The test keeps its own pointer to the record and edits it between starts, and the task has to
  // see those edits.
  TaskPtr task = TaskFactory::create(Value(config));
  ASSERT_TRUE(task);

  // Each change moves, removes or adds keys the task reads on every start.
  const std::vector<std::pair<std::function<void()>, std::string>> steps{
      {[] {}, "f 1"},
      {[&] {
         *config = Record{{"type", "func"}, {"args", tasks({2})}, {"func", noting("g")}};
       },
       "g 2"},
      {[&] { config->remove("args"); }, "g"},
      {[&] {
         // Brings back the key that the previous step removed, this time with two arguments.
         config->set("args", tasks({3, "x"}));
       },
       "g 3 x"},
      {[&] {
         // Replaces the whole record, with args now first and no type key. The task still runs as
         // a function task, so its kind does not depend on type after creation.
         Record other{{"args", tasks({4})}, {"func", noting("h")}};
         *config = std::move(other);
       },
       "h 4"},
  };
  // The steps build on one another and must run in this order: "g" without arguments, for example,
  // relies on the function set one step earlier.
  for (const auto& [change, expected] : steps) {
    change();
    calls.clear();
    EXPECT_TRUE(task->start());
    EXPECT_EQ(calls, std::vector<std::string>{expected});
  }

  config->set("condition", false);
  calls.clear();
  EXPECT_FALSE(task->start()) << "a condition added later is read";
  EXPECT_TRUE(calls.empty());
}

TEST(FunctionTask, AFunctionThatChangesItsOwnArgumentListStillGetsTheValuesItWasCalledWith) {
  // The config refers to this same list, so the function can change the list its own arguments
  // come from.
  auto args = std::make_shared<List>(List{Value(1), Value("two")});
  std::vector<std::string> seen;
  auto f = Function::action([&](Function::Args a) {
    // Growing from 2 to 64 elements also overwrites the old values with 0. Arguments still read
    // through the list would show zeros or point to released storage, so the expected "1" and
    // "two" prove they are held apart from it.
    args->assign(64, Value(0));  // moves the list's elements elsewhere
    for (const Value& v : a) seen.push_back(v.toString());
  });
  TaskPtr task = makeTask({{"type", "func"}, {"func", f}, {"args", Value(args)}});
  EXPECT_TRUE(task->start());
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "two"}));
}

// Opens getConfig to the test.
class ConfigProbe : public Task {
 public:
  ConfigProbe() : Task("probe") {}
  using Task::configContains;
  using Task::getConfig;

 protected:
  // Ends inside start, since the probe is only there for its config reading.
  void run() override { onTaskEnded(); }
};

TEST(Task, GetConfigTestsKindsExactly) {
  auto probe = std::make_shared<ConfigProbe>();
  auto other = std::make_shared<ConfigProbe>();
  probe->init(Record::make({{"n", 2},
                            {"s", "2"},
                            {"b", 1},
                            {"t", true},
                            {"none", Value::none()},
                            {"list", Value::list({TaskData::TOKEN_FIELD("v")})},
                            {"task", other}}));
  // The token supplies v, so the deferred field inside the list can be evaluated to 7. The reads
  // below happen after the probe has ended and still use this token.
  probe->start(Record::make({{"v", 7}}));
  // Lets the last rows ask for a number through its class instead of its kind. The number 2
  // matches and the text "2" does not.
  const ClassInfo& numberClass = ClassRegistry::global().builtin(ClassInfo::Builtin::Number);
  struct Row {
    const char* key;
    std::optional<ValueKind> kind;
    // Decides what a key holding none gives: the default when false, the none value itself
    // (printed as "null") when true. A missing key gives the default even when this is true.
    bool noneIfNone;
    std::string expected;
  };
  const Row rows[] = {
      {"n", ValueKind::number(), false, "2"},
      {"s", ValueKind::number(), false, "default"},   // a text "2" is not a number
      {"b", ValueKind::boolean(), false, "default"},  // nor a number 1 a boolean
      {"t", ValueKind::boolean(), false, "true"},
      {"none", ValueKind::number(), false, "default"},
      {"none", ValueKind::number(), true, "null"},
      {"missing", ValueKind::number(), true, "default"},
      {"list", ValueKind::list(), false, "7"},
      {"list", std::nullopt, false, "7"},
      {"task", ValueKind::instanceOf<Task>(), false, "[Task type=probe]"},
      {"n", ValueKind::instanceOf<Task>(), false, "default"},
      {"n", ValueKind::instanceOf(numberClass), false, "2"},
      {"s", ValueKind::instanceOf(numberClass), false, "default"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(probe->getConfig(row.key, row.kind, "default", row.noneIfNone).toString(),
              row.expected)
        << row.key;
  EXPECT_TRUE(probe->configContains("none"));
  EXPECT_FALSE(probe->configContains("missing"));
  // Compares the identity of the two lists, since their contents are equal.
  EXPECT_NE(probe->getConfig("list").asList(), probe->getConfig("list").asList())
      << "every read gives a fresh copy";
}

TEST(TaskFactory, CreatesRegisteredKindsWithTheirOwnTypeName) {
  // The name "token" is an alias, and the task reports the type "update" instead of the name it
  // was asked for by.
  EXPECT_EQ(makeTask({{"type", "token"}})->type(), "update");
  EXPECT_EQ(makeTask({{"type", "func"}})->toString(), "[Task type=func]");
  EXPECT_EQ(makeTask({{"type", "nothing"}}), nullptr);
  EXPECT_EQ(makeTask({{"type", ""}}), nullptr);
  EXPECT_EQ(makeTask({{"func", 1}}), nullptr);
  EXPECT_EQ(TaskFactory::create(Value(0)), nullptr);
  TaskPtr existing = makeTask({{"type", "wait"}});
  EXPECT_EQ(TaskFactory::create(existing), existing) << "a task is taken as it is";

  TaskFactory::registerType("probe", TaskFactory::creatorOf<ConfigProbe>());
  TaskFactory::registerType("", TaskFactory::creatorOf<ConfigProbe>());
  // A name registered with a null creator yields no task, as the last check of this test shows.
  TaskFactory::registerType("probe2", nullptr);
  TaskPtr probe = makeTask({{"type", "probe"}, {"desc", "a probe"}});
  ASSERT_NE(probe, nullptr);
  EXPECT_TRUE(probe->ready());
  EXPECT_EQ(probe->desc(), "a probe");
  EXPECT_EQ(makeTask({{"type", "probe2"}}), nullptr);
}

TEST(Task, DebugTraceIndentsTheChildrenOfContainers) {
  TraceCapture capture;
  auto token = Record::make();
  {
    // debugMode is shared by all tasks, so it is switched on for this block only and put back when
    // the block closes.
    const test::ScopedValue<bool> debug(Task::debugMode, true);
    TaskPtr seq = makeTask(
        {{"type", "sequence"},
         {"tasks", tasks({Value::record({{"type", "func"}}), Value::record({{"type", "wait"}})})}});
    seq->start(token);
  }
  EXPECT_EQ(capture.lines(),
            (Lines{"---------------", ">> [sequence]", "   ---------------", "   >> [func]",
                   "   ---------------", "   >> [wait]", "---------------"}));
  // The indent is kept in the token while children run, so the container has to restore it or
  // later traces would be shifted to the right.
  EXPECT_EQ(token->get("#indent").toString(), "");
}

TEST(Task, AnErrorOfACalledFunctionLeavesStartAndTheTreeCanBeCancelledAndRestarted) {
  bool fail = true;
  TaskEventLog log;
  TaskPtr failing = call(Function::action([&](Function::Args) {
    if (fail) throw Error("boom");
  }));
  TaskPtr seq =
      makeTask({{"type", "sequence"}, {"tasks", tasks({failing, call(log.note("next"))})}});
  EXPECT_THROW(seq->start(), Error);
  // The exception leaves the tree as it was when thrown: the sequence and the failing child both
  // still count as running, which is what lets cancel reach them.
  EXPECT_TRUE(seq->started());
  seq->cancel();
  EXPECT_TRUE(seq->cancelled());
  EXPECT_TRUE(failing->cancelled()) << "the interrupted child is cancelled too";

  fail = false;
  EXPECT_TRUE(seq->start());
  EXPECT_TRUE(seq->ended());
  EXPECT_EQ(log.lines, (Lines{"called next"}));

  fail = true;
  EXPECT_THROW(seq->start(), Error);
  fail = false;
  // No cancel comes in between this time. The sequence is still in its started phase, so start
  // cancels the leftovers itself before running.
  EXPECT_TRUE(seq->start()) << "a start after a failed one restarts the tree";
  EXPECT_TRUE(seq->ended());
}

TEST(TaskSequence, AChildThatRestartsItsSequenceEndsOnlyOnce) {
  TaskEventLog log;
  // Declared before the function that captures it by reference, and assigned only once the child
  // exists.
  TaskPtr seq;
  bool restarted = false;
  TaskPtr restarter = call(Function::action([&](Function::Args) {
    // The flag is set before the nested start, so the second call of this function does not
    // restart again.
    if (!std::exchange(restarted, true)) seq->start();
  }));
  seq = makeTask({{"type", "sequence"}, {"tasks", tasks({restarter, call(log.note("next"))})}});
  log.watch(restarter, "f");
  log.watch(seq, "seq");
  EXPECT_TRUE(seq->start());
  // The nested start cancels the first run and carries the second one through to "seq end".
  // Control then returns into the first call of the function, whose end must be ignored, or a
  // second "f end" would follow.
  EXPECT_EQ(log.lines, (Lines{"seq start", "f start", "f cancel", "seq cancel", "seq start",
                              "f start", "f end", "called next", "seq end"}));
}

TEST(TaskSequence, StopsWhenAChildsConditionCancelsIt) {
  TaskEventLog log;
  TaskPtr seq;
  auto cancelSeq = Function::make([&](Function::Args) {
    // Runs inside the sequence's own start, while it is deciding on its first child. Returning
    // false would normally make it move on to the next child, so it has to notice the cancel
    // first.
    seq->cancel();
    return false;
  });
  seq = makeTask({{"type", "sequence"},
                  {"tasks", tasks({Value::record({{"type", "func"}, {"condition", cancelSeq}}),
                                   call(log.note("after"))})}});
  seq->start();
  EXPECT_TRUE(seq->cancelled());
  EXPECT_TRUE(log.lines.empty()) << "no child starts after the cancel";
}

TEST(Task, ACleanedUpTaskNeverStartsAgain) {
  TaskPtr seq =
      makeTask({{"type", "sequence"}, {"tasks", tasks({Value::record({{"type", "func"}})})}});
  seq->start();
  // Cleanup is final, unlike an ordinary end, after which a sequence can be started again.
  seq->cleanup();
  EXPECT_FALSE(seq->start());
}

TEST(TaskChains, AHundredThousandImmediateChildrenRunWithoutDeepening) {
  // If each child's end started the next child through a nested call, the stack would grow with
  // every child, and this many would be likely to overflow it.
  constexpr int N = 100000;
  int next = 0;
  bool inOrder = true;
  auto list = std::make_shared<List>();
  for (int i = 0; i < N; ++i)
    list->push_back(
        Value::record({{"type", "func"}, {"func", Function::action([&, i](Function::Args) {
                                            // Folds the order check into one flag, which avoids a
                                            // hundred thousand separate expectations. The index is
                                            // captured by value, the rest by reference.
                                            inOrder = inOrder && next == i;
                                            ++next;
                                          })}}));
  TaskPtr seq = makeTask({{"type", "sequence"}, {"tasks", Value(list)}});
  EXPECT_TRUE(seq->start());
  EXPECT_TRUE(seq->ended());
  EXPECT_EQ(next, N);
  EXPECT_TRUE(inOrder);

  int rounds = 0;
  TaskPtr loop = makeTask(
      {{"type", "loop"},
       {"times", N},
       {"counter", "i"},
       {"task", Value::record({{"type", "func"},
                               {"func", Function::action([&](Function::Args) { ++rounds; })}})}});
  auto token = Record::make();
  EXPECT_TRUE(loop->start(token));
  EXPECT_TRUE(loop->ended());
  EXPECT_EQ(rounds, N);
  // The counter is written to the caller's token and is left equal to the number of rounds.
  EXPECT_EQ(token->get("i").toNumber(), N);
}

}  // namespace
}  // namespace zz
