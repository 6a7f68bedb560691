// SPDX-License-Identifier: GPL-3.0-or-later
// The round on the shipped parameters: set-up and backgrounds, scoring moves, combos, the
// growing bonus share, pause accounting, and a parameters file missing or broken.

#include <gtest/gtest.h>

#include <string>

#include "game/hud/pzScore.hpp"
#include "game/hud/pzTextPopup.hpp"
#include "platform/display/TextField.hpp"
#include "platform/runtime/Trace.hpp"
#include "support/TempPackageFolder.hpp"
#include "support/game/GameFixture.hpp"

namespace zz::test {
namespace {

using RoundTest = GameFixture;

TEST_F(RoundTest, RoundsPastTheLastRepeatItWithTheBackgroundsCycling) {
  pzRound& round = playRound(pzMode::Classic);
  round.setRound(15);
  EXPECT_EQ(manager->state().bgFrame, 16);
  // The value is copied because the next setRound writes into the same round object.
  const int food15 = round.game_pointsForFood;
  round.setRound(16);
  EXPECT_EQ(round.round(), 16);
  EXPECT_EQ(round.game_pointsForFood, food15) << "round 16 plays like round 15";
  EXPECT_EQ(manager->state().bgFrame, 2) << "and shows the first level background again";
}

TEST_F(RoundTest, ScoringMovesMoveMeterScoreAndCounters) {
  pzRound& round = playRound(pzMode::Classic);
  goLive(2);  // 7,30 for food; 5,15 for errors; 15 for a swipe
  struct Move {
    const char* name;
    // Pointers to members let one loop drive the four moves and read the matching counter for
    // each. The present has no counter checked, hence the null.
    int (pzRound::*move)();
    int points;
    int meterDelta;
    int pzRound::*counter;
  } moves[] = {
      {"right food", &pzRound::addFoodPoints, 30, 7, &pzRound::rightCount},
      {"error", &pzRound::error, -15, -5, &pzRound::errorCount},
      {"swipe", &pzRound::addSwipePoints, 15, 0, &pzRound::swipeCount},
      {"present", &pzRound::addBonusPoints, 150, 0, nullptr},
  };
  int score = 0;
  for (const auto& m : moves) {
    const int meterBefore = meter().val;
    const int points = (round.*m.move)();
    // The expected score is kept alongside with the same floor at zero. In this order it runs 30,
    // 15, 30, 180, so each row depends on those before it.
    score = std::max(0, score + points);
    EXPECT_EQ(points, m.points) << m.name;
    EXPECT_EQ(round.score->val, score) << m.name;
    EXPECT_EQ(meter().val, meterBefore + m.meterDelta) << m.name;
    if (m.counter) {
      // Each move is made once in a single round, so its counter must be exactly 1 whatever the
      // other moves did.
      EXPECT_EQ(round.*m.counter, 1) << m.name;
    }
  }
}

TEST_F(RoundTest, PromotionAndPoisonGlideTheMeterToItsEnds) {
  pzRound& round = playRound(pzMode::Classic);
  goLive();
  round.levelUpBonus();
  EXPECT_TRUE(meter().jumpFix);
  EXPECT_EQ(meter().result, "win");
  // A new round is started in between, so the win set by the promotion is not what the poison
  // check reads.
  goLive(2);
  round.poisonBonus();
  EXPECT_EQ(meter().result, "lose") << "in classic a poison loses the game";
}

TEST_F(RoundTest, AnErrorInBabyCostsNothing) {
  pzRound& round = playRound(pzMode::Baby);
  goLive();
  // The score is raised first because it can't fall below zero: a deduction from an empty score
  // would go unnoticed.
  round.score->addPoints(20);
  EXPECT_EQ(round.error(), 0);
  EXPECT_EQ(round.score->val, 20);
  EXPECT_EQ(meter().val, 0);
}

TEST_F(RoundTest, MovesWithin300MsMakeACombo) {
  pzRound& round = playRound(pzMode::Classic);
  goLive(2);
  round.addFoodPoints();
  // The combo check follows the scoring call, as each move here does, and compares the present
  // moment with the previous check.
  round.checkSpeedBonus();
  EXPECT_EQ(round.comboCount, 0) << "the first move of a round is no combo";
  platform.advance(299);
  round.addFoodPoints();
  round.checkSpeedBonus();
  EXPECT_EQ(round.comboCount, 1);
  // Two moves at 30 points and one combo of 90 make 150, so the combo adds to the second move's
  // points and doesn't replace them.
  EXPECT_EQ(round.score->val, 30 + 30 + 30 * 3) << "combo points are food points x 3 in classic";
  ASSERT_TRUE(round.comboPopup->inside) << "the popup shows while no tip is up";
  // The popup's text field sits inside a container of the same name, so the lookup takes two
  // steps.
  auto box = std::dynamic_pointer_cast<DisplayObjectContainer>(
      round.comboPopup->mc->getChildByName("bonus"));
  auto label = std::dynamic_pointer_cast<TextField>(box->getChildByName("bonus"));
  EXPECT_EQ(label->text(), "Combo: +90");
  EXPECT_EQ(label->textColor(), pzTextPopup::COMBO);
  // The popup's height is checked as a band of 30 units, not as one fixed position.
  EXPECT_GE(round.comboPopup->mc->y(), 535);
  EXPECT_LT(round.comboPopup->mc->y(), 565);
  platform.advance(300);
  round.checkSpeedBonus();
  EXPECT_EQ(round.comboCount, 1) << "300 ms later is too slow";
}

TEST_F(RoundTest, TheClassicBonusShareGrowsOverLiveFrames) {
  pzRound& round = playRound(pzMode::Classic);
  goLive(2);                          // good 0.1, dummy 0.1, bonus 0.1
  // The tick period is changed before the timer is reset, so that the long period applies to the
  // frames that follow.
  round.framesForTimeTick = 1000000;  // the meter must not drain to a loss meanwhile
  round.resetTimer();
  EXPECT_DOUBLE_EQ(round.bonusProbReal, 0.2) << "no bonuses at a round's start";
  frames(200);
  EXPECT_NEAR(round.bonusProbReal, 0.3, 1e-9) << "the configured share after 200 live frames";
  frames(2000);
  // One step of growth is 0.0005, so this tolerance allows the share to end a single step past
  // 0.9.
  EXPECT_NEAR(round.bonusProbReal, 0.9, 0.0006) << "growth stops at 0.9";
}

TEST_F(RoundTest, PausedTimeIsLeftOutOfTheRoundsTime) {
  pzRound& round = playRound(pzMode::Classic);
  goLive();
  // Four seconds before the pause and one after it make the 5 s expected below; the minute in
  // between is dropped.
  platform.advance(4000);
  round.pause();
  platform.advance(60000);
  round.resume();
  platform.advance(1000);
  // calcTime has to run before totalTime is read, since it is what brings the total up to date.
  round.calcTime();
  EXPECT_EQ(round.totalTime, 5);
  EXPECT_EQ(round.getTimeBonus(), 1500) << "round 1 passed in 5 s, 5 s early: 20 x (50 + 25)";
}

TEST_F(RoundTest, ThePauseStopsTheTickTimer) {
  pzRound& round = playRound(pzMode::Classic);
  goLive();
  // The pause goes through the manager here, as opposed to the round's own pause used in the test
  // above, and must still reach the round's timer.
  manager->pauseGame();
  EXPECT_FALSE(round.timerRunning());
  // This is far longer than one tick of round 1, which comes at 40 frames, so a timer left running
  // would have lowered the meter from 30.
  platform.advance(20000);
  EXPECT_EQ(meter().val, 30) << "no tick while paused";
  manager->resumeGame();
  EXPECT_TRUE(round.timerRunning());
}

struct BrokenParams {
  const char* name;
  const char* text;  // null: no file at all
};

class RoundFallbackTest : public GameFixture, public ::testing::WithParamInterface<BrokenParams> {};

TEST_P(RoundFallbackTest, ABrokenParametersFileLeavesTheGamePlayable) {
  TempPackageFolder package;
  // For the null case nothing is written, which leaves the package folder without a parameters
  // file.
  if (GetParam().text != nullptr) package.write("pzParams.xml", GetParam().text);
  TraceCapture traces;
  // The mode is chosen before the round is made, and the folder and the capture are already in
  // place by then, so the load meets the broken file and its messages are kept.
  manager->state().mode = pzMode::Classic;
  manager->make(manager->round);
  // One turn of the loop lets the load finish before setRound asks for data.
  platform.advance(0);
  pzRound& round = *manager->round;
  round.setRound(1);
  EXPECT_EQ(round.foodCount, 3);
  EXPECT_EQ(round.game_pointsForFood, 100);
  // The non-numeric file gives 40 here, but one bad attribute discards its whole round, so the
  // fallback 25 is expected in that case too.
  EXPECT_EQ(round.framesForTimeTick, 25);
  EXPECT_EQ(round.bubbleType, 1);
  // The lines are searched, not compared as a whole, because the file's own error may be traced as
  // well and differs between the cases.
  bool traced = false;
  for (const auto& line : traces.lines())
    traced |= line == "Can't find Data for round 1 on mode classic";
  EXPECT_TRUE(traced);
  goLive(1);
  round.addFoodPoints();
  // The meter starts at 30 and the fallback price for food adds 10.
  EXPECT_EQ(meter().val, 40) << "fallback prices still score";
}

// The three files fail at different stages: not found, not XML, and well-formed XML with an
// unusable round. The names become part of the test names, which allow only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, RoundFallbackTest,
    ::testing::Values(BrokenParams{"missing", nullptr}, BrokenParams{"notXml", "this is not <xml"},
                      BrokenParams{"nonNumeric",
                                   "<data><mode name=\"classic\"><round foodCount=\"many\" "
                                   "bubbleType=\"1\" framesForTimeTick=\"40\"/></mode></data>"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zz::test
