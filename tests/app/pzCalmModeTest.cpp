// SPDX-License-Identifier: GPL-3.0-or-later
// Calm mode on the whole game: a careful player wins round 1 of classic and goes on to round 2
// while the new level's background comes in place and every effect plays at half its level.
// (The bubble's calm, which this player never sets off, is pzBubbleTest's.)

#include <gtest/gtest.h>

#include "game/pzCalm.hpp"
#include "gfx/pzBackground.hpp"
#include "sim/Player.hpp"
#include "sim/TouchInput.hpp"
#include "sound/pzSoundConfig.hpp"
#include "support/game/GameFixture.hpp"

namespace zz::test {
namespace {

class CalmModeTest : public GameFixture {};

TEST_F(CalmModeTest, NoSlideAndSofterEffectsThroughAWonRound) {
  pzCalm::set(true, nullptr);  // as the corner stores it; the game applies it at start
  device = std::make_unique<RecordingAudioDevice>(64);
  manager->init();
  sim::TouchInput fingers(platform);
  sim::Player player(*manager, fingers, sim::Bot::Good, {});
  bool slid = false;
  bool secondRound = false;
  for (int f = 0; f < 4000 && !secondRound; ++f) {
    player.frame();
    frames(1);
    for (const auto& bg : {manager->bg1, manager->bg2}) {
      if (bg && bg->parent() && bg->x() != 0) slid = true;
    }
    secondRound = manager->round && manager->round->round() == 2 && manager->state().ready;
  }
  ASSERT_TRUE(secondRound) << "the careful player won round 1";
  EXPECT_FALSE(slid) << "the backgrounds came in place";
  const auto clicks = device->playsOf("click.mp3");
  ASSERT_FALSE(clicks.empty()) << "the menus clicked";
  // The effects' configured level under the root's, halved.
  const auto& config = *manager->soundsManager->config();
  for (const auto* click : clicks)
    EXPECT_DOUBLE_EQ(click->volumes.front(),
                     config.level() * config.effects->volume * pzCalm::EFFECTS_LEVEL);
}

}  // namespace
}  // namespace zz::test
