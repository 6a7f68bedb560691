// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "game/food/FoodFixture.hpp"
#include "game/food/pzArrow.hpp"
#include "game/tip/pzTip.hpp"

namespace zz {
namespace {

// Checks which landed items carry an arrow under each tip, and how that arrow moves. The tests set
// the tip's fields directly, land items through the food fixture and call `food->update()` by
// hand, one call for each game frame. Arrows open, move and close in that update, so a change of
// tip or state shows only after the next call.
class pzArrowTest : public ::testing::Test, protected test::FoodFixture {
 protected:
  pzArrowTest() {
    tip = test.make<pzTip>(game.tip);
    tip->active = true;
  }
  int arrowsShown() {
    int n = 0;
    for (const auto& it : food->foodItems) n += it->arrow->inside ? 1 : 0;
    return n;
  }

  std::shared_ptr<pzTip> tip;
};

TEST_F(pzArrowTest, TheEatTipPointsOneRightItemAtTheMouth) {
  tip->curTip = "eat";
  landed(2, "red");
  landed(4, "red");
  landed(6, "red");
  landed(1, "green");
  food->update();
  EXPECT_EQ(arrowsShown(), 1);
  EXPECT_EQ(food->openArrowsCount, 1);
  // Items 2, 4 and 6 are all right, and item 1 comes earlier but is the wrong colour, so the arrow
  // belongs to item 2.
  EXPECT_TRUE(item(2).arrow->inside) << "the first right item in the spawner's order";

  // It slides from the item toward the mouth, one step a frame, and starts again after 12.
  const pzArrow& arrow = *item(2).arrow;
  const Point from = item(2).mc->localToGlobal({});
  const double toMouth = std::atan2(MOUTH.y - from.y, MOUTH.x - from.x) * pz::RAD_TO_DEG;
  EXPECT_NEAR(arrow.mc->rotation(), toMouth, 1e-9);
  // The update above was frame 1, so the loop starts at 2 and ends on the last step.
  for (int frame = 2; frame <= pz::ARROW_ANIM_FRAMES; ++frame) food->update();
  EXPECT_EQ(arrow.loc, pz::ARROW_ANIM_FRAMES);
  EXPECT_NEAR(arrow.mc->x(), (from.x + MOUTH.x) / 2, 1e-9) << "halfway at the last step";
  // One more update wraps the step to 0, which puts the arrow back at its start.
  food->update();
  EXPECT_EQ(arrow.loc, 0);
}

TEST_F(pzArrowTest, TheSwipeTipPointsEveryWrongItemUpUnlessARainbowIsOn) {
  tip->curTip = "swipe";
  landed(1, "red");
  landed(2, "green");
  landed(3, "dummy");
  landed(4, "bonus", 2);  // a good bonus is no swipe target
  landed(5, "bonus", 8);  // the poison is
  food->update();
  // The three are the green item, the dummy and the bad bonus. Unlike the eat tip, this one marks
  // all its targets at once.
  EXPECT_EQ(arrowsShown(), 3);
  EXPECT_FALSE(item(1).arrow->inside);
  EXPECT_FALSE(item(4).arrow->inside);

  game.state.bonus.inRainbow = true;
  // The update must also close arrows that are already open, not just hold back new ones.
  food->update();
  EXPECT_EQ(arrowsShown(), 0);
}

TEST_F(pzArrowTest, NoArrowWhileTheTipFadesOrTheItemIsHeld) {
  tip->curTip = "eat";
  pzFoodItem& it = landed(1, "red");
  tip->hiding = true;
  food->update();
  EXPECT_FALSE(it.arrow->inside);
  tip->hiding = false;
  platform.press(it.mc->localToGlobal({}));
  food->update();
  EXPECT_FALSE(it.arrow->inside) << "a dragged item is not landed";
  platform.release(it.mc->localToGlobal({}));
}

}  // namespace
}  // namespace zz
