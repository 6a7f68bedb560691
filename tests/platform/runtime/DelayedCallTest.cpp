// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/runtime/DelayedCall.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"

namespace zz {
namespace {

// Schedules calls with DelayedCall::after and moves virtual time by hand to see when, whether and
// in what order they run. The delay is in seconds while advance and getTimer use milliseconds, so
// 0.4 falls due at 400. No runtime is passed to after, so each test makes its HeadlessRuntime
// first.
TEST(DelayedCallTest, RunsOnceAfterItsSeconds) {
  HeadlessRuntime rt;
  std::vector<double> at;
  const DelayedCall call = DelayedCall::after(0.4, [&] { at.push_back(getTimer()); });
  rt.advance(399);
  EXPECT_TRUE(at.empty());
  EXPECT_TRUE(call.pending());
  rt.advance(10000);
  EXPECT_EQ(at, std::vector<double>{400});
  EXPECT_FALSE(call.pending());
}

TEST(DelayedCallTest, ACancelledCallNeverRuns) {
  HeadlessRuntime rt;
  bool ran = false;
  DelayedCall call = DelayedCall::after(1, [&] { ran = true; });
  DelayedCall copy = call;
  rt.advance(500);
  copy.cancel();
  EXPECT_FALSE(call.pending()) << "copies name the same call";
  rt.advance(10000);
  EXPECT_FALSE(ran);
  call.cancel();  // harmless a second time
}

TEST(DelayedCallTest, ACallCancelledByAnotherOfTheSameInstantDoesNotRun) {
  HeadlessRuntime rt;
  bool ran = false;
  // Declared empty so the first call can capture it by reference; it is assigned before time
  // moves. Calls of one instant run in the order scheduled, so the cancel comes first.
  DelayedCall second;
  DelayedCall::after(1, [&] { second.cancel(); });
  second = DelayedCall::after(1, [&] { ran = true; });
  rt.advance(1000);
  EXPECT_FALSE(ran);
}

TEST(DelayedCallTest, DroppingTheHandleKeepsTheCall) {
  HeadlessRuntime rt;
  bool ran = false;
  {
    DelayedCall::after(0.1, [&] { ran = true; });
  }
  rt.advance(100);
  EXPECT_TRUE(ran);
}

TEST(DelayedCallTest, BadDelaysRunAsSoonAsPossibleAfterWhatIsDue) {
  HeadlessRuntime rt;
  rt.advance(50);
  std::vector<int> order;
  DelayedCall::after(0, [&] { order.push_back(1); });
  DelayedCall::after(-3, [&] { order.push_back(2); });
  // NaN compares false with every number, so a plain "less than zero" test would not catch it.
  DelayedCall::after(std::numeric_limits<double>::quiet_NaN(), [&] { order.push_back(3); });
  // Runs what is due at 50 without moving the clock.
  rt.advance(0);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(getTimer(), 50);
}

}  // namespace
}  // namespace zz
