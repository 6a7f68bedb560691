// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/Error.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "platform/runtime/Timer.hpp"
#include "platform/runtime/VirtualClock.hpp"

namespace zz {
namespace {

// Counts a timer's events and notes the time of each tick.
struct TimerLog {
  // Both listeners hold a pointer to this log, so it must stay in place for as long as the timer
  // can tick. The time is read inside the tick, so an entry is when the tick ran, not when it was
  // due: a tick due at 40 that runs at 45 is noted as 45.
  explicit TimerLog(Timer& t) {
    t.addEventListener(Timer::TIMER,
                       Listener::of([this](const Event&) { ticks.push_back(getTimer()); }));
    t.addEventListener(Timer::TIMER_COMPLETE, Listener::of([this](const Event&) { ++completes; }));
  }
  std::vector<double> ticks;
  int completes = 0;
};

TEST(TimerTest, A40MsTimerTicks25TimesInOneSecond) {
  HeadlessRuntime rt;
  Timer t(40);
  TimerLog log(t);
  t.start();
  rt.advance(1000);
  // The tick due exactly at the end of the advance counts: 1000 / 40 = 25, from 40 up to 1000.
  EXPECT_EQ(t.currentCount(), 25);
  ASSERT_EQ(log.ticks.size(), 25u);
  EXPECT_EQ(log.ticks.front(), 40);
  EXPECT_EQ(log.ticks.back(), 1000);
  EXPECT_TRUE(t.running());
  EXPECT_EQ(log.completes, 0) << "a timer without a repeat count never completes";
}

TEST(TimerTest, TimersDueAtTheSameInstantTickInTheOrderStarted) {
  HeadlessRuntime rt;
  std::string order;
  Timer a(100), b(50), c(100);
  a.addEventListener(Timer::TIMER, Listener::of([&](const Event&) { order += 'a'; }));
  b.addEventListener(Timer::TIMER, Listener::of([&](const Event&) { order += 'b'; }));
  c.addEventListener(Timer::TIMER, Listener::of([&](const Event&) { order += 'c'; }));
  // c starts before a although it is declared after it and listens after it, so "cab" can come
  // only from the order of the starts.
  c.start();
  a.start();
  rt.advance(50);
  b.start();  // due at 100 too, but started last
  rt.advance(50);
  EXPECT_EQ(order, "cab");
}

TEST(TimerTest, ATimerStoppedFromAnotherTimersTickDoesNotTick) {
  HeadlessRuntime rt;
  Timer first(100), second(100);
  TimerLog secondLog(second);
  // Both timers are due at 100 and this one started first, so its listener runs while the other's
  // tick is already due in the same advance. The stop must still hold that tick back.
  first.addEventListener(Timer::TIMER, Listener::of([&](const Event&) { second.stop(); }));
  first.start();
  second.start();
  rt.advance(100);
  EXPECT_TRUE(secondLog.ticks.empty());
  EXPECT_FALSE(second.running());
  rt.advance(1000);
  EXPECT_TRUE(secondLog.ticks.empty()) << "a stopped timer stays stopped";
}

TEST(TimerTest, ARepeatCountEndsWithTimerComplete) {
  HeadlessRuntime rt;
  Timer t(300, 3);
  std::vector<std::string> events;
  for (auto type : {Timer::TIMER, Timer::TIMER_COMPLETE})
    t.addEventListener(type, Listener::of([&](const Event& e) { events.push_back(e.type()); }));
  t.start();
  // Ticks fall at 300, 600 and 900. The third uses up the repeat count, so the remaining 1100 ms
  // bring no more events.
  rt.advance(2000);
  EXPECT_EQ(events, (std::vector<std::string>{"timer", "timer", "timer", "timerComplete"}));
  EXPECT_FALSE(t.running());
  EXPECT_EQ(t.currentCount(), 3);
}

TEST(TimerTest, StopStartKeepsTheCountAndResetClearsIt) {
  HeadlessRuntime rt;
  Timer t(100, 5);
  TimerLog log(t);
  t.start();
  rt.advance(250);
  // Ticks came at 100 and 200. The 50 ms already waited towards the third are dropped here, and
  // time stands at 750 when the timer starts again.
  t.stop();
  rt.advance(500);
  EXPECT_EQ(t.currentCount(), 2);
  t.start();  // a full wait from now: due at 850
  rt.advance(99);
  EXPECT_EQ(t.currentCount(), 2);
  rt.advance(1);
  EXPECT_EQ(t.currentCount(), 3);
  EXPECT_EQ(log.ticks.back(), 850);
  t.reset();
  EXPECT_FALSE(t.running());
  EXPECT_EQ(t.currentCount(), 0);
}

TEST(TimerTest, ChangingTheDelayRestartsTheWait) {
  HeadlessRuntime rt;
  Timer t(1000);
  TimerLog log(t);
  t.start();
  rt.advance(600);
  // At 600 the wait that would have ended at 1000 is given up and one of 200 begins, so the first
  // tick comes at 800. The third, at 1200, falls on the last instant of the advance.
  t.setDelay(200);
  rt.advance(600);
  EXPECT_EQ(log.ticks, (std::vector<double>{800, 1000, 1200}));
}

TEST(TimerTest, LoweringTheRepeatCountBelowTheCountStops) {
  HeadlessRuntime rt;
  Timer t(10);
  t.start();
  rt.advance(30);
  // The count is already 3, so the timer stops at once, without waiting for another tick, and the
  // count is not cut down to the new limit.
  t.setRepeatCount(2);
  EXPECT_FALSE(t.running());
  EXPECT_EQ(t.currentCount(), 3);
}

TEST(TimerTest, ATickListenerMayStopOrDropItsTimer) {
  HeadlessRuntime rt;
  auto t = std::make_shared<Timer>(10);
  int ticks = 0;
  t->addEventListener(Timer::TIMER, Listener::of([&](const Event&) {
                        ++ticks;
                        // The listener holds the pointer by reference, so this clears the test's
                        // own and only owner while the timer is still sending its event.
                        t.reset();  // the last owner goes away inside the tick
                      }));
  t->start();
  rt.advance(100);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(rt.scheduler().size(), 0u) << "the dropped timer left nothing scheduled";
}

TEST(TimerTest, OnALateLoopTicksKeepTheirRhythmAndMissedOnesAreSkipped) {
  // A loop on a clock that jumps as a busy real machine's does.
  auto owned = std::make_unique<VirtualClock>();
  // The reference is taken before the move, after which the pointer is null.
  VirtualClock& clock = *owned;
  Runtime rt(std::move(owned), 0);
  Timer t(40);
  TimerLog log(t);
  t.start();
  // The tick due at 40 runs at 45 and the next stays due at 80. The one due at 120 runs at 300,
  // more than a period late, so the next is due at 340 and the turn at 339 ticks nothing.
  for (double now : {45.0, 80.0, 300.0, 339.0, 340.0}) {
    clock.set(now);
    rt.loop().iterate(now);
  }
  EXPECT_EQ(log.ticks, (std::vector<double>{45, 80, 300, 340}))
      << "late by 5: the next is still at 80; late by 180: one tick, then a full period";
}

TEST(TimerTest, RefusesDelaysThatAreNotFiniteMilliseconds) {
  // NaN compares false with everything and infinity is not below zero, so a check for negative
  // values alone would let both through.
  for (double bad :
       {-1.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    EXPECT_THROW(Timer{bad}, Error) << bad;
    Timer t(10);
    EXPECT_THROW(t.setDelay(bad), Error) << bad;
    EXPECT_EQ(t.delay(), 10) << "a refused delay changes nothing";
  }
}

TEST(TimerTest, AZeroDelayStillLetsTimeMoveOn) {
  HeadlessRuntime rt;
  Timer t(0);
  t.start();
  rt.advance(10);
  // A period of 0 would make the timer due again at the instant it has just run. With 1 ms as the
  // shortest, the ticks fall at 1, 2 and so on to 10.
  EXPECT_EQ(t.currentCount(), 10) << "ticks at the shortest period, 1 ms";
}

}  // namespace
}  // namespace zz
