// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/DelayedCall.hpp"
#include "platform/runtime/FrameTicker.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "platform/runtime/Timer.hpp"
#include "platform/runtime/VirtualClock.hpp"

namespace zz {
namespace {

// Drives FrameTicker with virtual time and checks that its frames fall on multiples of 40 ms
// counted from time zero, not from the moment it was started. HeadlessRuntime steps to each due
// time, so no frame is late there; one test drives a plain Runtime by hand to make the loop late.
// The last test runs the ticker beside a Timer and a chain of delayed calls to show that none of
// them drifts.
TEST(FrameTickerTest, Gives25FramesPerSecondOnThe40MsBoundaries) {
  HeadlessRuntime rt;
  FrameTicker ticker;
  std::vector<double> at;
  ticker.addEventListener(FrameTicker::TICK,
                          Listener::of([&](const Event&) { at.push_back(getTimer()); }));
  rt.advance(13);
  ticker.start();  // not aligned: the first frame waits for the boundary at 40
  // Ends exactly at 1000, whose frame is included: 1000 / 40 = 25.
  rt.advance(1000 - 13);
  EXPECT_EQ(ticker.frameCount(), 25u);
  ASSERT_EQ(at.size(), 25u);
  for (std::size_t i = 0; i < at.size(); ++i) EXPECT_EQ(at[i], 40.0 * (i + 1));
  rt.advance(1000);
  EXPECT_EQ(ticker.frameCount(), 50u);
}

TEST(FrameTickerTest, StopsAndStartsOnTheSameBoundaries) {
  HeadlessRuntime rt;
  FrameTicker ticker;
  ticker.start();
  ticker.start();  // a second start changes nothing
  // Frames at 40 and 80 are the two counted; those at 120, 160 and 200 fall in the stopped
  // stretch.
  rt.advance(100);
  ticker.stop();
  EXPECT_FALSE(ticker.running());
  rt.advance(100);
  EXPECT_EQ(ticker.frameCount(), 2u);
  ticker.start();  // at 200, itself a boundary: the next frame is the one at 240
  rt.advance(40);
  EXPECT_EQ(ticker.frameCount(), 3u);
}

TEST(FrameTickerTest, ALateLoopSkipsTheFramesItMissed) {
  auto owned = std::make_unique<VirtualClock>();
  // Taken before the move: the runtime gets the pointer, but the clock object stays where it is.
  VirtualClock& clock = *owned;
  Runtime rt(std::move(owned), 0);
  FrameTicker ticker;
  ticker.start();
  clock.set(130);
  // A single iteration at 130 finds 40, 80 and 120 already past. It gives one frame and schedules
  // the next for the first multiple of 40 after 130.
  rt.loop().iterate(130);
  EXPECT_EQ(ticker.frameCount(), 1u) << "one frame, not a burst of three";
  EXPECT_EQ(rt.scheduler().nextDue(), 160.0) << "back on the boundaries";
}

TEST(FrameTickerTest, AnHourOfVirtualTimeKeepsEveryCount) {
  HeadlessRuntime rt;
  FrameTicker ticker;
  Timer tick(1000);
  int delayed = 0;
  // Captures itself by reference to schedule its next run. At 300 ms a step, 3600000 / 300 = 12000
  // runs, the last due at the very end, so any drift to later would lose it.
  std::function<void()> again = [&] {
    ++delayed;
    DelayedCall::after(0.3, again);
  };
  DelayedCall::after(0.3, again);
  ticker.start();
  tick.start();
  constexpr double HOUR_MS = 3600.0 * 1000;
  rt.advance(HOUR_MS);
  EXPECT_EQ(ticker.frameCount(), 90000u) << "25 frames a second for 3600 s";
  EXPECT_EQ(tick.currentCount(), 3600);
  EXPECT_EQ(delayed, 12000);
  EXPECT_EQ(getTimer(), HOUR_MS);
}

}  // namespace
}  // namespace zz
