// SPDX-License-Identifier: GPL-3.0-or-later
// The game-over dialog: final and best scores, the badge, the level box, retry and menu.

#include <gtest/gtest.h>

#include "game/dialogs/DialogFixture.hpp"
#include "game/dialogs/pzGameOver.hpp"
#include "game/hud/pzScore.hpp"
#include "store/pzSO.hpp"

namespace zz::test {
namespace {

// Checks what the game-over dialog shows for a finished game and what its buttons report.
// endedWith prepares a round of the wanted mode with a given score and shows the dialog; the tests
// then read its texts and visible parts or tap a button. The listener copies the menu option at
// the moment the selection event arrives, so a dialog that sent the event before setting the
// option would leave a stale value in `selected`.
class GameOverTest : public DialogFixture {
 protected:
  GameOverTest() {
    withSounds();
    manager->make(manager->gameOver);
    manager->gameOver->addEventListener(pz::GAME_OVER_SELECTION, Listener::of([this](const Event&) {
                                          selected = manager->vars()->get("menuOption").toString();
                                        }));
  }
  // The dialog at the end of a game of `mode` that scored `score`, `broke` the best or not.
  pzGameOver& endedWith(std::string_view mode, int score, bool broke) {
    pzRound& round = playRound(mode);
    round.reset();
    round.score->val = score;
    round.score->brokenHighscore = broke;
    manager->gameOver->show();
    // Gives the dialog time to appear; the classic test expects it fully opaque by now.
    platform.advance(500);
    return *manager->gameOver;
  }
  std::string selected;
};

// The two bests go different ways: a score of 900 beats the stored 200 and shows as both, while
// level 1 stays below the stored 4.
TEST_F(GameOverTest, ClassicShowsScoresLevelsAndTheBadge) {
  pzSO::resetBestSO("scoreclassic", 200);
  pzSO::resetBestSO("levelclassic", 4);
  pzGameOver& dialog = endedWith("classic", 900, true);
  EXPECT_DOUBLE_EQ(dialog.mc->alpha(), 1);
  EXPECT_EQ(dialog.mc->currentLabel(), "classic");
  EXPECT_EQ(textOf(*dialog.mc, "lastScore"), "900");
  EXPECT_EQ(textOf(*dialog.mc, "bestScore"), "900") << "the beaten best is raised";
  EXPECT_TRUE(dialog.mc->getChildByName("newHighscore")->visible());
  EXPECT_TRUE(dialog.mc->getChildByName("level")->visible());
  EXPECT_EQ(textOf(*dialog.mc, "lastLevel", "level"), "1");
  EXPECT_EQ(textOf(*dialog.mc, "bestLevel", "level"), "4");
}

TEST_F(GameOverTest, OtherModesShowTheTimeFrameWithoutLevels) {
  for (std::string_view mode : {"time", "baby"}) {
    // The broken-best flag is set on purpose, so only the score of 0 can keep the badge hidden.
    pzGameOver& dialog = endedWith(mode, 0, true);
    EXPECT_EQ(dialog.mc->currentLabel(), "time") << mode;
    EXPECT_FALSE(dialog.mc->getChildByName("level")->visible()) << mode;
    EXPECT_FALSE(dialog.mc->getChildByName("newHighscore")->visible()) << "never for a score of 0";
  }
}

TEST_F(GameOverTest, RetryAndMenuSetTheOptionThenSelect) {
  for (std::string name : {"_retry", "_menu"}) {
    pzGameOver& dialog = endedWith("classic", 10, false);
    EXPECT_FALSE(dialog.mc->getChildByName("newHighscore")->visible());
    tapButton(dialog, name);
    EXPECT_EQ(selected, name);
    EXPECT_EQ(clicks(), 1u);
    dialog.hide();
    // Lets the dialog leave completely before the next pass shows it again.
    platform.advance(1000);
    EXPECT_FALSE(dialog.inside);
    // Forgets the sounds played, so the next pass again counts exactly one click.
    device->clear();
  }
}

}  // namespace
}  // namespace zz::test
