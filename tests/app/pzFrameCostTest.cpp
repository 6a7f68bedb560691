// SPDX-License-Identifier: GPL-3.0-or-later
// What a frame of the whole game costs where it can be counted: the pictures drawn while
// nothing moves, the heap allocations of a busy frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "game/bonus/pzBonuses.hpp"
#include "game/food/pzFood.hpp"
#include "game/food/pzFoodItem.hpp"
#include "game/food/pzFoodMotions.hpp"
#include "game/zib/pzZib.hpp"
#include "platform/display/FontEngine.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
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

// The busiest play, round 15 with seven items drifting fast, chaos and the mushroom's tint on,
// with the round's own chances: once warm, the game's frames allocate nothing while items
// drift leg after leg, age, fade away and are thrown in again, the creature jumps to the other
// side and back with its sounds, and the request changes midway with its name, its sound and
// the bubble's spring and flash. The headless screen draws each of those frames, and its draw,
// counted apart, allocates nothing either in the renderer's own code (C++'s new): SDL's software
// renderer still makes a temporary surface of its own for each turned copy it blends.
TEST_F(FrameCostTest, TheBusiestPlayUpdatesWithoutAllocating) {
  device = std::make_unique<RecordingAudioDevice>(64, 0);  // as the simulator: no record kept
  manager->init();
  sim::TouchInput fingers{platform};
  sim::MenuPilot pilot{
      *manager, fingers, {.mode = pzMode::Classic, .creature = pzZibColor::Pink, .retry = true}};
  for (int f = 0; f < 2000 && !manager->state().ready; ++f) {
    pilot.frame();
    frames(1);
  }
  ASSERT_TRUE(manager->state().ready) << "the menus lead to a live first round";
  for (int n = 0; n < 15; ++n) manager->nextLevel();
  manager->roundChangeColor();
  platform.advance(1000);
  pzRound& round = *manager->round;
  round.bonusTime = 1e6;  // the states last the whole run
  round.framesForTimeTick = 1000000;
  round.resetTimer();
  manager->bonuses->startChaos();
  manager->bonuses->startMushroom();
  ASSERT_GT(round.swapProb, 0) << "round 15 swaps the creature";
  ASSERT_GT(round.changeColorProb, 0) << "round 15 changes the request midway";

  // What happens in a run of frames: new lives of items (one thrown in again starts its age
  // from 0 on landing), jumps of the creature, changes of the request.
  const auto& items = manager->food->foodItems;
  const pzZib& zib = *manager->myZib();
  struct Seen {
    int lives = 0, jumps = 0, changes = 0;
  };
  std::array<int, 7> age{};
  Stage& stage = platform.stage();
  int drawn = 0;
  std::size_t updating = 0, drawing = 0;  // allocations
  auto run = [&](int n) {
    Seen seen;
    for (int f = 0; f < n; ++f) {
      const bool wasSwapping = zib.swapping;
      const std::string request = manager->state().myColor;
      const std::size_t start = allocationCount();
      frames(1);
      updating += allocationCount() - start;
      const std::size_t updated = newCount();
      drawn += platform.screen().renderIfChanged(stage) ? 1 : 0;
      drawing += newCount() - updated;
      for (std::size_t i = 0; i < age.size(); ++i) {
        if (items[i]->time < age[i]) ++seen.lives;
        age[i] = items[i]->time;
      }
      seen.jumps += zib.swapping && !wasSwapping ? 1 : 0;
      seen.changes += manager->state().myColor != request ? 1 : 0;
    }
    return seen;
  };
  // Warm: every item thrown and caches filled, and the creature's jump and the request's
  // change each made once, so their motions exist to be started again.
  // At least `n` frames, then on until the creature has jumped and the request has changed.
  auto runUntilBoth = [&](int n, int& ran) {
    Seen seen = run(n);
    for (ran = n; ran < n + 1000 && (seen.jumps == 0 || seen.changes == 0); ran += 25) {
      const Seen more = run(25);
      seen.lives += more.lives;
      seen.jumps += more.jumps;
      seen.changes += more.changes;
    }
    return seen;
  };
  int ran = 0;
  const Seen warm = runUntilBoth(125, ran);
  ASSERT_GT(warm.jumps, 0);
  ASSERT_GT(warm.changes, 0);
  EXPECT_EQ(
      std::count_if(items.begin(), items.end(), [](const auto& item) { return item->inside; }), 7);

  drawn = 0;
  updating = drawing = 0;
  const Seen seen = runUntilBoth(250, ran);
  EXPECT_EQ(drawn, ran) << "something moves on every frame of the busiest play";
  EXPECT_GT(seen.lives, 0) << "items leave and are thrown in again during the run";
  EXPECT_GT(seen.jumps, 0) << "the creature jumps during the run";
  EXPECT_GT(seen.changes, 0) << "the request changes during the run";
  EXPECT_EQ(updating, 0u) << "the game's update";
  EXPECT_EQ(drawing, 0u) << "the draw";
}

// What a child's drags and feeds come back to again and again, each with its room kept: once
// warm, none allocates.
TEST(PlayReuseTest, WhatComesBackInPlayAllocatesNothingOnceWarm) {
  HeadlessPlatform platform;
  auto clip = std::make_shared<Sprite>();
  platform.stage().addChild(clip);
  pzFoodMotions motions;
  sim::TouchInput fingers{platform};
  FontEngine* fonts = FontEngine::installed();
  ASSERT_TRUE(fonts);
  TextFormat format;
  format.color = 0xFFB000;
  int done = 0;
  double width = 0;
  ImagePtr drawn;
  // An item's motions overlapping and one after another, the simulated finger's drags, and a
  // popup's text measured and drawn, as a frame of play meets them.
  auto cycle = [&] {
    motions.start(clip, 0.2, {{"x", 10}, {"scaleX", 0.5}}, [&done] { ++done; });
    motions.start(clip, 0.3, {{"alpha", 0.5}}, nullptr);
    fingers.drag({100, 100}, {300, 200}, 0.3);
    width = fonts->measure("+250", format).width;
    drawn = fonts->render("+250", format);
    platform.advance(400);
  };
  cycle();
  const ImagePtr first = drawn;
  const std::size_t before = allocationCount();
  for (int n = 0; n < 20; ++n) cycle();
  EXPECT_EQ(allocationCount() - before, 0u);
  EXPECT_EQ(done, 21) << "every motion called back";
  EXPECT_DOUBLE_EQ(clip->x(), 10);
  EXPECT_DOUBLE_EQ(clip->alpha(), 0.5);
  EXPECT_FALSE(fingers.pressed(1)) << "each drag let go";
  EXPECT_GT(width, 0);
  EXPECT_EQ(drawn, first) << "the text drawn once";
}

}  // namespace
}  // namespace zz::test
