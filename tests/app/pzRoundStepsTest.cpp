// SPDX-License-Identifier: GPL-3.0-or-later
// The round's delayed steps: they count only unheld time, keep their order, and a cancel
// drops them and ends the hold.

#include <gtest/gtest.h>

#include <string>

#include "app/pzRoundSteps.hpp"
#include "platform/headless/HeadlessPlatform.hpp"

namespace zz {
namespace {

// Delays are in seconds and the clock moves in milliseconds. At the hold, 300 ms in, a has 700 ms
// left and b 100 ms, and both remainders must outlast the 5000 ms.
TEST(pzRoundSteps, StepsCountOnlyTimeThatIsNotHeld) {
  HeadlessPlatform platform;
  pzRoundSteps steps;
  std::string ran;
  steps.after(1, [&] { ran += "a"; });
  steps.after(0.4, [&] { ran += "b"; });
  platform.advance(300);
  steps.hold();
  steps.hold();  // twice holds once
  platform.advance(5000);
  EXPECT_EQ(ran, "") << "nothing runs while held";
  steps.after(0, [&] { ran += "c"; });
  // One release has to undo both holds; if holds were counted, c would still be blocked here.
  steps.release();
  platform.advance(0);
  EXPECT_EQ(ran, "c") << "a step made while held runs on the release";
  platform.advance(99);
  EXPECT_EQ(ran, "c") << "0.1 s of b's delay was left";
  platform.advance(1);
  EXPECT_EQ(ran, "cb");
  // Of a's 700 ms, 100 have passed since the release, so 599 more stop 1 ms short.
  platform.advance(599);
  EXPECT_EQ(ran, "cb");
  platform.advance(1);
  EXPECT_EQ(ran, "cba") << "a: 0.3 s before the hold and 0.7 s after it";
  EXPECT_EQ(steps.waiting(), 0u);
}

TEST(pzRoundSteps, ACancelDropsTheStepsAndEndsTheHold) {
  HeadlessPlatform platform;
  pzRoundSteps steps;
  int ran = 0;
  steps.after(0.5, [&] { ++ran; });
  steps.hold();
  // No release follows, so the next step can run only if the cancel itself lifts the hold.
  steps.cancel();
  EXPECT_EQ(steps.waiting(), 0u);
  steps.after(0.5, [&] { ran += 10; });
  platform.advance(500);
  EXPECT_EQ(ran, 10) << "the dropped step never runs, the new one runs unheld";
  steps.after(0.5, [&] { ran += 100; });
  platform.advance(100);
  steps.cancel();
  platform.advance(1000);
  EXPECT_EQ(ran, 10) << "a cancel drops armed steps too";
}

}  // namespace
}  // namespace zz
