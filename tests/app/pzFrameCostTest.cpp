// What a frame of the whole game costs where it can be counted: the pictures drawn while
// nothing moves, the heap allocations of a busy frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "game/bonus/pzBonuses.hpp"
#include "game/food/pzFood.hpp"
#include "game/food/pzFoodItem.hpp"
#include "sim/MenuPilot.hpp"
#include "sim/TouchInput.hpp"
#include "support/AllocationCount.hpp"
#include "support/game/GameFixture.hpp"

namespace zz::test {
namespace {

class FrameCostTest : public GameFixture {};

// The intro at rest: once its art has come in, no frame is drawn again while nothing moves,
// and a tap that changes the picture is drawn.
TEST_F(FrameCostTest, TheIntroAtRestIsNotDrawnAgain) {
  device = std::make_unique<RecordingAudioDevice>(64);
  manager->init();
  frames(100);  // loading, then the intro's art flies in
  Stage& stage = platform.stage();
  EXPECT_TRUE(platform.screen().renderIfChanged(stage));
  int drawn = 0;
  for (int f = 0; f < 100; ++f) {
    frames(1);
    drawn += platform.screen().renderIfChanged(stage) ? 1 : 0;
  }
  EXPECT_EQ(drawn, 0);
  platform.tap({737, 385});  // the options screen comes in
  frames(5);
  EXPECT_TRUE(platform.screen().renderIfChanged(stage));
}

// The busiest play, round 15 with seven items drifting fast, chaos and the mushroom's tint on:
// once warm, the game's frames allocate nothing while items drift leg after leg, age, fade
// away and are thrown in again. The creature's jumps and the request's changes midway are held
// off: each starts a sound and motions of its own, which still allocate. The drawing is not
// counted here.
TEST_F(FrameCostTest, TheBusiestPlayUpdatesWithoutAllocating) {
  device = std::make_unique<RecordingAudioDevice>(64);
  manager->init();
  sim::TouchInput fingers{platform};
  sim::MenuPilot pilot{*manager, fingers, {.mode = "classic", .creature = "pink", .retry = true}};
  for (int f = 0; f < 2000 && !manager->ready; ++f) {
    pilot.frame();
    frames(1);
  }
  ASSERT_TRUE(manager->ready) << "the menus lead to a live first round";
  for (int n = 0; n < 15; ++n) manager->nextLevel();
  manager->roundChangeColor();
  platform.advance(1000);
  pzRound& round = *manager->round;
  round.bonusTime = 1e6;  // the states last the whole run
  round.framesForTimeTick = 1000000;
  round.resetTimer();
  round.swapProb = 0;
  round.changeColorProb = 0;
  manager->bonuses->startChaos();
  manager->bonuses->startMushroom();
  frames(125);  // warm: every item thrown, caches filled

  const auto& items = manager->food->foodItems;
  EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const auto& item) { return item->inside; }), 7);
  // New lives in the window: an item thrown in again starts its age from 0 on landing.
  std::array<int, 7> age{};
  int lives = 0;
  const std::size_t before = allocationCount();
  for (int f = 0; f < 250; ++f) {
    frames(1);
    for (std::size_t i = 0; i < age.size(); ++i) {
      if (items[i]->time < age[i]) ++lives;
      age[i] = items[i]->time;
    }
  }
  const std::size_t allocated = allocationCount() - before;
  EXPECT_GT(lives, 0) << "items leave and are thrown in again during the run";
  EXPECT_EQ(allocated, 0u);
}

}  // namespace
}  // namespace zz::test
