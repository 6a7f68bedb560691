// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Function.hpp"
#include "lib/task/media/MediaTaskFixture.hpp"
#include "lib/task/media/TweenTask.hpp"
#include "platform/display/Shape.hpp"
#include "platform/tween/Tween.hpp"

namespace zz {
namespace {

// Checks that a tween task moves the properties of a shape over virtual time, and how it ends by
// completion, by an error or by cancelling. tween() makes a record around the shared shape and the
// given params, run() creates and starts the task, and advancing the platform drives the tween.
// Callbacks inside the params count or record their calls, so a test can see how often and when
// they came.
class TweenTaskTest : public test::MediaTaskTest {
 protected:
  RecordPtr tween(Value params, std::initializer_list<Record::Field> more = {}) {
    auto config = Record::make(more);
    config->set("type", "tween");
    config->set("object", Value(_dot));
    // The time is in seconds while the platform advances in milliseconds, so the tween is complete
    // after 400.
    config->set("time", 0.4);
    config->set("params", std::move(params));
    return config;
  }
  std::shared_ptr<Shape> _dot = std::make_shared<Shape>();
};

TEST_F(TweenTaskTest, TheParamsOwnCompletionIsCalledWithItsArgumentsBeforeTheTaskEnds) {
  std::vector<std::string> heard;
  // The callback needs the task, but the task is made from a record that already holds the
  // callback. It therefore goes through this pointer, which must be set before time advances,
  // since the callback dereferences it.
  TaskPtr* taskRef = nullptr;
  auto done = Function::action([&](Function::Args args) {
    heard.push_back("complete " + argAt(args, 0).toString() + " " + argAt(args, 1).toString() +
                    ((*taskRef)->ended() ? " after" : " before"));
  });
  auto params = Value::record(
      {{"x", 100}, {"onComplete", done}, {"onCompleteParams", Value::list({"a", 2})}});
  auto config = tween(params);
  TaskPtr task = run(config);
  taskRef = &task;
  EXPECT_TRUE(task->started());
  _platform.advance(399);
  EXPECT_TRUE(task->started());
  _platform.advance(1);
  EXPECT_TRUE(task->ended());
  EXPECT_EQ(_dot->x(), 100);
  EXPECT_EQ(heard, std::vector<std::string>{"complete a 2 before"});
  EXPECT_TRUE(params.asRecord()->get("onComplete").identical(Value(done)))
      << "the record is never changed";
}

TEST_F(TweenTaskTest, NotWaitingEndsAtOnceWhileTheTweenRunsOn) {
  // The 0 is false-like and turns the waiting off just as false does.
  TaskPtr task = run(tween(Value::record({{"y", 40}}), {{"wait4end", 0}}));
  EXPECT_TRUE(task->ended());
  _platform.advance(400);
  EXPECT_EQ(_dot->y(), 40);
}

TEST_F(TweenTaskTest, CancellingKillsTheTweenedProperties) {
  _dot->setX(0);
  _dot->setAlpha(1);
  TaskPtr task = run(tween(Value::record({{"x", 100}, {"delay", 0}})));
  // This tween runs on the same shape but belongs to no task, so it shows that the cancel works by
  // property and not on the whole object.
  Tween::to(_dot, 0.4, Record{{"alpha", 0}});
  _platform.advance(200);
  task->cancel();
  const double x = _dot->x();
  // This brings the time to 600 ms, past the end of both tweens, so x would have reached 100 had
  // its tween lived on.
  _platform.advance(400);
  EXPECT_EQ(_dot->x(), x) << "x stopped where it was";
  EXPECT_EQ(_dot->alpha(), 0) << "a tween of other properties runs on";
  EXPECT_TRUE(task->cancelled());
}

TEST_F(TweenTaskTest, APropertyThatCannotBeTweenedCallsTheErrorCallbackOnce) {
  int errors = 0;
  auto onError = Function::action([&](Function::Args) { ++errors; });
  // x can be tweened and noSuchProperty cannot. The error ends the task inside start, while the
  // tween of x may still complete during the advance below.
  TaskPtr task =
      run(tween(Value::record({{"x", 10}, {"noSuchProperty", 1}, {"onError", onError}})));
  EXPECT_TRUE(task->ended()) << "the error ends the task";
  EXPECT_EQ(errors, 1);
  _platform.advance(400);
  EXPECT_EQ(errors, 1);
  EXPECT_TRUE(task->ended()) << "the completion of the rest does not end it again";
}

TEST_F(TweenTaskTest, WithoutObjectOrParamsTheTaskEndsSilently) {
  // The record is made by hand because tween() would add the object.
  EXPECT_TRUE(
      run(Record::make({{"type", "tween"}, {"params", Value::record({{"x", 1}})}}))->ended());
  EXPECT_TRUE(run(tween(Value::none()))->ended());
}

}  // namespace
}  // namespace zz
