// SPDX-License-Identifier: GPL-3.0-or-later
// One right answer, step by step, on the whole game: the start-up script, the menus, the
// game's reset and the round's opening, a right item dragged to the mouth and eaten, the meter
// and points, the next throw, and the round won with METER_END and the level-up dialog.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/dialogs/pzLevelUp.hpp"
#include "game/food/pzFood.hpp"
#include "game/food/pzFoodItem.hpp"
#include "game/hud/pzScore.hpp"
#include "game/hud/pzTextPopup.hpp"
#include "game/tip/pzTip.hpp"
#include "game/zib/pzAllZibs.hpp"
#include "game/zib/pzZib.hpp"
#include "platform/display/TextField.hpp"
#include "sim/MenuPilot.hpp"
#include "sim/TouchInput.hpp"
#include "support/game/GameFixture.hpp"

namespace zz::test {
namespace {

class WalkthroughTest : public GameFixture {
 protected:
  // The whole start: the start-up script loads everything, and the player taps play, classic
  // and the pink creature; the game script then opens round 1.
  void startGame() {
    device = std::make_unique<RecordingAudioDevice>(64);
    manager->init();
    for (int f = 0; f < 2000 && !manager->state().ready; ++f) {
      pilot.frame();
      frames(1);
    }
    ASSERT_TRUE(manager->state().ready) << "the menus lead to a live first round";
    ASSERT_EQ(manager->myZib(), manager->zibs->byColor(pzZibColor::Pink));
  }
  // The first item that waits for a grab, after up to `ms` of play.
  pzFoodItem* waitingItem(double ms = 5000) {
    pzFoodItem* found = nullptr;
    platform.runtime().runUntil(
        [&] {
          for (const auto& item : manager->food->foodItems) {
            if (item->inside && item->ready && item->waiting) found = item.get();
          }
          return found != nullptr;
        },
        ms);
    return found;
  }
  // Drags `item` from a point 40 px off its centre to the creature's mouth.
  void feed(pzFoodItem& item) {
    const Point at = item.mc->parent()->localToGlobal(item.position());
    const Point mouth = *manager->food->creatureMouth();
    platform.drag({at.x + 30, at.y + 25}, mouth, 400);
  }

  sim::TouchInput fingers{platform};
  sim::MenuPilot pilot{
      *manager, fingers, {.mode = pzMode::Classic, .creature = pzZibColor::Pink, .retry = true}};
};

TEST_F(WalkthroughTest, OneRightAnswerStepByStep) {
  startGame();
  pzRound& round = *manager->round;
  pzFoodItem* item = waitingItem();
  ASSERT_NE(item, nullptr) << "the spawner throws food on a live round";
  EXPECT_EQ(item->color, manager->state().myColor) << "right food comes first";
  const std::size_t yums = plays("yum1.mp3") + plays("yum4.mp3") + plays("yum7.mp3");

  feed(*item);
  platform.advance(200);  // the flight to the mouth
  EXPECT_TRUE(item->eaten);
  EXPECT_EQ(manager->myZib()->currentLabel, "eat");
  EXPECT_EQ(plays("yum1.mp3") + plays("yum4.mp3") + plays("yum7.mp3"), yums + 1)
      << "\"eat\" sounds";
  EXPECT_EQ(meter().val, 50) << "round 1: 20 % a right food";
  EXPECT_EQ(round.score->val, 20);
  EXPECT_EQ(round.rightCount, 1);
  EXPECT_EQ(round.comboCount, 0);

  platform.advance(1000);
  EXPECT_FALSE(item->eaten) << "the item shrank away and is free again";
  ASSERT_NE(waitingItem(), nullptr) << "a new item is thrown";

  int ends = 0;
  meter().addEventListener(pz::METER_END, Listener::of([&ends](const Event&) { ++ends; }));
  for (int fed = 1; fed < 4; ++fed) {
    pzFoodItem* next = waitingItem();
    ASSERT_NE(next, nullptr);
    if (next->color != manager->state().myColor) continue;
    feed(*next);
    platform.advance(1200);
  }
  EXPECT_EQ(meter().result, "win") << "the round is won at 99 %";
  EXPECT_FALSE(manager->state().ready);
  frames(60);
  EXPECT_EQ(ends, 1) << "METER_END once the gauge has risen to the top";
  EXPECT_TRUE(manager->vars()->get("showLevelUp").truthy()) << "the game script checked the result";
  EXPECT_TRUE(manager->levelUp->active);
}

}  // namespace
}  // namespace zz::test
