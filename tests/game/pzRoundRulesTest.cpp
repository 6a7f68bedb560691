// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/ParamsFixtures.hpp"
#include "game/pzRoundRules.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {
namespace {

class pzRoundRulesTest : public ::testing::Test {
 protected:
  // The shipped table is parsed once for the whole suite and shared by its tests. It is owned
  // through a raw pointer, which TearDownTestSuite deletes.
  static void SetUpTestSuite() { _shipped = new pzParamsFile(test::shippedParams()); }
  static void TearDownTestSuite() { delete _shipped; }

  // The result tells whether the round's own data was used; false means the fallback values are in
  // place. nowMs is the moment from which the round's time is measured.
  bool setUp(pzMode mode, int round, double nowMs = 0) {
    return rules.setUp(*_shipped, mode, round, nowMs);
  }
  void liveFrames(int count, bool frozen = false) {
    for (int i = 0; i < count; ++i) rules.liveFrame(frozen);
  }

  static pzParamsFile* _shipped;
  // Each test gets its own rules object, but repeated setUp calls within one test share it, so
  // values can carry over from one round to the next.
  pzRoundRules rules;
};
pzParamsFile* pzRoundRulesTest::_shipped = nullptr;

// The same values are expected however the data went missing: a round below 1, an empty table, an
// absent mode or an unusable round.
void expectFallbackValues(const pzRoundRules& r) {
  EXPECT_EQ(r.foodCount, 3);
  EXPECT_EQ(r.foodLife, 25);
  EXPECT_EQ(r.meter_pointsForFood, 10);
  EXPECT_EQ(r.meter_errorPrice, 10);
  EXPECT_EQ(r.game_pointsForFood, 100);
  EXPECT_EQ(r.game_errorPrice, 100);
  EXPECT_EQ(r.game_pointsForSwipe, 50);
  EXPECT_EQ(r.framesForTimeTick, 25);
  EXPECT_EQ(r.driftFactor, 1);
  EXPECT_EQ(r.swapProb, 0);
  EXPECT_EQ(r.goodProb, 0.2);
  // In a normal round this value is the sum of the right-food and dummy shares. Here 0.35 is
  // already the threshold, and goodProb is not added to it.
  EXPECT_EQ(r.dummyProb, 0.35) << "the fallback thresholds are used as they stand";
  EXPECT_EQ(r.bonusProbReal, 0);
  EXPECT_TRUE(r.bonusOptions.empty());
  EXPECT_EQ(r.bonusTime, 5);
  EXPECT_EQ(r.changeColorProb, 0);
  EXPECT_EQ(r.bubbleType, 1);
  EXPECT_EQ(r.estimatedTime, 5);
}

TEST_F(pzRoundRulesTest, MissingDataTakesTheFallbackValuesWithTheTrace) {
  struct Case {
    pzMode mode;
    int round;
    const char* traced;
  };
  // A negative round is traced as round 0, so the number is raised to 0 before the message is
  // built.
  const Case cases[] = {{pzMode::Classic, 0, "Can't find Data for round 0 on mode classic"},
                        {pzMode::Classic, -4, "Can't find Data for round 0 on mode classic"}};
  for (const Case& c : cases) {
    TraceCapture log;
    EXPECT_FALSE(setUp(c.mode, c.round)) << c.traced;
    // Comparing the whole list also proves that the message appears exactly once for each setUp.
    EXPECT_EQ(log.lines(), std::vector<std::string>{c.traced});
    expectFallbackValues(rules);
  }
  // A file that never arrived, or was not XML, is an empty table: every round falls back.
  TraceCapture log;
  EXPECT_FALSE(rules.setUp(pzParamsFile{}, pzMode::Classic, 1, 0));
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Can't find Data for round 1 on mode classic"});
  expectFallbackValues(rules);
  // On a normal classic round with bonuses, this many frames would raise the share by 0.0005 each,
  // so a growth that slipped through would be plain to see.
  liveFrames(1000);
  EXPECT_EQ(rules.bonusProbReal, 0) << "no bonuses on the fallback values";

  // A file without the mode played.
  const pzParamsFile classicOnly =
      pzParamsFile::parse(test::dataXml(test::modeXml("classic", test::roundXml())));
  TraceCapture other;
  EXPECT_FALSE(rules.setUp(classicOnly, pzMode::Baby, 3, 0));
  EXPECT_EQ(other.lines(), std::vector<std::string>{"Can't find Data for round 3 on mode baby"});
  expectFallbackValues(rules);
}

TEST_F(pzRoundRulesTest, AnUnusableRoundPlaysOnTheFallbackValues) {
  // The file is parsed inside a lambda so that the complaint about the bad round lands in its own
  // capture. The log opened afterwards then holds only what setUp traces.
  const pzParamsFile file = [] {
    TraceCapture quiet;
    return pzParamsFile::parse(test::dataXml(
        test::modeXml("classic", test::roundXml() + test::roundXml({{"goodProb", "lots"}}))));
  }();
  TraceCapture log;
  EXPECT_TRUE(rules.setUp(file, pzMode::Classic, 1, 0));
  for (int round : {2, 3}) {  // round 3 is past the last, which is the unusable round 2
    EXPECT_FALSE(rules.setUp(file, pzMode::Classic, round, 0));
    expectFallbackValues(rules);
  }
  // The trace names the round that was asked for. Round 3 reuses the last entry yet is still
  // reported as 3, and the good round 1 adds no line.
  EXPECT_EQ(log.lines(), (std::vector<std::string>{"Can't find Data for round 2 on mode classic",
                                                   "Can't find Data for round 3 on mode classic"}));
}

TEST_F(pzRoundRulesTest, ClassicBonusShareGrowsFromNoneOverTwoHundredLiveFrames) {
  // Round 2 has shares of 0.1 for right food, dummies and bonuses. The thresholds are cumulative,
  // so a bonus share of nothing means bonusProbReal equals dummyProb, 0.2.
  ASSERT_TRUE(setUp(pzMode::Classic, 2));
  EXPECT_DOUBLE_EQ(rules.goodProb, 0.1);
  EXPECT_DOUBLE_EQ(rules.dummyProb, 0.2) << "cumulative: right food, then dummies";
  EXPECT_DOUBLE_EQ(rules.bonusProbReal, 0.2) << "no bonus share at the round's start";
  EXPECT_EQ(rules.comboPointsFactor, 3);
  liveFrames(100, /*frozen=*/true);
  // Each frame adds 0.1 / 200 = 0.0005, so 100 frames add 0.05. The tolerance absorbs the rounding
  // that builds up over that many additions.
  EXPECT_NEAR(rules.bonusProbReal, 0.25, 1e-9) << "the share grows on frozen frames too";
  liveFrames(100);
  EXPECT_NEAR(rules.bonusProbReal, 0.3, 1e-9) << "the configured 0.1 after 200 frames";
  // From 0.3 it takes about 1200 frames to reach 0.9, so 2000 leave plenty to show that growth has
  // stopped.
  liveFrames(2000);
  EXPECT_GE(rules.bonusProbReal, 0.9);
  // The last step may carry the value just past 0.9, so the upper bound allows one step of 0.0005
  // and a little rounding.
  EXPECT_LT(rules.bonusProbReal, 0.9 + 0.1 / 200 + 1e-9) << "growth stops at 0.9";

  ASSERT_TRUE(setUp(pzMode::Classic, 1));
  liveFrames(1000);
  EXPECT_DOUBLE_EQ(rules.bonusProbReal, rules.dummyProb) << "round 1 never throws a bonus";
}

TEST_F(pzRoundRulesTest, RoundsPastTheLastPlayLikeTheLastAndBonusOptionsCarryOver) {
  // Classic has 15 rounds, so 16 reads the last one, and its bonus options differ from those of
  // the round set up next.
  ASSERT_TRUE(setUp(pzMode::Classic, 16));
  EXPECT_EQ(rules.game_pointsForFood, 600);
  EXPECT_EQ(rules.meter_errorPrice, 25);
  EXPECT_EQ(rules.framesForTimeTick, 6);
  EXPECT_EQ(rules.bonusOptions, (std::vector<std::string>{"1", "2", "4", "5", "6", "7", "8"}));

  // Round 1 has no bonus share, so it keeps the previous round's bonus options and time.
  ASSERT_TRUE(setUp(pzMode::Classic, 2));
  // Round 1 has to follow round 2 directly for this check: the options seen below are those of
  // round 2, not the longer list left by round 16.
  ASSERT_TRUE(setUp(pzMode::Classic, 1));
  EXPECT_EQ(rules.bonusOptions, (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(rules.bonusTime, 5);
  EXPECT_EQ(rules.meter_pointsForFood, 20);
  EXPECT_EQ(rules.game_pointsForFood, 20);
}

TEST_F(pzRoundRulesTest, TimeModeAdjustsEveryHundredTwentyCountedFrames) {
  ASSERT_TRUE(setUp(pzMode::Time, 1));
  EXPECT_DOUBLE_EQ(rules.bonusProbReal, 0.05 + 0.2 + 0.12) << "the full share from the start";
  EXPECT_EQ(rules.comboPointsFactor, 1);
  // A freeze holds the age still: frozen frames never reach a step, nor repeat one.
  int due = 0;
  // liveFrame returns whether an adjustment is due, and adding the bool counts how often that
  // happened. Frozen frames come first to show that they don't use up any of the 120.
  for (int frame = 0; frame < 10; ++frame) due += rules.liveFrame(/*frozen=*/true);
  for (int frame = 1; frame <= 119; ++frame) due += rules.liveFrame(false);
  EXPECT_EQ(due, 0);
  EXPECT_TRUE(rules.liveFrame(false)) << "the 120th counted frame";
  // The count now rests exactly on a multiple of 120. Frozen frames must not report that same step
  // again.
  for (int frame = 0; frame < 50; ++frame) due += rules.liveFrame(/*frozen=*/true);
  EXPECT_EQ(due, 0);
  EXPECT_DOUBLE_EQ(rules.bonusProbReal, 0.05 + 0.2 + 0.12) << "no growth outside classic";

  rules.rightCount = 3;
  TraceCapture log;
  // The first success is already a big change. The values start from the shipped round: food 1 to
  // 2, drift 0 to 1, life 14 to 13 and bonus time 7 to 6.5.
  EXPECT_EQ(rules.adjustDifficulty(), pzRoundRules::Change::Big);
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Right,Swipe,Error,Miss: 3,0,0,0 => Big Change"});
  EXPECT_EQ(rules.foodCount, 2);
  EXPECT_EQ(rules.driftFactor, 1) << "food landing from now on drifts";
  EXPECT_EQ(rules.foodLife, 13);
  EXPECT_DOUBLE_EQ(rules.changeColorProb, 0.0009);
  EXPECT_DOUBLE_EQ(rules.swapProb, 0.0007);
  EXPECT_EQ(rules.bonusTime, 6.5);
}

TEST_F(pzRoundRulesTest, AdjustmentsAreBigEveryThirdSuccessAndStayWithinBounds) {
  ASSERT_TRUE(setUp(pzMode::Baby, 1));
  struct Window {
    int right, swipe, error, miss;
    pzRoundRules::Change expected;
  };
  using C = pzRoundRules::Change;
  // In these windows a change comes when right moves plus swipes, less errors and misses, reach 3:
  // 2 + 2 - 1 gives one, 3 - 1 does not. The successes run Big, Small, Small, Big, and a window
  // without a change does not move that cycle on.
  const Window windows[] = {{2, 0, 0, 0, C::None},  {2, 2, 1, 0, C::Big},  {5, 0, 1, 1, C::Small},
                            {0, 3, 0, 0, C::Small}, {3, 0, 0, 1, C::None}, {9, 0, 0, 0, C::Big}};
  for (const Window& w : windows) {
    rules.rightCount = w.right;
    rules.swipeCount = w.swipe;
    rules.errorCount = w.error;
    rules.missCount = w.miss;
    EXPECT_EQ(rules.adjustDifficulty(), w.expected)
        << w.right << "," << w.swipe << "," << w.error << "," << w.miss;
    rules.resetStatistics(0);
  }
  // Food starts at 1 and only the two big changes raised it; the small ones left it alone.
  EXPECT_EQ(rules.foodCount, 3);
  // Sixty more successes include 20 big changes, far more than food needs to go from 3 to its cap
  // of 7. The checks below therefore read the bounds themselves.
  for (int i = 0; i < 60; ++i) {
    rules.rightCount = 3;
    rules.adjustDifficulty();
  }
  EXPECT_EQ(rules.foodCount, 7);
  EXPECT_EQ(rules.driftFactor, 10);
  EXPECT_EQ(rules.foodLife, 3);
  EXPECT_EQ(rules.bonusTime, 2.5);
}

TEST_F(pzRoundRulesTest, FallbackKeepsTheModesAdjustmentPeriodAndComboFactor) {
  ASSERT_TRUE(setUp(pzMode::Time, 1));
  // The failed setUp still takes on the mode, and only the round's numbers are replaced. The combo
  // factor stays 1, where classic would have 3.
  EXPECT_FALSE(setUp(pzMode::Time, 0));
  EXPECT_EQ(rules.comboPointsFactor, 1);
  int due = 0;
  for (int frame = 1; frame <= 120; ++frame) due += rules.liveFrame(false);
  EXPECT_EQ(due, 1) << "still every 120 frames";
}

TEST_F(pzRoundRulesTest, TimeBonusFromTheMeasuredTime) {
  struct Case {
    double elapsedMs, pausedMs;
    int totalTime, bonus, grade;
  };
  // Round 1: 20 points per food, 10 seconds expected, no errors.
  const Case cases[] = {
      {10000, 0, 10, 1000, 3},    {14000, 0, 14, 600, 2}, {20000, 0, 20, 0, 2},
      {40000, 0, 40, 0, 2},       {9400, 0, 9, 1100, 3},  {9500, 0, 10, 1000, 3},
      {10000, 4000, 10, 1000, 3},  // pauses are left out
      {10490, 0, 10, 1000, 3},    {10510, 0, 11, 900, 2},
  };
  for (const Case& c : cases) {
    // Starting the round at 5000 instead of zero shows that elapsed time is measured from the
    // round's start and not from the clock's origin.
    ASSERT_TRUE(setUp(pzMode::Classic, 1, 5000));
    rules.pause(6000);
    rules.resume(6000 + c.pausedMs);
    // The paused time is added to the end moment, so the expected result is the same as without a
    // pause. In the paused row, 19000 - 5000 - 4000 leaves 10000 ms.
    EXPECT_EQ(rules.timeBonus(5000 + c.elapsedMs + c.pausedMs), c.bonus) << c.elapsedMs;
    EXPECT_EQ(rules.totalTime, c.totalTime) << c.elapsedMs;
    // levelGrade takes no time of its own and relies on the total that timeBonus has just stored,
    // so the order of these calls matters.
    EXPECT_EQ(rules.levelGrade(), c.grade) << c.elapsedMs;
  }
  ASSERT_TRUE(setUp(pzMode::Classic, 2));  // 30 points, 20 s expected: 30 * (50 - 5 * 3)
  EXPECT_EQ(rules.timeBonus(23000), 1050);
  EXPECT_EQ(rules.timeBonus(23400), 1050);
  ASSERT_TRUE(setUp(pzMode::Classic, 3));  // 50 points, 25 s expected: 50 * (50 - 5 * 1)
  EXPECT_EQ(rules.timeBonus(26000), 2250);
}

TEST_F(pzRoundRulesTest, StyleBonusAndGradeFromTheCounters) {
  ASSERT_TRUE(setUp(pzMode::Classic, 1));
  struct Case {
    int doubleClicks, combos, swipes, errors, style, grade;
  };
  // The style sum is divided by one more than the errors and then cut down to whole tens. With
  // nothing else counted, 80 / 3 gives 20 for two errors and 80 / 4 gives 20 for three. The grade
  // drops at the third error, not before.
  const Case cases[] = {
      {0, 0, 0, 0, 80, 3},  {0, 0, 0, 2, 20, 3},  // 80 / 3 = 26.7 before the tens
      {1, 1, 1, 0, 400, 3}, {0, 0, 0, 3, 20, 2}, {2, 0, 5, 4, 160, 2},
  };
  // This stores a time of 10 s, just within round 1's limit, so the grades in the loop vary only
  // with the errors.
  rules.timeBonus(10000);
  for (const Case& c : cases) {
    rules.doubleClickCount = c.doubleClicks;
    rules.comboCount = c.combos;
    rules.swipeCount = c.swipes;
    rules.errorCount = c.errors;
    EXPECT_EQ(rules.styleBonus(), c.style) << c.doubleClicks << c.combos << c.swipes << c.errors;
    EXPECT_EQ(rules.levelGrade(), c.grade) << c.errors;
  }
  rules.errorCount = 0;
  // At 20 s the time point is gone. The grade starts at 1 and gains one for good time and one for
  // fewer than three errors, so these two checks give 2 and then 1.
  rules.timeBonus(20001);
  EXPECT_EQ(rules.levelGrade(), 2) << "late: no time point";
  rules.errorCount = 3;
  EXPECT_EQ(rules.levelGrade(), 1);
}

TEST(pzRoundRulesBackground, LevelBackgroundsCycleFromRoundOne) {
  // Fifteen level backgrounds sit on frames 2 to 16. Round 45 is the end of the third cycle and
  // shows frame 16, while rounds below 1 are treated like round 1.
  const std::pair<int, int> cases[] = {{1, 2},  {2, 3},   {15, 16}, {16, 2},
                                       {31, 2}, {45, 16}, {0, 2},   {-7, 2}};
  for (auto [round, frame] : cases)
    EXPECT_EQ(pzRoundRules::backgroundFrame(round), frame) << "round " << round;
}

TEST_F(pzRoundRulesTest, CombosNeedTwoMovesWithinThreeHundredMilliseconds) {
  EXPECT_FALSE(rules.comboMove(100)) << "the first move has none before it";
  EXPECT_TRUE(rules.comboMove(399));
  EXPECT_FALSE(rules.comboMove(699)) << "exactly 300 ms is too slow";
  // This is 1 ms after the move at 699, so a move that was too slow for a combo still becomes the
  // one the next is measured from.
  EXPECT_TRUE(rules.comboMove(700));
}

TEST_F(pzRoundRulesTest, PausesCountOnlyFromAPauseToItsResume) {
  ASSERT_TRUE(setUp(pzMode::Classic, 1, 0));
  rules.resume(5000);  // no pause to end
  rules.pause(1000);
  rules.pause(2000);  // already paused: the first start counts
  // The pause runs from 1000 to 4000, which leaves 10 s of the 13. Counting from the second pause
  // call would have left 11.
  rules.resume(4000);
  rules.calcTime(13000);
  EXPECT_EQ(rules.totalTime, 10);
  // Had the earlier 3 s of pause survived, the result below would be 2 instead of 5.
  ASSERT_TRUE(setUp(pzMode::Classic, 1, 20000));
  rules.calcTime(25000);
  EXPECT_EQ(rules.totalTime, 5) << "a new round starts its pause time again";
}

TEST_F(pzRoundRulesTest, APauseLeftWithoutResumeEndsWithTheRound) {
  // Quitting from the pause screen never resumes; the next game's pauses count from their own
  // start, not from the abandoned one.
  ASSERT_TRUE(setUp(pzMode::Classic, 1, 0));
  rules.pause(1000);
  ASSERT_TRUE(setUp(pzMode::Classic, 1, 60000));
  rules.pause(70000);
  rules.resume(72000);
  rules.calcTime(80000);
  // 80 s less the start at 60 s and the 2 s pause. If the abandoned pause had still been open, its
  // start at 1 s would have swallowed the whole round.
  EXPECT_EQ(rules.totalTime, 18);
}

}  // namespace
}  // namespace zz
