// SPDX-License-Identifier: GPL-3.0-or-later
// The meter: its results, the gauge's steps and glides, METER_END once the gauge arrives, the
// alarm, and the clock way of the other modes.

#include <gtest/gtest.h>

#include "support/game/GameFixture.hpp"

namespace zz::test {
namespace {

// Checks how the meter's value, its gauge and its result follow each other. addPercent() changes
// val and may set the result at once, while the gauge moves over later frames, and METER_END waits
// until it arrives. The gauge's frame is the percentage plus one, so 30 % is frame 31 and full is
// frame 101. Tests call countEnds() after playRound(), since it listens to the meter of the round
// just made.
class MeterTest : public GameFixture {
 protected:
  // Counts METER_END from the round's meter.
  void countEnds() {
    meter().addEventListener(pz::METER_END, Listener::of([this](const Event&) { ++ends; }));
  }
  int ends = 0;
};

TEST_F(MeterTest, ClassicRightFoodWinsAt99AndEndsWhenTheGaugeIsFull) {
  playRound(pzMode::Classic);
  goLive();
  countEnds();
  EXPECT_EQ(meter().current(), 31) << "a classic round starts at 30 %";
  meter().addPercent(70);
  EXPECT_EQ(meter().result, "win") << "99 % and more count as full";
  EXPECT_EQ(meter().val, 100);
  EXPECT_FALSE(manager->state().ready) << "the result ends the live round at once";
  // The gauge has to go from frame 31 to 101, which is 70 steps. After 69 it is one short, so the
  // event must come on the very next frame.
  frames(69);
  EXPECT_EQ(ends, 0) << "the gauge is still rising one percent a frame";
  frames(1);
  EXPECT_EQ(meter().current(), 101);
  EXPECT_EQ(ends, 1) << "METER_END when the gauge reaches the top";
  frames(30);
  EXPECT_EQ(ends, 1) << "one METER_END a round";
}

TEST_F(MeterTest, ClassicTimeDrainsTheMeterToALoss) {
  pzRound& round = playRound(pzMode::Classic);
  goLive(3);  // 25 frames a tick
  ASSERT_EQ(round.framesForTimeTick, 25);
  countEnds();
  // Each tick takes 1 %, so 28 ticks bring the 30 % of the start down to 2 %. One more tick would
  // leave 1 %, which is taken as empty, so val goes straight to 0.
  frames(25 * 28);
  EXPECT_EQ(meter().val, 2);
  EXPECT_EQ(meter().result, "none");
  frames(25);
  EXPECT_EQ(meter().result, "lose") << "1 % already counts as empty";
  EXPECT_EQ(meter().val, 0);
  EXPECT_EQ(ends, 0) << "the gauge still has to step down to frame 1";
  frames(2);
  EXPECT_EQ(meter().current(), 1);
  EXPECT_EQ(ends, 1);
}

TEST_F(MeterTest, APromotionGlidesToTheTopIn35Frames) {
  playRound(pzMode::Classic);
  goLive();
  countEnds();
  meter().addPercent(20);  // 50 %
  // The way from frame 31 to 51 takes 20 frames; the rest is slack, so that the glide starts from
  // a gauge at rest.
  frames(25);
  ASSERT_EQ(meter().current(), 51);
  // Set before addPercent(), which works out the step of the glide. The distance is 101 - 51 = 50
  // frames, shared over 35 steps of about 1.43, so after 34 steps the gauge is near 99.6.
  meter().jumpFix = true;
  meter().addPercent(100);
  EXPECT_NEAR(meter().jump, 50.0 / 35, 1e-12);
  frames(34);
  EXPECT_LT(meter().current(), 101);
  EXPECT_EQ(ends, 0);
  frames(2);  // the 35th step, or a 36th when rounding leaves it a hair short
  EXPECT_EQ(meter().current(), 101) << "the glide never steps past the top";
  EXPECT_EQ(ends, 1);
}

TEST_F(MeterTest, TheAlarmSoundsOnlyLowInThePointsWayWhilePlayIsLive) {
  playRound(pzMode::Classic);
  withSounds();
  goLive();
  // An active sound alone could be a different one, and plays() counts past plays as well, so both
  // are asked. For the same reason the end of the alarm is checked by its stop time below.
  auto alarming = [this] { return !device->active().empty() && plays("alarm.mp3") > 0; };
  meter().addPercent(-10);  // 20 %: frame 21
  frames(12);
  EXPECT_FALSE(alarming()) << "frame 21 is above the alarm";
  meter().addPercent(-1);  // frame 20
  frames(2);
  EXPECT_TRUE(alarming()) << "at frame 20 the alarm sounds";
  manager->state().ready = false;
  frames(1);
  EXPECT_TRUE(device->playsOf("alarm.mp3").back()->stoppedMs.has_value()) << "off once play stops";
}

TEST_F(MeterTest, TheClockWayFillsWithTimeAndNeverLoses) {
  pzRound& round = playRound(pzMode::Time);
  goLive();
  countEnds();
  EXPECT_EQ(meter().current(), 1) << "the clock starts empty";
  EXPECT_FALSE(meter().pointsMode);
  round.error();
  frames(1);
  EXPECT_EQ(meter().result, "none") << "an error never loses outside classic";
  frames(round.framesForTimeTick * 10);
  EXPECT_EQ(meter().val, 10) << "one percent a tick";
  // Takes the 10 % gained so far below zero. In classic this would be a loss, but here there is no
  // result and no METER_END, though the gauge does arrive at frame 1.
  meter().addPercent(-50);
  frames(60);
  EXPECT_EQ(meter().result, "none");
  EXPECT_EQ(meter().current(), 1) << "below 0 the gauge rests at frame 1";
  EXPECT_EQ(ends, 0);
}

// Five ticks' worth of frames pass with no change to val, so in baby time cannot fill the meter
// and end the round.
TEST_F(MeterTest, TheBabyGaugeIsInvisibleAndDoesNotTick) {
  pzRound& round = playRound(pzMode::Baby);
  round.reset();
  goLive();
  frames(round.framesForTimeTick * 5);
  EXPECT_FALSE(meter().mc->visible());
  EXPECT_EQ(meter().val, 0);
}

TEST_F(MeterTest, QuitStopsTheGaugeAndEndsAtOnce) {
  playRound(pzMode::Classic);
  goLive();
  countEnds();
  meter().addPercent(40);
  frames(10);
  const double where = meter().current();
  // The gauge is on its way to frame 71 here. Quitting does not wait for it: the event comes at
  // once, and the later frames neither move the gauge nor send a second one.
  meter().quit();
  EXPECT_EQ(meter().result, "quit");
  EXPECT_EQ(ends, 1);
  frames(20);
  EXPECT_EQ(meter().current(), where) << "the gauge freezes where it was";
  EXPECT_EQ(ends, 1);
}

TEST_F(MeterTest, ThePulseQuickensAndDeepensAsTheMeterFalls) {
  playRound(pzMode::Classic);
  pzRound& round = *manager->round;
  round.reset();  // shows the meter: the pulse runs while shown
  goLive();
  auto* gauge = meter().mc->getChildByName("sub").get();
  meter().addPercent(-20);  // 10 %
  // Starts the dip from full brightness, whatever a pulse already running had left. The check
  // comes exactly at the end of the half-cycle, where the gauge is darkest: 10 / 130 + 0.2 is
  // about 0.277.
  gauge->setAlpha(1);
  meter().fader();
  platform.advance(300);  // the half-cycle at 10 % lasts 0.3 s
  EXPECT_NEAR(gauge->alpha(), 10 / 130.0 + 0.2, 0.01)
      << "at 10 % the gauge dips to about 0.28 in 0.3 s";
}

}  // namespace
}  // namespace zz::test
