// SPDX-License-Identifier: GPL-3.0-or-later
// Two taps feed: a tap picks a food item, a second at the creature sends it to the mouth.
#include <gtest/gtest.h>

#include "game/food/FoodFixture.hpp"
#include "game/food/pzFoodItem.hpp"
#include "platform/display/PointerEvent.hpp"

namespace zz {
namespace {

// Checks feeding by two taps: the first picks a landed item, and the second sends it to the
// creature, moves the choice to another item or puts it down. Taps go through the headless
// platform, and the outcome is read from the item's flags and the round's counters. Flags such as
// `picked` change with the tap itself, while flights and meals need virtual time to pass. The
// five-second limit on a pick also needs `food->update()` to run as game frames.
Point at(const pzFoodItem& it) { return it.mc->localToGlobal({}); }
double gap(Point a, Point b) { return std::sqrt(pz::dist2(a.x, a.y, b.x, b.y)); }

class pzFoodItemPickTest : public ::testing::Test, protected test::FoodFixture {};

TEST_F(pzFoodItemPickTest, ATapPicksAndATapAtTheCreatureFeeds) {
  pzFoodItem& it = landed(2, "red");
  const Point home = at(it);
  platform.tap(home);
  // A picked item still counts as waiting, since it has not left its place. That flag drops only
  // when the item is sent off.
  EXPECT_TRUE(it.picked && it.waiting && !it.dragged);
  EXPECT_FALSE(it.mc->colorTransform().isIdentity()) << "it glows";
  platform.advance(400);
  EXPECT_GT(it.mc->scaleX(), 1.1) << "lifted";
  EXPECT_NE(it.mc->rotation(), 0) << "wobbling";
  EXPECT_LT(gap(at(it), home), 1) << "where it was picked";

  // About 72 px from the mouth (60 across and 40 down), so the second tap need not hit the mouth
  // itself.
  platform.tap({MOUTH.x - 60, MOUTH.y + 40});
  EXPECT_FALSE(it.picked);
  EXPECT_FALSE(it.waiting) << "on its way";
  platform.advance(1000);
  EXPECT_FALSE(it.inside) << "eaten";
  EXPECT_EQ(round->rightCount, 1);
}

TEST_F(pzFoodItemPickTest, TheSecondTapMovesTheChoiceOrPutsItDown) {
  enum class Then { OtherPicked, Home };
  struct Case {
    const char* what;
    bool onOther;
    Point tap;  // when not on the other item
    Then then;
  };
  const Case cases[] = {
      {"a tap on another food moves the choice", true, {}, Then::OtherPicked},
      {"a tap far from the creature puts it down", false, {80, 560}, Then::Home},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pzFoodItem& first = landed(1, "red");
    pzFoodItem& other = landed(4, "green");
    const Point home = at(first);
    platform.tap(home);
    platform.advance(200);
    platform.tap(c.onOther ? at(other) : c.tap);
    platform.advance(500);
    EXPECT_FALSE(first.picked);
    EXPECT_TRUE(first.inside && first.waiting && first.ready);
    // The item may settle a few pixels away from its old place, so up to 16 px still counts as
    // home.
    EXPECT_LT(gap(at(first), home), 16) << "back where it was";
    EXPECT_TRUE(first.mc->colorTransform().isIdentity());
    EXPECT_DOUBLE_EQ(first.mc->rotation(), 0);
    EXPECT_EQ(other.picked, c.then == Then::OtherPicked);
    EXPECT_EQ(round->rightCount, 0);
    // Clears the stage so that the next case can throw items 1 and 4 in again.
    food->allFoodLeave(pzFoodLeave::Remove);
  }
}

TEST_F(pzFoodItemPickTest, WrongFoodSentIsRefusedAsADropAtTheMouth) {
  pzFoodItem& it = landed(3, "green");
  const Point home = at(it);
  platform.tap(home);
  platform.tap(MOUTH);
  platform.advance(1000);
  EXPECT_TRUE(it.inside && it.waiting) << "refused, not eaten";
  EXPECT_LT(gap(at(it), home), 16) << "back where it was picked";
  // Sending wrong food costs one error, just as dragging it to the mouth would; the item survives
  // and can be tried again.
  EXPECT_EQ(round->errorCount, 1);
  EXPECT_EQ(round->rightCount, 0);
}

TEST_F(pzFoodItemPickTest, UntouchedForFiveSecondsThePickGoesHome) {
  pzFoodItem& it = landed(5, "red");
  platform.tap(at(it));
  // The game's frames, as the manager runs them.
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) {
      platform.advance(40);
      food->update();
    }
  };
  // 120 frames of 40 ms make 4.8 s, just short of the limit; the next ten bring it to 5.2 s.
  frames(120);
  EXPECT_TRUE(it.picked) << "it waits for the second tap";
  frames(10);
  EXPECT_FALSE(it.picked);
  platform.advance(500);
  EXPECT_TRUE(it.inside && it.ready && it.waiting);
  // With nothing picked any more, a tap at the mouth has no item to send.
  platform.tap(MOUTH);
  platform.advance(1000);
  EXPECT_TRUE(it.inside) << "a late tap at the creature sends nothing";
}

TEST_F(pzFoodItemPickTest, TheCreaturesDoubleTapTakesAPickedItemToo) {
  pzFoodItem& it = landed(4, "red");
  platform.tap(at(it));
  // This route skips the second tap, so it has to end the pick itself. Otherwise the glow and the
  // `picked` flag would stay on an item that is being eaten.
  food->allFoodEat();
  EXPECT_FALSE(it.picked) << "no longer waiting for a second tap";
  EXPECT_TRUE(it.mc->colorTransform().isIdentity());
  platform.advance(1000);
  EXPECT_FALSE(it.inside);
  EXPECT_EQ(round->rightCount, 1);
}

TEST_F(pzFoodItemPickTest, WithoutTheHelpATapPutsTheFoodBack) {
  // Switched off before the tap, so the press and release are a plain grab that leaves nothing
  // picked for the tap at the mouth.
  game.state.fingerHelp = false;
  pzFoodItem& it = landed(2, "red");
  platform.tap(at(it));
  EXPECT_FALSE(it.picked);
  platform.tap(MOUTH);
  platform.advance(1000);
  EXPECT_TRUE(it.inside);
  EXPECT_EQ(round->rightCount, 0);
}

TEST_F(pzFoodItemPickTest, SendToCreatureFeedsInOneCall) {
  pzFoodItem& right = landed(6, "red");
  EXPECT_TRUE(food->sendToCreature(right));
  platform.advance(1000);
  EXPECT_FALSE(right.inside);
  EXPECT_EQ(round->rightCount, 1);
  // Outside a live round the call returns false and must not leave the item picked.
  game.state.ready = false;
  pzFoodItem& late = landed(7, "red");
  EXPECT_FALSE(food->sendToCreature(late)) << "nothing is fed outside a live round";
  EXPECT_FALSE(late.picked);
}

class pzFoodItemPickMouseTest : public ::testing::Test, protected test::FoodFixture {
 protected:
  // False for `touch` sets the platform up for a mouse; the seed keeps its default.
  pzFoodItemPickMouseTest() : FoodFixture(false) {}
};

TEST_F(pzFoodItemPickMouseTest, TwoClicksFeedToo) {
  pzFoodItem& it = landed(2, "red");
  // Both clicks carry the mouse's pointer id, so they take the mouse's path through the item's
  // press handling.
  platform.tap(at(it), PointerEvent::MOUSE_ID);
  EXPECT_TRUE(it.picked);
  platform.tap(MOUTH, PointerEvent::MOUSE_ID);
  platform.advance(1000);
  EXPECT_FALSE(it.inside);
  EXPECT_EQ(round->rightCount, 1);
}

}  // namespace
}  // namespace zz
