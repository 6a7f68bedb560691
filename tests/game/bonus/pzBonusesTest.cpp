// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/bonus/pzBonuses.hpp"
#include "game/food/pzFood.hpp"
#include "game/round/pzMeter.hpp"
#include "game/zib/pzBubble.hpp"
#include "support/game/PlayFixture.hpp"

namespace zz {
namespace {

// Checks how long the timed bonus states last, which of them end one another, and what they do to
// the meter, the round clock and the request bubble. Each test begins in a live red round with a
// bonus time of 3 and 25 frames to a tick, starts states by direct calls and reads their flags.
// Stepping update() alone counts a state's frames exactly; frames() is used where the bubble has
// to move as well.
class pzBonusesTest : public test::PlayFixture {
 protected:
  void SetUp() override {
    makeZibs();
    manager->make(manager->food);
    manager->make(manager->bubble);
    manager->state().myColor = "red";
    round().bonusTime = 3;
    round().framesForTimeTick = 25;
    manager->state().ready = true;
    round().meter->reset();  // 30 %: the round's ticks must not end it
    round().resetTimer();
  }
  pzBonuses& bonuses() { return *manager->bonuses; }
  pzRound& round() { return *manager->round; }
  // Frames of the bonuses alone until `on` goes off; the number of frames it lasted.
  int lasts(const bool& on) {
    // `on` is a reference to the live flag, so the loop sees update() clear it. The cap of 1000
    // turns a state that never ends into a failed comparison instead of a hang.
    int n = 0;
    while (on && n < 1000) {
      bonuses().update();
      ++n;
    }
    return n;
  }
};

// Each state runs out before the next begins, so none of them is cut short by another. The limit
// is 3 × 25 = 75 frames, and a state goes off on the first frame above it, the 76th.
TEST_F(pzBonusesTest, EveryTimedStateLastsItsLimitAndOneFrameMore) {
  struct Case {
    const char* what;
    void (pzBonuses::*start)();
    bool pzBonusFlags::*on;
  };
  for (const Case& c : {Case{"freeze", &pzBonuses::startFreeze, &pzBonusFlags::inFreeze},
                        Case{"mono", &pzBonuses::startMono, &pzBonusFlags::inMono},
                        Case{"rainbow", &pzBonuses::startRainbow, &pzBonusFlags::inRainbow},
                        Case{"chaos", &pzBonuses::startChaos, &pzBonusFlags::inChaos},
                        Case{"mushroom", &pzBonuses::startMushroom, &pzBonusFlags::inMushroom},
                        Case{"birthday", &pzBonuses::startBirthday, &pzBonusFlags::inBirthday}}) {
    (bonuses().*c.start)();
    EXPECT_TRUE(bonuses().flags().*c.on) << c.what;
    EXPECT_EQ(lasts(bonuses().flags().*c.on), 76) << c.what << ": int(3 × 25) + 1 frames";
  }
}

TEST_F(pzBonusesTest, EatingTheSameBonusAgainStartsItsTimeAgain) {
  bonuses().startChaos();
  // 50 of the 76 frames are used up here; without a fresh start only 26 would be left.
  for (int i = 0; i < 50; ++i) bonuses().update();
  bonuses().startChaos();
  EXPECT_EQ(lasts(bonuses().flags().inChaos), 76);
}

TEST_F(pzBonusesTest, AFreezeHoldsTheMeterAndTheRoundClockUntilChaosEndsIt) {
  bonuses().startFreeze();
  EXPECT_TRUE(round().meter->frozen());
  EXPECT_FALSE(round().timerRunning());

  bonuses().startChaos();
  EXPECT_FALSE(bonuses().flags().inFreeze) << "chaos ends a freeze at once";
  EXPECT_TRUE(bonuses().flags().inChaos);
  EXPECT_FALSE(round().meter->frozen());
  EXPECT_TRUE(round().timerRunning());

  bonuses().startFreeze();
  EXPECT_FALSE(bonuses().flags().inChaos) << "a freeze ends chaos";
  bonuses().startMushroom();
  EXPECT_FALSE(bonuses().flags().inFreeze) << "the mushroom ends a freeze";
  bonuses().startFreeze();
  EXPECT_FALSE(bonuses().flags().inMushroom) << "a freeze ends the mushroom";
}

TEST_F(pzBonusesTest, MonoEndsARainbowAndTheRequestIsShownAndAnnouncedAgain) {
  manager->bubble->show();
  bonuses().startRainbow();
  EXPECT_EQ(manager->bubble->scaleY(), 0) << "the bubble springs open for the rainbow";
  // Long enough for the spring to finish, yet well inside the rainbow's 75 frames, so it is
  // startMono that ends the rainbow below.
  frames(25);
  EXPECT_DOUBLE_EQ(manager->bubble->scaleY(), 1);

  bonuses().startMono();
  EXPECT_FALSE(bonuses().flags().inRainbow);
  EXPECT_TRUE(bonuses().flags().inMono);
  EXPECT_EQ(manager->bubble->scaleY(), 0) << "and again for the request";
  EXPECT_EQ(manager->state().prevColor, "rainbow")
      << "food fitting the rainbow is still right a moment";

  bonuses().startBirthday();
  EXPECT_FALSE(bonuses().flags().inMono) << "birthday ends mono";
  bonuses().startMono();
  EXPECT_FALSE(bonuses().flags().inBirthday) << "mono ends birthday";
  bonuses().startRainbow();
  EXPECT_FALSE(bonuses().flags().inMono) << "rainbow ends mono";
}

// Freeze and mono are not started: a freeze would end chaos and the mushroom, and mono would end
// the rainbow and birthday.
TEST_F(pzBonusesTest, TheEndOfARoundEndsEveryStateWithoutAnAnnouncement) {
  bonuses().startRainbow();
  bonuses().startChaos();
  bonuses().startMushroom();
  bonuses().startBirthday();
  frames(25);
  manager->state().ready = false;  // the manager ends the live round first
  // Set to full height by hand, so that a 0 after the reset could only come from a new spring.
  manager->bubble->setScaleY(1);
  bonuses().reset();
  for (bool on :
       {bonuses().flags().inFreeze, bonuses().flags().inMono, bonuses().flags().inRainbow,
        bonuses().flags().inChaos, bonuses().flags().inMushroom, bonuses().flags().inBirthday})
    EXPECT_FALSE(on);
  EXPECT_EQ(manager->bubble->scaleY(), 1) << "no spring outside a live round";
  EXPECT_EQ(manager->state().prevColor, "rainbow");
}

// The limit is worked out again on each update, not fixed at the start: 30 frames are within 3 ×
// 25 = 75, but the next one counts 31 against 1 × 25.
TEST_F(pzBonusesTest, TheLimitFollowsABonusTimeThatShrinksDuringPlay) {
  bonuses().startMono();
  for (int i = 0; i < 30; ++i) bonuses().update();
  round().bonusTime = 1;
  bonuses().update();
  EXPECT_FALSE(bonuses().flags().inMono) << "31 frames are above the new limit of 25";
}

}  // namespace
}  // namespace zz
