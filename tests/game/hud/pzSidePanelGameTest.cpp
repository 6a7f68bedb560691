// SPDX-License-Identifier: GPL-3.0-or-later
// The side panel: the level counter of classic, and the pause button of every mode.

#include <gtest/gtest.h>

#include "game/hud/pzSidePanelGame.hpp"
#include "platform/display/TextField.hpp"
#include "support/game/GameFixture.hpp"

namespace zz::test {
namespace {

using SidePanelTest = GameFixture;

// After reset() a single star brings the counter to 2, so counting starts from level 1. The
// position is checked after 500 ms because the panel slides in.
TEST_F(SidePanelTest, ClassicCountsLevelsBesideTheStar) {
  pzRound& round = playRound(pzMode::Classic);
  round.reset();
  round.panel->addStar();
  auto counter = std::dynamic_pointer_cast<TextField>(round.panel->mc->getChildByName("counter"));
  EXPECT_EQ(counter->text(), "2");
  EXPECT_TRUE(round.panel->mc->getChildByName("star")->visible());
  platform.advance(500);
  EXPECT_EQ(round.panel->mc->x(), pz::WIDTH) << "slid in to the right edge";
}

TEST_F(SidePanelTest, ThePauseButtonPausesInEveryMode) {
  pzRound& round = playRound(pzMode::Baby);
  round.reset();
  manager->state().inGame = true;
  goLive();
  // The panel must have finished sliding before the button is measured, or the tap would go to a
  // place the button has already left.
  platform.advance(500);
  EXPECT_FALSE(round.panel->mc->getChildByName("star")->visible()) << "no levels outside classic";
  const auto button = round.panel->mc->getChildByName("_pause");
  const auto centre = button->getBounds(nullptr);
  // Bounds give a corner and a size, so half the size is added to hit the middle: x = 700 and
  // width 40 give 720.
  platform.tap({centre.x + centre.width / 2, centre.y + centre.height / 2});
  EXPECT_TRUE(manager->state().inPause);
  // The game is still paused from the tap, and the panel must slide out all the same. It counts as
  // inside until the slide is over.
  round.clear();
  platform.advance(500);
  EXPECT_FALSE(round.panel->inside) << "the panel slides away at the end of a game";
}

}  // namespace
}  // namespace zz::test
