// SPDX-License-Identifier: GPL-3.0-or-later
// The help for small and unsteady fingers on the food: areas that grow for a child who misses
// and shrink again as the child succeeds, and short drops rolled on to the mouth.
#include <gtest/gtest.h>

#include "game/food/FoodFixture.hpp"
#include "game/food/pzFingerHelp.hpp"
#include "game/food/pzFoodItem.hpp"

namespace zz {
namespace {

Point at(const pzFoodItem& it) { return it.mc->localToGlobal({}); }

class pzFingerHelpTest : public ::testing::Test, protected test::FoodFixture {
 protected:
  // A press `dx` px right of item 1's centre and its release; whether it held the item.
  bool pressBeside(double dx) {
    pzFoodItem& it = item(1);
    const Point p{at(it).x + dx, at(it).y};
    platform.press(p);
    const bool held = it.dragged;
    platform.release(p);
    platform.advance(400);
    it.putDown();
    platform.advance(400);
    return held;
  }
};

TEST_F(pzFingerHelpTest, TheGrabAreaGrowsWithMissesToItsLimitAndShrinksWithHits) {
  landed(1, "red");
  EXPECT_FALSE(pressBeside(100));
  EXPECT_FALSE(pressBeside(100));
  EXPECT_FALSE(pressBeside(100)) << "the third miss grows the area past 100 px";
  EXPECT_TRUE(pressBeside(100)) << "and the next press beside it holds the item";
  for (int i = 0; i < 8; ++i) pressBeside(125);
  EXPECT_DOUBLE_EQ(food->help.grabRadius(true), pzFingerHelp::GRAB_RADIUS_MAX);
  EXPECT_FALSE(pressBeside(135)) << "no further than its limit";
  for (int i = 0; i < pzFingerHelp::TRIES; ++i) EXPECT_TRUE(pressBeside(0));
  EXPECT_DOUBLE_EQ(food->help.grabRadius(true), pzFingerHelp::GRAB_RADIUS) << "back to plain";
  EXPECT_FALSE(pressBeside(100));
}

TEST_F(pzFingerHelpTest, DropsThatFallShortRollOnAndGrowTheCatchArea) {
  // Slow drags towards the mouth, let go `short` px before it, straight from the left.
  auto dropShort = [&](double shortOf) {
    pzFoodItem& it = landed(6, "red");
    const Point from = at(it);
    platform.drag(from, {MOUTH.x - shortOf, MOUTH.y}, 1500);
    platform.advance(1000);
    const bool fed = !it.inside;
    food->allFoodLeave(pzFoodLeave::Remove);
    return fed;
  };
  EXPECT_TRUE(dropShort(250)) << "within the roll margin: rolled on and eaten";
  EXPECT_FALSE(dropShort(330)) << "beyond it, at first";
  EXPECT_GT(food->help.catchRadius(true), pzFingerHelp::CATCH_RADIUS);
  int tries = 1;
  while (tries < pzFingerHelp::TRIES && !dropShort(330)) ++tries;
  EXPECT_LT(tries, pzFingerHelp::TRIES) << "the grown area catches it after a few";
  EXPECT_LE(food->help.catchRadius(true), pzFingerHelp::CATCH_RADIUS_MAX);
  for (int i = 0; i < pzFingerHelp::TRIES; ++i) EXPECT_TRUE(dropShort(60));
  EXPECT_DOUBLE_EQ(food->help.catchRadius(true), pzFingerHelp::CATCH_RADIUS) << "back to plain";
  EXPECT_FALSE(dropShort(330));
}

TEST_F(pzFingerHelpTest, WithoutTheHelpNothingGrowsOrRolls) {
  game.state.fingerHelp = false;
  landed(1, "red");
  for (int i = 0; i < pzFingerHelp::TRIES; ++i) EXPECT_FALSE(pressBeside(100));
  EXPECT_EQ(food->help.misses(pzFingerHelp::Kind::Press), 0) << "nothing measured";
  pzFoodItem& it = landed(6, "red");
  platform.drag(at(it), {MOUTH.x - 250, MOUTH.y}, 1500);
  platform.advance(1000);
  EXPECT_TRUE(it.inside) << "back where it was, not rolled on";
}

}  // namespace
}  // namespace zz
