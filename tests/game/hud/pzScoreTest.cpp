// SPDX-License-Identifier: GPL-3.0-or-later
// The score: counting toward the total, the bonus multipliers, the new-best burst, and the
// background moved on by points outside classic.

#include <gtest/gtest.h>

#include <vector>

#include "game/bonus/pzBonuses.hpp"
#include "game/hud/pzNewHighscore.hpp"
#include "game/hud/pzScore.hpp"
#include "platform/display/TextField.hpp"
#include "support/game/GameFixture.hpp"

namespace zz::test {
namespace {

// Drives the score of a round through frames and compares what is stored with what is shown.
// addPoints() changes val at once, while showVal follows frame by frame, so tests on the display
// run some frames before they look. A round must exist before score() is used, and reset() puts
// the score at its start before points are added.
class ScoreTest : public GameFixture {
 protected:
  pzScore& score() { return *manager->round->score; }
  // The numbers the display shows on the next `n` frames.
  std::vector<int> shown(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
      frames(1);
      out.push_back(score().showVal);
    }
    return out;
  }
};

// The gap of 100 is covered in steps of 20, a fifth of it, and the sixth frame shows that the
// display stops at the target. A gap of only 3 is closed in a single frame.
TEST_F(ScoreTest, TheDisplayCountsTowardTheScore) {
  playRound(pzMode::Classic);
  score().reset();
  EXPECT_EQ(score().addPoints(100), 100);
  EXPECT_EQ(shown(6), (std::vector<int>{20, 40, 60, 80, 100, 100})) << "about five frames";
  auto label = std::dynamic_pointer_cast<TextField>(score().mc->getChildByName("score"));
  auto shadow = std::dynamic_pointer_cast<TextField>(score().mc->getChildByName("score2"));
  EXPECT_EQ(label->text(), "100");
  EXPECT_EQ(shadow->text(), "100") << "both layers show the same number";
  score().addPoints(3);
  EXPECT_EQ(shown(1), (std::vector<int>{103})) << "small changes take one frame";
}

TEST_F(ScoreTest, TheScoreNeverFallsBelowZero) {
  playRound(pzMode::Classic);
  score().reset();
  score().addPoints(10);
  // Lets the display reach 10 first, so that the way down starts from a known number.
  frames(5);
  // The return value is the full -25 although val can only drop from 10 to 0. The display steps by
  // 2, a fifth of the 10 points really lost, and not by 5.
  EXPECT_EQ(score().addPoints(-25), -25);
  EXPECT_EQ(score().val, 0);
  EXPECT_EQ(shown(6), (std::vector<int>{8, 6, 4, 2, 0, 0}));
}

// Both bonuses together make a gain eight times as large, so 50 becomes 400, and addPoints()
// returns the multiplied amount. A loss stays as it is, which leaves 400 - 50 = 350.
TEST_F(ScoreTest, ChaosAndMushroomMultiplyGainsOnly) {
  playRound(pzMode::Classic);
  manager->make(manager->bonuses);
  manager->state().bonus.inChaos = true;
  manager->state().bonus.inMushroom = true;
  score().reset();
  EXPECT_EQ(score().addPoints(50), 400);
  EXPECT_EQ(score().addPoints(-50), -50);
  EXPECT_EQ(score().val, 350);
}

TEST_F(ScoreTest, PassingTheStoredBestBurstsOnce) {
  // Stored before the round is made, so that its score can find the best of 500. The steps then
  // lead to 480, just below it, to 510, where the burst comes, and to 810, where it must not come
  // again.
  store.openDirect()->set("scoreclassic", std::int64_t{500});
  playRound(pzMode::Classic);
  withSounds();
  goLive();
  score().reset();
  EXPECT_FALSE(score().brokenHighscore);
  score().addPoints(480);
  frames(10);
  EXPECT_EQ(plays("highscore.mp3"), 0u);
  score().addPoints(30);
  frames(8);
  EXPECT_TRUE(score().brokenHighscore);
  EXPECT_TRUE(score().newHighscore->inside) << "the burst shows";
  EXPECT_EQ(plays("highscore.mp3"), 1u);
  score().addPoints(300);
  frames(60);
  EXPECT_EQ(plays("highscore.mp3"), 1u) << "once a game";
  EXPECT_FALSE(score().newHighscore->inside) << "the burst goes on its DONE";
}

TEST_F(ScoreTest, WithNoStoredBestEveryScoreIsANewBestWithoutABurst) {
  playRound(pzMode::Classic);
  goLive();
  score().reset();
  // brokenHighscore is already set at the start when there is nothing to beat. It also means that
  // the burst is used up, so even 1000 points show none.
  EXPECT_TRUE(score().brokenHighscore);
  score().addPoints(1000);
  frames(10);
  EXPECT_FALSE(score().newHighscore->inside);
}

// One mode with the totals to reach in order, each with the background frame expected there.
struct ByPoints {
  const char* mode;
  std::vector<std::pair<int, int>> pointsToFrame;  // shown score, background frame
};

// ScoreTest already brings in the test base class, so only the parameter interface is added.
// TestWithParam would bring in that base a second time.
class BackgroundByPointsTest : public ScoreTest, public ::testing::WithParamInterface<ByPoints> {};

TEST_P(BackgroundByPointsTest, PointsMoveTheBackgroundOn) {
  playRound(GetParam().mode);
  manager->makeBackgrounds();
  goLive();
  score().reset();
  ASSERT_TRUE(score().changesBackground);
  for (const auto& [points, frame] : GetParam().pointsToFrame) {
    // The table holds totals and not gains, so the difference is added: from 24 to 25 that is 1
    // point. The 30 frames let the display arrive, since the background follows the shown score.
    score().addPoints(points - score().val);
    frames(30);
    EXPECT_EQ(manager->state().bgFrame, frame) << points << " points";
  }
}

// The frame starts at 2 and moves on by one for each 25 points, so 350 points give 2 + 14 = 16,
// the last one. At 375 baby starts again at 2, while time stays at 16.
INSTANTIATE_TEST_SUITE_P(
    Modes, BackgroundByPointsTest,
    ::testing::Values(ByPoints{"baby", {{24, 2}, {25, 3}, {350, 16}, {375, 2}, {400, 3}}},
                      ByPoints{"time", {{25, 3}, {350, 16}, {375, 16}, {500, 16}}}),
    [](const auto& info) { return std::string(info.param.mode); });

}  // namespace
}  // namespace zz::test
