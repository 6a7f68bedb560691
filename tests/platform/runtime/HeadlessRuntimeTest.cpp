// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/runtime/DelayedCall.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "platform/runtime/VirtualClock.hpp"

namespace zz {
namespace {

// Checks how HeadlessRuntime moves virtual time: advance and runUntil step from one due callback
// to the next, so each callback reads its own due time from getTimer. getTimer, random and
// DelayedCall take no runtime argument and work on the newest live one, so a runtime has to exist
// before they are used. With time driven by hand and chance drawn from a seed, a run can be
// repeated exactly.
TEST(HeadlessRuntimeTest, TimeStartsAtZeroAndMovesOnlyWhenDriven) {
  HeadlessRuntime rt;
  EXPECT_EQ(getTimer(), 0);
  EXPECT_EQ(rt.clock().wallTime(), VirtualClock::DEFAULT_WALL_BASE);
  rt.advance(1234.5);
  EXPECT_EQ(getTimer(), 1234.5);
  EXPECT_EQ(rt.clock().wallTime(), VirtualClock::DEFAULT_WALL_BASE + 1234.5);
  rt.advance(-5);
  EXPECT_EQ(getTimer(), 1234.5) << "time never goes back";
}

TEST(HeadlessRuntimeTest, EachCallbackRunsAtItsOwnDueTime) {
  HeadlessRuntime rt;
  std::vector<double> seen;
  // Scheduled out of order on purpose, so the sorted result shows that due time decides.
  for (double s : {0.25, 0.05, 0.7}) DelayedCall::after(s, [&] { seen.push_back(getTimer()); });
  rt.advance(1000);
  EXPECT_EQ(seen, (std::vector<double>{50, 250, 700}));
}

TEST(HeadlessRuntimeTest, RunUntilStopsRightAfterTheCallbackThatMadeItTrue) {
  HeadlessRuntime rt;
  int calls = 0;
  // Due at 1000, 2000 and so on up to 5000. The third run makes the condition true, so the clock
  // stops at 3000 with two calls still pending.
  for (int i = 1; i <= 5; ++i) DelayedCall::after(i, [&] { ++calls; });
  EXPECT_TRUE(rt.runUntil([&] { return calls == 3; }, 60000));
  EXPECT_EQ(getTimer(), 3000);
  EXPECT_EQ(calls, 3);
  // The condition is tested before any step; otherwise the fourth call would run and make it
  // false.
  EXPECT_TRUE(rt.runUntil([&] { return calls == 3; }, 60000)) << "already true: nothing runs";
  EXPECT_EQ(calls, 3);
}

TEST(HeadlessRuntimeTest, RunUntilGivesUpAfterItsVirtualTime) {
  HeadlessRuntime rt;
  bool ran = false;
  DelayedCall::after(10, [&] { ran = true; });
  EXPECT_FALSE(rt.runUntil([&] { return ran; }, 2000));
  EXPECT_EQ(getTimer(), 2000);
  // The limit counts from the present time, so this may run from 2000 to 4000. No callback falls
  // due in that stretch, so time itself has to move and the condition be tested without one.
  EXPECT_TRUE(rt.runUntil([&] { return getTimer() >= 2500; }, 2000))
      << "a condition on time itself";
}

TEST(HeadlessRuntimeTest, PostedCallsRunAtTheNextStep) {
  HeadlessRuntime rt;
  std::vector<double> seen;
  DelayedCall::after(0.1, [&] { rt.loop().post([&] { seen.push_back(getTimer()); }); });
  rt.advance(1000);
  // The value 100, not 1000, shows that advance runs posted calls before it moves on.
  EXPECT_EQ(seen, std::vector<double>{100});
}

TEST(HeadlessRuntimeTest, TheNewestRuntimeIsCurrentUntilItEnds) {
  // Holds only while no other runtime is alive in the process.
  EXPECT_FALSE(Runtime::exists());
  EXPECT_THROW(Runtime::current(), std::logic_error);
  HeadlessRuntime outer(1);
  outer.advance(10);
  {
    HeadlessRuntime inner(2);
    EXPECT_EQ(&Runtime::current(), &inner);
    EXPECT_EQ(getTimer(), 0);
  }
  EXPECT_EQ(&Runtime::current(), &outer);
  EXPECT_EQ(getTimer(), 10);
}

TEST(HeadlessRuntimeTest, TheSameSeedGivesTheSameRun) {
  // Two runs of a little game of chance: each delayed call draws the delay of the next.
  auto play = [](std::uint64_t seed) {
    HeadlessRuntime rt(seed);
    std::vector<double> times;
    std::function<void()> step = [&] {
      times.push_back(getTimer());
      // Twenty entries need 19 delays, each under one second, so the 60 virtual seconds below are
      // always enough.
      if (times.size() < 20) DelayedCall::after(random().next(), step);
    };
    step();
    rt.advance(60000);
    return times;
  };
  EXPECT_EQ(play(9), play(9));
  EXPECT_NE(play(9), play(10));
}

}  // namespace
}  // namespace zz
