// SPDX-License-Identifier: GPL-3.0-or-later
// The pause screen: scores and bests, the level box of classic, and what each button does.

#include <gtest/gtest.h>

#include "game/dialogs/DialogFixture.hpp"
#include "game/dialogs/pzLevelUp.hpp"
#include "game/dialogs/pzPause.hpp"
#include "game/hud/pzScore.hpp"
#include "game/hud/pzSidePanelGame.hpp"
#include "game/screens/pzInfo.hpp"
#include "game/screens/pzOptions.hpp"
#include "store/pzSO.hpp"

namespace zz::test {
namespace {

// Pauses live rounds through the manager and checks what the pause screen shows and what its
// buttons set in motion. `pausedWith` builds the round, sets its score and pauses, so each test
// starts with the dialog up. From there the buttons act on shared state: the manager's variables,
// the round's meter, the stored bests and the other dialogs.
class PauseTest : public DialogFixture {
 protected:
  PauseTest() { withSounds(); }
  // A live round of `mode` with `score` points, paused through the manager.
  pzPause& pausedWith(std::string_view mode, int score) {
    pzRound& round = playRound(mode);
    round.reset();
    manager->state().inGame = true;
    goLive();
    // The score is set after `reset`, so that the reset cannot undo it, and before the pause,
    // because pausing compares it with the stored best.
    round.score->val = score;
    manager->make(manager->pauser);
    manager->pauseGame();
    return *manager->pauser;
  }
};

TEST_F(PauseTest, ShowsTheModeWithScoresAndRaisesTheBest) {
  // A stored best of 300 lies below the 450 points of the round, so the pause has a record to
  // raise.
  pzSO::resetBestSO("scoreclassic", 300);
  pzPause& pause = pausedWith("classic", 450);
  EXPECT_TRUE(pause.inside);
  EXPECT_EQ(pause.mc->currentLabel(), "classic");
  EXPECT_EQ(textOf(*pause.mc, "lastScore"), "450");
  EXPECT_EQ(textOf(*pause.mc, "bestScore"), "450") << "pausing records the new best";
  EXPECT_EQ(pzSO::getBestFromSO("scoreclassic", 0), 450);
  EXPECT_EQ(textOf(*pause.mc, "lastLevel", "level"), "1");
  EXPECT_TRUE(pause.mc->getChildByName("level")->visible());

  pzSO::resetBestSO("scoreclassic", 0);
  pzSO::resetBestSO("levelclassic", 1);
  // The refresh shows what the store holds and does not weigh the round's score again: the best
  // reads 0 although 450 points are still on the round.
  pause.updateHighscores();
  EXPECT_EQ(textOf(*pause.mc, "bestScore"), "0");
  EXPECT_EQ(textOf(*pause.mc, "bestLevel", "level"), "1");
}

TEST_F(PauseTest, HidesTheLevelBoxOutsideClassic) {
  for (std::string_view mode : {"time", "baby"}) {
    pzPause& pause = pausedWith(mode, 10);
    EXPECT_EQ(pause.mc->currentLabel(), mode);
    EXPECT_FALSE(pause.mc->getChildByName("level")->visible()) << mode;
    pause.hide();
    // Ends this pause before the next mode's round is set up and paused.
    manager->resumeGame();
  }
}

TEST_F(PauseTest, ResumeClicksAndResumes) {
  pzPause& pause = pausedWith("classic", 0);
  tapButton(pause, "_resume");
  EXPECT_FALSE(pause.inside);
  EXPECT_FALSE(manager->state().inPause);
  EXPECT_EQ(clicks(), 1u);
  tapButton(pause, "_resume");
  EXPECT_EQ(clicks(), 1u) << "a hidden dialog takes no taps";
}

TEST_F(PauseTest, RetryAndMenuQuitTheRoundThroughTheMeter) {
  for (std::string name : {"_retry", "_menu"}) {
    pzPause& pause = pausedWith("classic", 0);
    int ends = 0;
    meter().addEventListener(pz::METER_END, Listener::of([&](const Event&) { ++ends; }));
    tapButton(pause, name);
    EXPECT_FALSE(pause.inside);
    // The button's own name is stored as the choice, so the flow can tell a retry from a return to
    // the menu after the same "quit" result.
    EXPECT_EQ(manager->vars()->get("menuOption").toString(), name);
    EXPECT_EQ(meter().result, "quit");
    EXPECT_EQ(ends, 1) << name;
    EXPECT_EQ(clicks(), 1u);
    platform.advance(1000);  // the click has played out
    // Empties the record of played sounds, so the next button is again expected to show exactly
    // one click.
    device->clear();
  }
}

TEST_F(PauseTest, MenuDuringLevelUpQuitsAndClosesTheDialog) {
  manager->make(manager->levelUp);
  // The dialog is up before the pause, so the round is between levels when the menu is chosen.
  // Quitting then goes through the dialog's selection event.
  manager->levelUp->show();
  pzPause& pause = pausedWith("classic", 0);
  int selections = 0;
  manager->levelUp->addEventListener(pz::LEVEL_UP_SELECTION,
                                     Listener::of([&](const Event&) { ++selections; }));
  tapButton(pause, "_menu");
  EXPECT_EQ(selections, 1);
  EXPECT_FALSE(manager->levelUp->active);
  // No virtual time has passed since the tap, so the dialog cannot have faded out as it does after
  // a plain `hide`.
  EXPECT_FALSE(manager->levelUp->inside) << "closed at once";
  EXPECT_TRUE(manager->vars()->get("stopGame").truthy());
  EXPECT_FALSE(manager->vars()->get("showGameOver").truthy()) << "no game-over after a quit";
}

TEST_F(PauseTest, HelpAndOptionsOpenTheirScreens) {
  pzPause& pause = pausedWith("classic", 0);
  manager->make(manager->info);
  manager->make(manager->options);
  tapButton(pause, "_help");
  EXPECT_TRUE(manager->info->inside);
  manager->info->hide();
  // Gives the help screen and the first click time to finish before the next button is tapped.
  platform.advance(1000);
  tapButton(pause, "_options");
  EXPECT_TRUE(manager->options->inside);
  EXPECT_EQ(clicks(), 2u);
}

}  // namespace
}  // namespace zz::test
