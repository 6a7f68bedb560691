// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/DelayedCall.hpp"
#include "platform/runtime/Loop.hpp"
#include "platform/runtime/RealRuntime.hpp"

namespace zz {
namespace {

// Checks Loop, which runs calls posted to it, also from other threads, together with the callbacks
// a Scheduler holds by due time. Hooks bracket an iteration, with collect first and render last,
// and a third hook signals each post so that a waiting backend can wake. Time is passed in as a
// number, so most tests need no clock; the last one takes it from RealRuntime. The loop refers to
// its scheduler, so the scheduler is declared first.
TEST(LoopTest, AnIterationCollectsRunsPostedThenDueThenRenders) {
  Scheduler scheduler;
  Loop loop(scheduler);
  std::string order;
  loop.setHooks({[&] { order += "collect,"; }, [&] { order += "render"; }, nullptr});
  scheduler.at(10, [&] { order += "due,"; });
  scheduler.at(11, [&] { order += "late,"; });
  loop.post([&] { order += "posted,"; });
  loop.iterate(10);
  EXPECT_EQ(order, "collect,posted,due,render");
}

TEST(LoopTest, TellsHowLongTheBackendMayWait) {
  Scheduler scheduler;
  Loop loop(scheduler);
  EXPECT_FALSE(loop.msUntilNextDue(0)) << "nothing scheduled: wait for input";
  scheduler.at(40, [] {});
  // 40 - 15 = 25 ms to wait. At 55 the difference is negative and comes back as 0, while no value
  // at all means there is nothing to wait for.
  EXPECT_EQ(loop.msUntilNextDue(15), 25.0);
  EXPECT_EQ(loop.msUntilNextDue(55), 0.0) << "overdue";
  loop.post([] {});
  EXPECT_EQ(loop.msUntilNextDue(15), 0.0) << "posted work waits for nobody";
}

TEST(LoopTest, CallsPostedFromOtherThreadsAllArriveInOrderPerThread) {
  Scheduler scheduler;
  Loop loop(scheduler);
  // Atomic because the hook may be called on the posting threads.
  std::atomic<int> wakes = 0;
  loop.setHooks({nullptr, nullptr, [&] { ++wakes; }});
  constexpr int THREADS = 4, EACH = 2000;
  std::vector<std::vector<int>> seen(THREADS);
  std::vector<std::thread> threads;
  for (int t = 0; t < THREADS; ++t)
    threads.emplace_back([&, t] {
      // t and i are copied because they are gone or changed by the time the call runs. The calls
      // themselves run only in runPosted on the main thread, so the vectors need no lock.
      for (int i = 0; i < EACH; ++i) loop.post([&seen, t, i] { seen[t].push_back(i); });
    });
  // runPosted returns how many calls it ran, so this loop ends once all 4 * 2000 = 8000 have
  // arrived, while the threads may still be posting.
  std::size_t ran = 0;
  while (ran < THREADS * EACH) ran += loop.runPosted();
  for (auto& th : threads) th.join();
  EXPECT_EQ(wakes, THREADS * EACH);
  for (int t = 0; t < THREADS; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(EACH));
    for (int i = 0; i < EACH; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
}

TEST(LoopTest, APostedCallThatPostsAgainRunsNextRound) {
  Scheduler scheduler;
  Loop loop(scheduler);
  int runs = 0;
  loop.post([&] {
    ++runs;
    loop.post([&] { ++runs; });
  });
  // The inner post waits for the next round; otherwise a call that keeps posting itself would
  // never let runPosted return.
  EXPECT_EQ(loop.runPosted(), 1u);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(loop.runPosted(), 1u);
  EXPECT_EQ(runs, 2);
}

TEST(LoopTest, TheRealRuntimeRunsWhatIsDueOnItsClock) {
  RealRuntime rt(1);
  bool ran = false;
  DelayedCall::after(0, [&] { ran = true; });
  const double now = rt.clock().now();
  EXPECT_GE(now, 0);
  rt.loop().iterate(now);  // due at the time it was scheduled, which is not after now
  EXPECT_TRUE(ran);
  DelayedCall::after(3600, [] {});
  // The call is 3600000 ms away. The lower bound leaves 100 s of slack for the real time that
  // passes between scheduling and asking.
  EXPECT_GT(*rt.loop().msUntilNextDue(rt.clock().now()), 3500 * 1000.0);
}

}  // namespace
}  // namespace zz
