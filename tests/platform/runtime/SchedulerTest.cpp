// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/runtime/Scheduler.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {
namespace {

// Checks Scheduler, which keeps callbacks by due time and is driven here with plain numbers
// instead of a clock. at returns an id that cancel and pending take; runDue(t) runs what is due up
// to and including t and returns how many callbacks it ran. Callbacks may schedule and cancel
// others while runDue is working, so several tests change the queue from inside a callback.
TEST(SchedulerTest, RunsInTimeOrderAndTiesInTheOrderScheduled) {
  Scheduler s;
  std::string order;
  s.at(20, [&] { order += 'c'; });
  s.at(10, [&] { order += 'a'; });
  s.at(20, [&] { order += 'd'; });
  s.at(10, [&] { order += 'b'; });
  s.at(30, [&] { order += 'x'; });
  EXPECT_EQ(s.runDue(20), 4u);
  EXPECT_EQ(order, "abcd");
  EXPECT_EQ(s.nextDue(), 30.0) << "what is not due yet stays";
}

TEST(SchedulerTest, CancelledCallbacksNeverRun) {
  Scheduler s;
  std::string order;
  // The id is known only after the second at, so the first callback captures the variable and
  // reads it when it runs.
  ScheduleId second = 0;
  s.at(10, [&] {
    order += 'a';
    EXPECT_TRUE(s.cancel(second)) << "a callback of the same instant may cancel another";
  });
  second = s.at(10, [&] { order += 'b'; });
  const ScheduleId later = s.at(50, [&] { order += 'c'; });
  EXPECT_TRUE(s.cancel(later));
  EXPECT_FALSE(s.cancel(later)) << "cancelling twice does nothing";
  // 0 names no callback, so an id that was never assigned can be cancelled without effect.
  EXPECT_FALSE(s.cancel(0));
  s.runDue(100);
  EXPECT_EQ(order, "a");
  EXPECT_EQ(s.size(), 0u);
  EXPECT_FALSE(s.nextDue());
}

TEST(SchedulerTest, CallbacksScheduledForNowRunInTheSamePass) {
  Scheduler s;
  std::vector<double> ran;
  s.at(10, [&] {
    ran.push_back(10);
    s.at(10, [&] { ran.push_back(10.5); });
    s.at(11, [&] { ran.push_back(11); });
  });
  // Counts the callback added during the pass, which is also due at 10; its 10.5 is only a label.
  // The one for 11 stays behind.
  EXPECT_EQ(s.runDue(10), 2u);
  EXPECT_EQ(ran, (std::vector<double>{10, 10.5}));
}

TEST(SchedulerTest, ACallbackIsNoLongerPendingWhileItRuns) {
  Scheduler s;
  ScheduleId id = 0;
  bool pendingInside = true;
  id = s.at(1, [&] { pendingInside = s.pending(id); });
  EXPECT_TRUE(s.pending(id));
  s.runDue(1);
  EXPECT_FALSE(pendingInside);
  EXPECT_FALSE(s.pending(id));
}

TEST(SchedulerTest, AThrowingCallbackIsLoggedAndTheNextOneRuns) {
  TraceCapture log;
  Scheduler s;
  bool ranAfter = false;
  s.at(1, [] { throw std::runtime_error("boom"); });
  s.at(1, [&] { ranAfter = true; });
  // A callback that throws still counts as run.
  EXPECT_EQ(s.runDue(1), 2u);
  EXPECT_TRUE(ranAfter);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("boom"), std::string::npos) << log.lines()[0];
}

TEST(SchedulerTest, ManyCancellationsKeepOnlyWhatIsPending) {
  Scheduler s;
  int ran = 0;
  // A timer restarted every frame far ahead of its due time: the cancelled waits must not
  // pile up, and the live ones must keep their order.
  for (int i = 0; i < 10000; ++i) s.cancel(s.at(1e9 + i, [&] { ++ran; }));
  s.at(5, [&] { ran += 100; });
  // Only the live callback is counted, not the 10000 cancelled ones.
  EXPECT_EQ(s.size(), 1u);
  EXPECT_EQ(s.nextDue(), 5.0);
  // Later than all the cancelled due times, so any survivor would push ran above 100.
  s.runDue(2e9);
  EXPECT_EQ(ran, 100);
}

TEST(SchedulerTest, ACallbackThatRanOrWasCancelledIsReleasedAndItsPlaceServesTheNext) {
  Scheduler s;
  // Both callbacks copy this pointer, so its use count shows whether the scheduler still holds
  // them: 3 while both wait, 1 once both are released.
  auto held = std::make_shared<int>(0);
  const ScheduleId ran = s.at(10, [held] { ++*held; });
  const ScheduleId cancelled = s.at(20, [held] { *held += 100; });
  s.runDue(10);
  EXPECT_TRUE(s.cancel(cancelled));
  EXPECT_EQ(held.use_count(), 1) << "nothing kept holds what the callbacks captured";

  // The next calls reuse the places of those two: each runs its own body, under a new id.
  std::string order;
  const ScheduleId first = s.at(30, [&] { order += 'a'; });
  const ScheduleId second = s.at(30, [&] { order += 'b'; });
  EXPECT_NE(first, ran);
  EXPECT_NE(second, cancelled);
  EXPECT_FALSE(s.pending(ran));
  EXPECT_FALSE(s.cancel(cancelled)) << "an old id names none of the new calls";
  s.runDue(30);
  EXPECT_EQ(order, "ab");
  // The 1 comes from the callback that ran; the cancelled one would have added 100.
  EXPECT_EQ(*held, 1);
}

}  // namespace
}  // namespace zz
