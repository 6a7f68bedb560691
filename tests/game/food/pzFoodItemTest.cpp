// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "game/bonus/pzBonuses.hpp"
#include "game/food/FoodFixture.hpp"
#include "game/food/pzFoodItem.hpp"

namespace zz {
namespace {

// Plays single food items through a simulated pointer and clock, and checks what becomes of the
// item and of the round's counts. landed() supplies an item that can be grabbed, platform.drag()
// or a press and release moves it, and platform.advance() runs the time that a bite, a flight or
// the way home takes. The eaten flag is read right at the release, while rightCount and bonusCount
// are read only after some time has passed. Loops that land a new item end each pass with an
// advance, so that the last item is out of the way first.
class pzFoodItemTest : public ::testing::Test, protected test::FoodFixture {};

// One item serves all rows, which works because each row writes all five inputs of the check, so
// nothing carries over from the row before. The grace covers bubble ages below 10: at age 9 the
// previous request is still legal, at 10 it is not. A previous value of "rainbow" makes any kind
// legal for that time, even a dummy, while a previous colour helps only that colour.
TEST_F(pzFoodItemTest, LegalityHasItsGraceAfterAChangeAndAfterARainbow) {
  struct Case {
    const char* what;
    std::string_view kind, request, previous;
    int bubbleAge;
    bool rainbow;
    bool legal;
  };
  const Case cases[] = {
      {"the request", "red", "red", "", 100, false, true},
      {"another colour", "blue", "red", "", 100, false, false},
      {"anything while a rainbow is on", "dummy", "red", "", 100, true, true},
      {"the previous request, 9 frames into the change", "blue", "red", "blue", 9, false, true},
      {"the previous request, 10 frames into the change", "blue", "red", "blue", 10, false, false},
      {"anything, 9 frames after a rainbow", "dummy", "red", "rainbow", 9, false, true},
      {"anything, 10 frames after a rainbow", "green", "red", "rainbow", 10, false, false},
      {"a third colour during the grace", "green", "red", "blue", 2, false, false},
  };
  pzFoodItem& it = landed(1, "red");
  for (const Case& c : cases) {
    it.color = c.kind;
    game.state.myColor = c.request;
    game.state.prevColor = c.previous;
    bubble->frameAge = c.bubbleAge;
    game.state.bonus.inRainbow = c.rainbow;
    EXPECT_EQ(it.legalNow(), c.legal) << c.what;
  }
}

// Where the item rests, the pixel it is grabbed by.
Point at(const pzFoodItem& it) { return it.mc->localToGlobal({}); }

// The rows separate distance from speed. A 30 px move is too short to count as a move. A drop 150
// px from the mouth feeds even after 3000 ms, because distance alone decides there. The same 120
// px upward returns in 900 ms but swipes in 200 ms, as a flick may last 600 ms at most.
TEST_F(pzFoodItemTest, ReleasesReturnFeedOrSwipe) {
  game.state.fingerHelp = false;  // the plain game: a tap returns the item
  enum class Then { Returns, Eaten, Swiped };
  struct Case {
    const char* what;
    Point offset;  // from the item, or from the mouth when `toMouth`
    bool toMouth;
    double ms;
    Then then;
  };
  const Case cases[] = {
      {"a short move returns", {30, 0}, false, 100, Then::Returns},
      {"dropped within 180 px of the mouth, slowly", {-150, 0}, true, 3000, Then::Eaten},
      {"a slow release away from the mouth returns", {0, -120}, false, 900, Then::Returns},
      {"a quick flick upward swipes", {0, -120}, false, 200, Then::Swiped},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pzFoodItem& it = landed(2, "red");
    // Taken before the drag, since the item moves with the finger and this point is needed again
    // to check the way home.
    const Point from = at(it);
    const Point to = c.toMouth ? Point{MOUTH.x + c.offset.x, MOUTH.y + c.offset.y}
                               : Point{from.x + c.offset.x, from.y + c.offset.y};
    platform.drag(from, to, c.ms);
    EXPECT_FALSE(it.dragged);
    switch (c.then) {
      case Then::Returns:
        // The item can be grabbed again from the moment of release, while it is still on its way
        // back. Only its position needs the 300 ms below.
        EXPECT_TRUE(it.waiting && it.ready && !it.eaten);
        platform.advance(300);
        // dist2 gives the squared distance, so the limit is squared too: 15 px off gives 225,
        // which is under 256 and passes.
        EXPECT_LT(pz::dist2(it.position().x, it.position().y, from.x, from.y), 16 * 16)
            << "back where it was grabbed";
        break;
      case Then::Eaten:
        EXPECT_TRUE(it.eaten && it.insideZib);
        platform.advance(400);
        EXPECT_FALSE(it.inside) << "eaten and free again";
        break;
      case Then::Swiped:
        // A swiped item stops waiting at once, so it cannot be caught again in flight, but it
        // stays inside until the flight is over.
        EXPECT_FALSE(it.waiting);
        platform.advance(300);
        EXPECT_FALSE(it.inside);
        break;
    }
    // Lets the item finish whatever the row started, because the next row lands the same item 2
    // again.
    platform.advance(500);
  }
}

TEST_F(pzFoodItemTest, AFlickAimedAtTheMouthFeedsFromAfar) {
  pzFoodItem& it = landed(3, "red");
  const Point from = at(it);
  const double dx = MOUTH.x - from.x, dy = MOUTH.y - from.y;
  const double len = std::sqrt(dx * dx + dy * dy);
  ASSERT_GT(len, 250) << "the item rests far from the mouth";
  // dx / len and dy / len form a direction of length 1, so the drag is 80 px long wherever the
  // item rests. With the mouth 300 px right and 400 px down, len is 500 and the finger moves 48 px
  // right and 64 px down. That is over the 40 px of a move and fast enough for a flick.
  platform.drag(from, {from.x + dx / len * 80, from.y + dy / len * 80}, 150);
  EXPECT_TRUE(it.eaten);
  platform.advance(250);
  EXPECT_EQ(round->rightCount, 1) << "eaten once at the mouth";
}

// The two times lie on either side of LEGAL_GRAB_MS: after 800 ms the grab still counts as right,
// after 1200 ms the item is judged by the new request and refused.
TEST_F(pzFoodItemTest, AGrabLegalWhenMadeCountsForOneSecond) {
  for (const double ms : {800.0, 1200.0}) {
    SCOPED_TRACE(ms);
    // The pass before left the request at blue, so it must be red again before the item is
    // grabbed.
    game.state.myColor = "red";
    pzFoodItem& it = landed(4, "red");
    // The counts run on through both passes, so the error is measured against this value and not
    // against zero.
    const int errors = round->errorCount;
    platform.press(at(it));
    game.state.prevColor = "red";  // the request changes under the finger
    game.state.myColor = "blue";
    // Age 50 is far past the 10 frames of grace for the previous request. Without this the red
    // item could be legal through the grace, and the test would say nothing about the grab.
    bubble->frameAge = 50;
    platform.advance(ms);
    platform.moveTo(MOUTH);
    platform.release(MOUTH);
    if (ms < pzFoodItem::LEGAL_GRAB_MS) {
      EXPECT_TRUE(it.eaten) << "still right";
    } else {
      EXPECT_FALSE(it.eaten) << "refused";
      EXPECT_TRUE(it.waiting && it.ready) << "and back where it was grabbed";
      EXPECT_EQ(round->errorCount, errors + 1);
    }
    platform.advance(1000);
  }
}

// A dummy is accepted at the release like right food, and the error follows only while it is in
// the mouth. At 450 ms the charge is made but the item is still inside; 600 ms later it has left.
// The error count of exactly 1 also shows that the release itself did not charge a second time.
TEST_F(pzFoodItemTest, ADummyOnTheMouthIsTakenInAndSpatOut) {
  pzFoodItem& it = landed(5, "dummy");
  platform.drag(at(it), MOUTH, 500);
  EXPECT_TRUE(it.eaten) << "taken in";
  platform.advance(450);
  EXPECT_EQ(round->errorCount, 1) << "charged once, when squeezed";
  EXPECT_EQ(round->rightCount, 0);
  EXPECT_TRUE(it.inside) << "still flying out of the mouth";
  platform.advance(600);
  EXPECT_FALSE(it.inside);
}

// Both swipes are the same move, 150 px up in 150 ms, so only the colour decides which count
// rises. The counts are not reset between them: missCount still at 1 after the second swipe shows
// that wrong food adds no miss.
TEST_F(pzFoodItemTest, SwipingTheRequestIsAMissAndWrongFoodScores) {
  pzFoodItem& right = landed(6, "red");
  platform.drag(at(right), {at(right).x, at(right).y - 150}, 150);
  EXPECT_EQ(round->missCount, 1);
  EXPECT_EQ(round->swipeCount, 0);

  pzFoodItem& wrong = landed(7, "green");
  platform.drag(at(wrong), {at(wrong).x, at(wrong).y - 150}, 150);
  EXPECT_EQ(round->swipeCount, 1);
  EXPECT_EQ(round->missCount, 1);
}

TEST_F(pzFoodItemTest, AnEatenBonusStartsItsState) {
  struct Case {
    int number;
    bool pzBonusFlags::*state;
  };
  const Case cases[] = {{2, &pzBonusFlags::inFreeze},  {3, &pzBonusFlags::inMono},
                        {4, &pzBonusFlags::inRainbow}, {6, &pzBonusFlags::inMushroom},
                        {7, &pzBonusFlags::inChaos},   {9, &pzBonusFlags::inBirthday}};
  int eaten = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    // Ends the state started by the row before, so a flag found set below comes from this row's
    // bonus.
    bonuses->reset();
    // Takes the items in turn and keeps the index within 1 to FOOD_NUM: with none eaten it is 1,
    // after one it is 2, and after FOOD_NUM it is 1 again.
    pzFoodItem& it = landed(1 + eaten % pz::FOOD_NUM, "bonus", c.number);
    platform.drag(at(it), MOUTH, 300);
    platform.advance(250);
    EXPECT_TRUE(game.state.bonus.*c.state);
    // bonusCount belongs to the round and is not cleared by bonuses->reset(), so it must match the
    // running total, which is raised here.
    EXPECT_EQ(round->bonusCount, ++eaten);
    platform.advance(500);
  }
}

// state.ready belongs to the round and it.ready to the item. With the round not live the drag has
// no effect, and the item keeps its own ready flag.
TEST_F(pzFoodItemTest, NoGrabOutsideALiveRound) {
  pzFoodItem& it = landed(1, "red");
  game.state.ready = false;
  platform.drag(at(it), MOUTH, 300);
  EXPECT_FALSE(it.eaten);
  EXPECT_TRUE(it.ready);
}

TEST_F(pzFoodItemTest, ABonusStepsThroughItsTilesEverySixFrames) {
  pzFoodItem& it = landed(1, "bonus", 5);  // promotion: tiles 60 to 62
  ASSERT_EQ(it.color, "bonus5");
  // Counter and tile are set by hand to start on the last tile. From a counter of 0 the tile
  // changes within five updates, from 62 round to 60, and the six updates after that bring exactly
  // one more step, to 61.
  it.animCtr = 0;
  it.curFrame = 62;
  for (int frame = 1; frame <= 5; ++frame) it.update();
  EXPECT_EQ(it.curFrame, 60) << "after the last tile comes the first";
  for (int frame = 1; frame <= 6; ++frame) it.update();
  EXPECT_EQ(it.curFrame, 61);
}

TEST_F(pzFoodItemTest, WithoutDriftLandedFoodStaysPut) {
  pzFoodItem& it = landed(2, "red");
  const Point rest = it.position();
  platform.advance(5000);
  // Compared exactly and not within a tolerance, so even a tiny movement over the five seconds
  // fails the test.
  EXPECT_EQ(it.position(), rest);
}

}  // namespace
}  // namespace zz
