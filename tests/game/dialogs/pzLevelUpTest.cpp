// SPDX-License-Identifier: GPL-3.0-or-later
// The level-up dialog: the round's bonuses and grade, and the ways it closes.

#include <gtest/gtest.h>

#include "game/dialogs/DialogFixture.hpp"
#include "game/dialogs/pzLevelUp.hpp"
#include "game/hud/pzScore.hpp"

namespace zz::test {
namespace {

// Shows the level-up dialog over a live classic round and checks its bonuses, its grade and its
// fades on virtual time. The constructor starts the round before it makes the dialog, and a
// listener counts the selections the dialog reports. `show` and `hide` start fades that need time
// to pass, while `active` drops as soon as hiding starts and `inside` stays true until the fade is
// over.
class LevelUpTest : public DialogFixture {
 protected:
  LevelUpTest() {
    withSounds();
    pzRound& round = playRound(pzMode::Classic);
    round.reset();
    goLive();
    manager->make(manager->levelUp);
    manager->levelUp->addEventListener(pz::LEVEL_UP_SELECTION,
                                       Listener::of([this](const Event&) { ++selections; }));
  }
  pzLevelUp& dialog() { return *manager->levelUp; }
  int selections = 0;
};

TEST_F(LevelUpTest, ShowsTheRoundsBonusesAndGradeAndAddsThemToTheScore) {
  pzRound& round = *manager->round;
  frames(100);
  // Read after the frames have run and before `show`, so the difference checked below is the
  // bonuses alone.
  const int scoreBefore = round.score->val;
  dialog().show();
  EXPECT_TRUE(dialog().active);
  EXPECT_DOUBLE_EQ(dialog().mc->alpha(), 0);
  EXPECT_EQ(textOf(*dialog().mc, "timeBonus"), "0") << "the bonuses count up from 0";
  platform.advance(400);
  // Sampled at 400 ms, in the middle of the count, so it must lie strictly between 0 and the final
  // figure read at 800 ms.
  const int halfway = std::stoi(textOf(*dialog().mc, "timeBonus"));
  platform.advance(400);
  const int timeBonus = std::stoi(textOf(*dialog().mc, "timeBonus"));
  const int styleBonus = std::stoi(textOf(*dialog().mc, "styleBonus"));
  EXPECT_GT(timeBonus + styleBonus, 0);
  EXPECT_LT(halfway, timeBonus);
  EXPECT_GT(halfway, 0);
  EXPECT_EQ(round.score->val, scoreBefore + timeBonus + styleBonus) << "both bonuses are scored";
  const auto grade = std::dynamic_pointer_cast<MovieClip>(dialog().mc->getChildByName("grade"));
  // The grade clip has one frame for each grade, and the grade's number is the frame number.
  EXPECT_EQ(grade->currentFrame(), round.getLevelGrade());
  EXPECT_DOUBLE_EQ(dialog().mc->alpha(), 1) << "faded in";
  EXPECT_DOUBLE_EQ(dialog().mc->x(), (pz::WIDTH - dialog().mc->width()) / 2) << "centred";
}

TEST_F(LevelUpTest, NextClicksAndLeavesTheHidingToTheFlow) {
  dialog().show();
  tapButton(dialog(), "_next");
  EXPECT_EQ(selections, 1);
  EXPECT_EQ(clicks(), 1u);
  EXPECT_TRUE(dialog().inside) << "still shown until the flow hides it";
  dialog().hide();
  EXPECT_FALSE(dialog().active);
  tapButton(dialog(), "_next");
  EXPECT_EQ(selections, 1) << "the button is off once hiding starts";
  platform.advance(500);
  EXPECT_FALSE(dialog().inside);
  dialog().hide();
  EXPECT_FALSE(dialog().inside) << "hiding a hidden dialog does nothing";
}

TEST_F(LevelUpTest, ShowingAgainDuringTheFadeOutKeepsTheDialog) {
  dialog().show();
  dialog().hide();
  platform.advance(200);
  dialog().show();
  // Runs well past the moment the interrupted fade-out would have ended, so a leftover ending that
  // still removed the dialog would show here.
  platform.advance(600);
  EXPECT_TRUE(dialog().inside);
  EXPECT_DOUBLE_EQ(dialog().mc->alpha(), 1);
}

}  // namespace
}  // namespace zz::test
