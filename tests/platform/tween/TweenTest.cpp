// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/Function.hpp"
#include "platform/display/Shape.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/tween/Tween.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace zz {
namespace {

// Runs tweens and delayed calls on the clock of a headless runtime and checks what the shape and
// the log show at chosen times. A test starts a tween, moves time with rt.advance, then reads the
// shape's properties or the lines that note() callbacks wrote. Tween times are in seconds unless
// useFrames is set, while advance takes milliseconds. Display frames come every 40 ms, so a value
// read between frames is that of the last frame, but starts, ends and delayed calls fall on their
// exact millisecond.
struct TweenFixture : ::testing::Test {
  HeadlessRuntime rt;
  TweenEngine engine;
  std::shared_ptr<Shape> item = std::make_shared<Shape>();
  std::vector<std::string> log;

  // Makes a callback that appends one line: the text, then each argument, then the clock in whole
  // milliseconds. The text is copied into the callback, but the log and the clock are reached
  // through this, so the callback must not run after the fixture is gone.
  Value note(const std::string& what) {
    return Function::action([this, what](Function::Args args) {
      std::string line = what;
      for (const auto& a : args) line += " " + a.toString();
      log.push_back(line + " @" + std::to_string(static_cast<int>(rt.now())));
    });
  }
};

TEST_F(TweenFixture, MovesAtEachFrameAndEndsExactlyOnTime) {
  Tween::to(item, 0.5,
            Record{{"x", 100},
                   {"ease", "linear"},
                   {"onComplete", note("done")},
                   {"onCompleteParams", Value::list({"a", 2})}});
  rt.advance(200);
  EXPECT_DOUBLE_EQ(item->x(), 40) << "the frame at 200 ms shows 40 %";
  rt.advance(299);
  EXPECT_LT(item->x(), 100);
  EXPECT_TRUE(log.empty());
  // 500 ms is no multiple of 40, so the end must be set at its own time and not at the next frame,
  // 520.
  rt.advance(1);
  EXPECT_DOUBLE_EQ(item->x(), 100);
  EXPECT_EQ(log, std::vector<std::string>{"done a 2 @500"}) << "called with its arguments";
  EXPECT_EQ(engine.activeCount(), 0u);
}

// A motion started again from its own end keeps its tween and moves from where it ended, along
// the refilled path; one still running is left to end and a new tween takes its place.
TEST_F(TweenFixture, RestartReusesAnEndedMotionAndReplacesARunningOne) {
  TweenPtr motion;
  // The path in leg shares this record, so setting its x between legs changes the path that the
  // next restart reads, without building leg again.
  const RecordPtr end = Record::make({{"x", 100}});
  int legs = 0;
  Record leg{{"bezier", Value::list({Value::record({{"x", 200}}), Value(end)})},
             {"ease", "linear"}};
  // The callback holds the locals by reference, leg included, so they must outlive the last run.
  // The third call returns without a restart and ends the chain.
  leg.set("onComplete", Function::action([&](Function::Args) {
            if (++legs == 3) return;
            end->set("x", item->x() + 100);
            // This runs inside the motion's own onComplete and counts on the motion having ended
            // by then; otherwise a new tween would replace it and the check against first would
            // fail.
            Tween::restart(motion, item, 0.4, leg);
          }));
  Tween::restart(motion, item, 0.4, leg);
  const Tween* first = motion.get();
  rt.advance(400);
  EXPECT_DOUBLE_EQ(item->x(), 100);
  EXPECT_EQ(motion.get(), first) << "restarted in place from its own end";
  EXPECT_TRUE(motion->active());
  rt.advance(200);
  EXPECT_DOUBLE_EQ(item->x(), 0.25 * 100 + 0.5 * 200 + 0.25 * 200) << "the path refilled";
  rt.advance(800);
  EXPECT_EQ(legs, 3);
  EXPECT_DOUBLE_EQ(item->x(), 300);
  EXPECT_FALSE(motion->active());

  Tween::restart(motion, item, 1, Record{{"y", 50}});
  const TweenPtr running = motion;
  Tween::restart(motion, item, 1, Record{{"alpha", 0}});
  EXPECT_NE(motion, running) << "a running motion is not taken over";
  rt.advance(1000);
  EXPECT_DOUBLE_EQ(item->y(), 50);
  EXPECT_DOUBLE_EQ(item->alpha(), 0);
}

// A motion killed while paused halfway, then started again in place, takes nothing of that run:
// neither its ease, its tint, its callbacks nor its pause.
TEST_F(TweenFixture, AMotionStartedAgainInPlaceKeepsNothingOfItsEarlierRun) {
  TweenPtr motion;
  const Value half = Function::make([](Function::Args) { return Value(0.5); });
  Tween::restart(
      motion, item, 0.4,
      Record{{"x", 100}, {"tint", 0xFF0000}, {"ease", half}, {"onUpdate", note("update")}});
  rt.advance(200);
  ASSERT_DOUBLE_EQ(item->x(), 50);
  motion->pause();
  motion->kill();
  const Tween* first = motion.get();
  // Tint and log are wiped here so that whatever shows up later must come from the second run.
  item->setColorTransform({});
  log.clear();

  Tween::restart(motion, item, 0.4, Record{{"x", 0}});
  ASSERT_EQ(motion.get(), first);
  EXPECT_FALSE(motion->paused());
  rt.advance(200);
  // From 50 towards 0 at an eased 0.75 leaves 50 - 37.5 = 12.5; the constant ease of the earlier
  // run would give 25.
  EXPECT_DOUBLE_EQ(item->x(), 12.5) << "the default ease at half time: three quarters of the way";
  EXPECT_TRUE(item->colorTransform().isIdentity()) << "the earlier tint came back";
  EXPECT_TRUE(log.empty()) << "the earlier onUpdate came back";
  rt.advance(200);
  EXPECT_DOUBLE_EQ(item->x(), 0);
  EXPECT_FALSE(motion->active());
}

TEST_F(TweenFixture, DelayReadsStartValuesAtTheStartAndCallsOnStart) {
  item->setAlpha(0.2);
  Tween::to(item, 0.4,
            Record{{"alpha", 1}, {"delay", 0.3}, {"onStart", note("start")}, {"ease", "linear"}});
  item->setAlpha(0);  // changed during the delay: the tween starts from here
  rt.advance(299);
  EXPECT_DOUBLE_EQ(item->alpha(), 0);
  rt.advance(201);  // 500: the last frame, at 480, showed 45 %
  EXPECT_EQ(log, std::vector<std::string>{"start @300"});
  // 180 of 400 ms have run, from 0 to 1. Had the start value been read at creation, this would be
  // 0.2 + 0.45 * 0.8 = 0.56.
  EXPECT_DOUBLE_EQ(item->alpha(), 0.45);
}

TEST_F(TweenFixture, PauseHoldsAndResumeCarriesOnFromThere) {
  auto t =
      Tween::to(item, 1.0, Record{{"x", 100}, {"ease", "linear"}, {"onComplete", note("done")}});
  rt.advance(400);
  t->pause();
  rt.advance(5000);
  EXPECT_DOUBLE_EQ(item->x(), 40) << "a paused tween stands still";
  EXPECT_TRUE(log.empty());
  t->resume();
  rt.advance(599);
  EXPECT_TRUE(log.empty());
  rt.advance(1);
  EXPECT_EQ(log, std::vector<std::string>{"done @6000"}) << "the 600 ms left run after the resume";
}

TEST_F(TweenFixture, PausingDuringTheDelayKeepsTheDelayLeft) {
  Tween::to(item, 0.2, Record{{"x", 10}, {"delay", 0.5}, {"onStart", note("start")}});
  rt.advance(200);
  Tween::pauseTweensOf(*item);
  rt.advance(1000);
  Tween::resumeTweensOf(*item);
  // 200 of the 500 ms delay passed before the pause, so 300 are left and the start comes at 1200 +
  // 300.
  rt.advance(300);
  EXPECT_EQ(log, std::vector<std::string>{"start @1500"});
}

TEST_F(TweenFixture, KillingAllOrSomePropertiesOfAnObject) {
  Tween::to(item, 1, Record{{"x", 100}, {"y", 100}, {"onComplete", note("xy")}});
  Tween::to(item, 1, Record{{"alpha", 0}, {"onComplete", note("alpha")}});
  std::vector<std::string> xOnly{"x"};
  // The first tween loses x but runs on for y, so its onComplete is still called.
  Tween::killTweensOf(*item, xOnly);
  rt.advance(1000);
  EXPECT_DOUBLE_EQ(item->x(), 0) << "x was taken away";
  EXPECT_DOUBLE_EQ(item->y(), 100);
  EXPECT_EQ(log, (std::vector<std::string>{"xy @1000", "alpha @1000"}));

  log.clear();
  auto t = Tween::to(item, 1, Record{{"x", 50}, {"onComplete", note("x")}});
  t->kill();
  Tween::to(item, 1, Record{{"y", 0}, {"onComplete", note("y")}});
  Tween::killTweensOf(*item);
  rt.advance(2000);
  EXPECT_TRUE(log.empty()) << "killed tweens call nothing";
  EXPECT_EQ(engine.activeCount(), 0u);
}

TEST_F(TweenFixture, AStartingTweenTakesItsPropertiesFromRunningOnes) {
  Tween::to(item, 1, Record{{"x", 100}, {"onComplete", note("first")}});
  rt.advance(100);
  // This one ends at 600 ms. Were the first tween still driving x, it would finish at 1000 ms and
  // leave 100 there.
  Tween::to(item, 0.5, Record{{"x", -50}, {"ease", "linear"}});
  rt.advance(1000);
  EXPECT_DOUBLE_EQ(item->x(), -50);
  EXPECT_TRUE(log.empty()) << "the first tween lost its only property";
}

TEST_F(TweenFixture, BezierAndThroughPathsOnTheClock) {
  item->setY(255);
  // The last record in a bezier list is the end value and the one before it a control, so y goes
  // from 255 to 400 bent by 0, while x keeps its plain target.
  Tween::to(
      item, 0.4,
      Record{{"x", 300},
             {"ease", "linear"},
             {"bezier", Value::list({Value::record({{"y", 0}}), Value::record({{"y", 400}})})}});
  rt.advance(200);
  EXPECT_DOUBLE_EQ(item->x(), 150) << "x moves straight";
  EXPECT_DOUBLE_EQ(item->y(), 0.25 * 255 + 0.25 * 400) << "y arcs towards its control value";
  rt.advance(200);
  EXPECT_DOUBLE_EQ(item->y(), 400);

  item->setAlpha(0);
  // Four values split the 800 ms into steps of 200 ms, starting from the alpha of 0 set above.
  // Each check below falls on a frame at the end of a step.
  Tween::to(item, 0.8,
            Record{{"ease", "linear"},
                   {"bezierThrough",
                    Value::list({Value::record({{"alpha", 1}}), Value::record({{"alpha", 0.2}}),
                                 Value::record({{"alpha", 1}}), Value::record({{"alpha", 0}})})}});
  rt.advance(200);
  EXPECT_NEAR(item->alpha(), 1, 1e-12);
  rt.advance(200);
  EXPECT_NEAR(item->alpha(), 0.2, 1e-12);
  rt.advance(400);
  EXPECT_NEAR(item->alpha(), 0, 1e-12);
}

TEST_F(TweenFixture, TintAndUntint) {
  Tween::to(item, 0.2, Record{{"tint", 0xFF0000}, {"ease", "linear"}});
  rt.advance(120);  // the frame at 120 ms: 60 %
  // At 60 % the offset is 0.6 * 255 = 153, and the multipliers of the channels fall from 1 to 0.4.
  EXPECT_DOUBLE_EQ(item->colorTransform().redOffset, 153);
  EXPECT_NEAR(item->colorTransform().greenMultiplier, 0.4, 1e-12);
  rt.advance(80);
  EXPECT_EQ(item->colorTransform(), ColorTransform::tint(0xFF0000));
  Tween::to(item, 0.2, Record{{"tint", Value::none()}});
  rt.advance(200);
  EXPECT_TRUE(item->colorTransform().isIdentity());
}

TEST_F(TweenFixture, DelayedCallsRunOnceUnlessKilled) {
  int runs = 0;
  Tween::delayedCall(1, [&] { ++runs; });
  auto cancelled = Tween::delayedCall(1, [&] { runs += 10; });
  cancelled->kill();
  rt.advance(999);
  EXPECT_EQ(runs, 0);
  rt.advance(5000);
  EXPECT_EQ(runs, 1);
}

// A delayed call kept by its owner runs again in place, started from inside its own body as
// well as from an idle start; one still waiting is left to run and a new call takes its place.
TEST_F(TweenFixture, RestartCallRunsAKeptCallAgainInPlace) {
  TweenPtr call = Tween::idleCall();
  EXPECT_FALSE(call->active());
  const Tween* kept = call.get();
  std::vector<double> at;
  // The body hands itself on to the next restart, so it is a named std::function that it can
  // capture by reference. The third run does not restart and leaves the call idle.
  std::function<void()> body = [&] {
    at.push_back(rt.now());
    if (at.size() < 3) Tween::restartCall(call, 0.5, body);
  };
  const double start = rt.now();
  Tween::restartCall(call, 0.5, body);
  rt.advance(2000);
  EXPECT_EQ(at, (std::vector<double>{start + 500, start + 1000, start + 1500}));
  EXPECT_EQ(call.get(), kept) << "one call, run three times";

  int runs = 0;
  Tween::restartCall(call, 1, [&] { ++runs; });
  const TweenPtr waiting = call;
  Tween::restartCall(call, 1, [&] { runs += 10; });
  EXPECT_NE(call, waiting) << "a waiting call is not taken over";
  rt.advance(1000);
  EXPECT_EQ(runs, 11);
}

TEST_F(TweenFixture, UnknownPropertiesAreReportedAndTheRestRuns) {
  TraceCapture capture;
  Tween::to(item, 0.1, Record{{"wobble", 3}, {"x", 5}, {"y", "far"}});
  EXPECT_TRUE(capture.contains("no property 'wobble'"));
  EXPECT_TRUE(capture.contains("the target value of 'y' is not a number"));
  Tween::to(item, 0.1, Record{{"wobble", 3}, {"onError", note("error")}});
  // No time has passed since the call: onError runs from within Tween::to, and note() logs the
  // argument that names the property.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("wobble"), std::string::npos);
  rt.advance(100);
  EXPECT_DOUBLE_EQ(item->x(), 5);
  EXPECT_DOUBLE_EQ(item->y(), 0) << "a bad target value leaves the property alone";
}

TEST_F(TweenFixture, ATweenOfAnObjectThatIsGoneEndsSilently) {
  Tween::to(item, 0.5, Record{{"x", 5}, {"onComplete", note("done")}});
  // Drops the fixture's reference. A tween that owned its target would keep it alive and log
  // "done" at 500 ms.
  item.reset();
  rt.advance(1000);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(engine.activeCount(), 0u);
}

TEST_F(TweenFixture, FrameBasedTimingCountsDisplayFrames) {
  Tween::to(item, 5, Record{{"x", 10}, {"useFrames", true}, {"onComplete", note("done")}});
  // The duration of 5 counts frames here, and five frames of 40 ms make 200 ms.
  rt.advance(200);
  EXPECT_EQ(log, std::vector<std::string>{"done @200"});
}

}  // namespace
}  // namespace zz
