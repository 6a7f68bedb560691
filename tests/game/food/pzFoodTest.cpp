// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <numeric>

#include "game/food/FoodFixture.hpp"
#include "game/food/pzFood.hpp"
#include "gfx/SpriteSheet.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/display/Shape.hpp"
#include "platform/runtime/Random.hpp"

namespace zz {
namespace {

// Tests the food as a group: loading its sheet, choosing what to throw, and finding the item that
// a press is meant for. The throwing tests call food->randomizeFood() by hand, one call standing
// for one live frame, so the throws can be counted exactly. The grabbing tests go through platform
// presses, moves and releases instead, and use platform.advance() to let items travel home.
class pzFoodTest : public ::testing::Test, protected test::FoodFixture {};

TEST_F(pzFoodTest, TheSheetLoadsThenEveryItemDrawsItsTile) {
  int ready = 0;
  // The listener is added before init(), so the event cannot be missed. The image arrives only
  // when the platform runs, and advance(0) is enough for that, so the count is 0 before it and 1
  // after.
  food->addEventListener(pz::ALL_FOOD_READY, Listener::of([&](const Event&) { ++ready; }));
  food->init();
  EXPECT_EQ(ready, 0) << "the image arrives later";
  platform.advance(0);
  ASSERT_EQ(ready, 1);
  ASSERT_TRUE(food->foodSheet);
  EXPECT_EQ(food->foodSheet->length(), 104);
  pzFoodItem& it = landed(1, "red");
  const Point c = it.mc->localToGlobal({});
  // Read while the item is visible and compared with the same pixel once it is hidden. A
  // difference proves that the item drew there without tying the test to any colour of the
  // picture.
  const std::uint32_t shown = platform.pixel(static_cast<int>(c.x), static_cast<int>(c.y));
  it.mc->setVisible(false);
  EXPECT_NE(platform.pixel(static_cast<int>(c.x), static_cast<int>(c.y)), shown)
      << "the food covers the middle of its place";
}

// With goodProb at 0 chance never picks the request, so the red first item comes from the rule
// that the screen must hold right food. The calls after it each add one item until four are out,
// and further calls add nothing.
TEST_F(pzFoodTest, TheFirstThrowIsTheRequestAndTheScreenFillsToTheRoundsCount) {
  pzRound& r = *round;
  r.goodProb = 0;  // right food only because the screen has none
  r.foodCount = 4;
  food->randomizeFood();
  ASSERT_EQ(onScreen(), 1);
  for (const auto& it : food->foodItems) {
    if (it->inside) {
      EXPECT_EQ(it->color, "red");
    }
  }
  for (int frame = 2; frame <= 4; ++frame) {
    food->randomizeFood();
    EXPECT_EQ(onScreen(), frame) << "one throw per live frame";
  }
  for (int frame = 0; frame < 20; ++frame) food->randomizeFood();
  EXPECT_EQ(onScreen(), 4) << "never more than the round's count";
}

// A lone wrong item would leave nothing to feed, so the single place must go to the request. The
// throw is repeated 20 times because one lucky draw would prove little.
TEST_F(pzFoodTest, WithOneItemAllowedItIsAlwaysTheRequest) {
  round->foodCount = 1;
  for (int life = 0; life < 20; ++life) {
    food->randomizeFood();
    for (const auto& it : food->foodItems) {
      if (it->inside) {
        EXPECT_EQ(it->color, "red");
      }
    }
    // Remove clears the screen without any time passing, so the next call can throw at once.
    food->allFoodLeave(pzFoodLeave::Remove);
  }
}

// Every item is out and none is red, so there is no free item for the request. No time passes
// during the 50 calls, so nothing can finish leaving and no red may appear. The calls do start the
// thinning, though, and 600 ms later at least one place is free.
TEST_F(pzFoodTest, AFullScreenWithoutRightFoodGetsNothingNew) {
  for (int i = 1; i <= pz::FOOD_NUM; ++i) item(i).createAndThrow("green", 10000);
  platform.advance(500);
  for (int frame = 0; frame < 50; ++frame) {
    food->randomizeFood();
    for (const auto& it : food->foodItems)
      ASSERT_NE(it->color, "red") << "no item is thrown until one has left";
  }
  platform.advance(600);
  EXPECT_LT(onScreen(), pz::FOOD_NUM) << "the screen is thinned";
}

TEST_F(pzFoodTest, BirthdayThrowsOnlyPresentsAndMonoOnlyTheRequest) {
  game.state.bonus.inBirthday = true;
  // One throw a call means that FOOD_NUM calls are needed to use every item, and the check below
  // relies on it: it looks at all items without asking whether they are inside.
  for (int frame = 0; frame < pz::FOOD_NUM; ++frame) food->randomizeFood();
  for (const auto& it : food->foodItems) EXPECT_EQ(it->color, "bonus1");
  food->allFoodLeave(pzFoodLeave::Remove);

  game.state.bonus.inBirthday = false;
  // Landed before inMono is set, as the test is about wrong food that is already there when mono
  // begins.
  pzFoodItem& wrong = landed(1, "green");
  game.state.bonus.inMono = true;
  for (int frame = 0; frame < pz::FOOD_NUM; ++frame) food->randomizeFood();
  EXPECT_FALSE(wrong.ready) << "landed wrong food leaves at once";
  for (const auto& it : food->foodItems) {
    // The green item may still be inside while it leaves, so it is left out of the check. The
    // others were thrown during mono and must be the request.
    if (it->inside && it.get() != &wrong) {
      EXPECT_EQ(it->color, "red");
    }
  }
}

TEST_F(pzFoodTest, ATouchGrabsTheNearestWaitingItemWithin79Pixels) {
  pzFoodItem& a = landed(1, "red");
  pzFoodItem& b = landed(2, "green");
  // Two items 100 px apart on a line; each touch lets go at once and the items are parked again.
  auto touch = [&](Point p, int id) {
    // Both items are parked again before each touch, because a released item travels back to its
    // own place. The points then give plain distances: x = 345 is 45 px from a and 55 from b, x =
    // 360 is 60 and 40, and x = 350 is 50 from both.
    a.mc->setX(300);
    a.mc->setY(300);
    b.mc->setX(400);
    b.mc->setY(300);
    platform.press(p, id);
    // Must be read before the release, which clears dragged.
    const int grabbed = a.dragged ? 1 : b.dragged ? 2 : 0;
    platform.release(p, id);
    platform.advance(400);
    return grabbed;
  };
  EXPECT_EQ(touch({345, 300}, 1), 1) << "the nearer one";
  EXPECT_EQ(touch({360, 300}, 2), 2);
  EXPECT_EQ(touch({350, 300}, 3), 1) << "on a tie the lower index";
  EXPECT_EQ(touch({300, 379}, 4), 0) << "79 px away is too far";
  EXPECT_EQ(touch({300, 378}, 5), 1);
  // The id of the last finger stays on the item after the release, so a set touchPointID does not
  // mean that the item is held; dragged tells that.
  EXPECT_EQ(a.touchPointID, 5);
}

// Presses, moves and lifts ten fingers in a random mix and checks that each item is let go in the
// end. The random numbers start from a fixed seed, so a failing storm happens again in the same
// way on the next run.
TEST_F(pzFoodTest, TenFingersAtOnceLeaveNoItemDragged) {
  for (int i = 1; i <= pz::FOOD_NUM; ++i) landed(i, i % 2 ? "red" : "blue");
  Random chance(99);
  for (int storm = 0; storm < 20; ++storm) {
    SCOPED_TRACE(storm);
    std::vector<int> fingers(10);
    std::iota(fingers.begin(), fingers.end(), 1);
    for (int id : fingers) {
      // Every finger lands on or beside an item, several on the same one.
      const pzFoodItem& target = item(1 + static_cast<int>(chance.next() * pz::FOOD_NUM));
      const Point c = target.mc->localToGlobal({});
      // The offset is between -30 and 30 px on each axis, at most about 42 px in all. That is
      // inside the 79 px of a grab, so the finger lands in reach of its target even when it misses
      // the middle.
      platform.press({c.x + chance.next() * 60 - 30, c.y + chance.next() * 60 - 30}, id);
    }
    for (int id : fingers)
      platform.moveTo({chance.next() * pz::WIDTH, chance.next() * pz::HEIGHT}, id);
    // True for storms 4, 9, 14 and 19. The fingers are still down here, so their releases come
    // after the items they held have been sent away.
    if (storm % 5 == 4) {  // the round ends under the fingers, and its food fades away
      food->allFoodLeave(pzFoodLeave::FadeAllButEaten);
      platform.advance(600);
    }
    // A shuffle from the back: place i swaps with a random place from 0 to i, which includes
    // itself, so any order can come out.
    for (std::size_t i = fingers.size() - 1; i > 0; --i)  // lifted in a random order
      std::swap(fingers[i],
                fingers[static_cast<std::size_t>(chance.next() * static_cast<double>(i + 1))]);
    for (int id : fingers) {
      // Time passes between the releases, so frames run while some fingers are up and others still
      // hold items.
      platform.advance(30);
      platform.release({chance.next() * pz::WIDTH, chance.next() * pz::HEIGHT}, id);
    }
    for (const auto& it : food->foodItems) EXPECT_FALSE(it->dragged) << "item " << it->index;
    platform.advance(2000);
    // Items that were swiped, eaten or faded are landed again, so that the next storm starts with
    // all of them on the screen.
    for (int i = 1; i <= pz::FOOD_NUM; ++i)
      if (!item(i).inside) landed(i, "red");
  }
  // No finger is still attached: a move of a pointer that is up drags nothing.
  const Point before = item(1).position();
  platform.moveTo({10, 10}, 1);
  EXPECT_EQ(item(1).position(), before);
}

// The same fixture set up without touch, so that presses arrive as mouse events.
class pzFoodMouseTest : public ::testing::Test, protected test::FoodFixture {
 protected:
  pzFoodMouseTest() : FoodFixture(/*touch=*/false) {}
};

TEST_F(pzFoodMouseTest, TheMouseGrabsAnItemOnItsTouchArea) {
  pzFoodItem& it = landed(1, "red");
  const Point c = it.mc->localToGlobal({});
  // Pressed and released before the real drag, so the button is up again when the second press
  // comes. Pointer 0 is the mouse in these tests.
  platform.press({c.x + 100, c.y}, 0);  // outside the ellipse
  EXPECT_FALSE(it.dragged);
  platform.release({c.x + 100, c.y}, 0);
  platform.drag(c, MOUTH, 400, 8, 0);
  EXPECT_TRUE(it.eaten);
}

// Touch and mouse alike: a paused game or a panel drawn over the play keeps the food from
// being grabbed, and a pause lets go of an item held by a finger.
class pzFoodCoveredTest : public ::testing::TestWithParam<bool>, protected test::FoodFixture {
 protected:
  // The parameter is already set when the fixture is built, so it can choose touch or mouse here.
  pzFoodCoveredTest() : FoodFixture(/*touch=*/GetParam()) {}
  // Touches use id 1 and the mouse id 0; a press must carry the id that fits the chosen device.
  int pointer() const { return GetParam() ? 1 : 0; }
};

// The same drag is made three times: paused, under a panel, and with neither. The last one feeds,
// which shows that the first two failed because of the cover and not because of the points or the
// timing.
TEST_P(pzFoodCoveredTest, NoFoodIsGrabbedWhilePausedOrUnderAPanel) {
  pzFoodItem& it = landed(1, "red");
  const Point c = it.mc->localToGlobal({});
  game.state.inPause = true;
  platform.drag(c, MOUTH, 400, 8, pointer());
  EXPECT_FALSE(it.eaten) << "paused";
  game.state.inPause = false;

  // A panel on top of the play, as a dialog or screen is shown.
  auto panel = std::make_shared<Shape>();
  panel->drawRect(0, 0, pz::WIDTH, pz::HEIGHT, 0xFFFFFF);
  // Added last, so it lies above the play and gets the press first. It listens for the event of
  // the device in use, and one press must reach it exactly once.
  test.display().addChild(panel);
  int heard = 0;
  panel->addEventListener(GetParam() ? PointerEvent::TOUCH_BEGIN : PointerEvent::MOUSE_DOWN,
                          Listener::of([&](const Event&) { ++heard; }));
  platform.drag(c, MOUTH, 400, 8, pointer());
  EXPECT_FALSE(it.eaten) << "under the panel";
  EXPECT_EQ(heard, 1) << "the panel took the press";
  panel->removeFromParent();

  platform.advance(600);
  ASSERT_TRUE(it.waiting) << "the item waits for a grab again";
  platform.drag(c, MOUTH, 400, 8, pointer());
  EXPECT_TRUE(it.eaten) << "with neither, the same move feeds it";
}

// The finger stays down through the pause, so its later move and release arrive for an item that
// is no longer held, and even a release on the mouth must not feed. The item is checked at home
// only after the resume and some time to travel.
TEST_P(pzFoodCoveredTest, APauseLetsGoOfAHeldItem) {
  pzFoodItem& it = landed(1, "red");
  platform.press(it.mc->localToGlobal({}), pointer());
  ASSERT_TRUE(it.dragged);
  game.state.inPause = true;
  food->pause();
  EXPECT_FALSE(it.dragged);
  platform.moveTo(MOUTH, pointer());
  platform.release(MOUTH, pointer());
  EXPECT_FALSE(it.eaten) << "let go on the mouth while paused";
  game.state.inPause = false;
  food->resume();
  platform.advance(600);
  EXPECT_TRUE(it.waiting) << "back home after the resume";
  EXPECT_FALSE(it.eaten);
}

// Bool() gives false and true, so each test above runs once with the mouse and once with touch,
// and the function puts that word into the test's name.
INSTANTIATE_TEST_SUITE_P(, pzFoodCoveredTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Touch" : "Mouse"; });

}  // namespace
}  // namespace zz
