// SPDX-License-Identifier: GPL-3.0-or-later
// The double taps of the classic mode: on the creature it feeds all fitting food at once, on
// the bubble it clears the food away; both count for the style bonus.

#include "game/food/pzFood.hpp"
#include "game/tip/pzTip.hpp"
#include "game/zib/pzBubble.hpp"
#include "store/pzSO.hpp"
#include "support/game/PlayFixture.hpp"

namespace zz {
namespace {

class DoubleTapTest : public test::PlayFixture {
 protected:
  void SetUp() override {
    makeZibs();
    manager->make(manager->food);
    manager->make(manager->tip);
    manager->make(manager->bubble);
    manager->state().myColor = "red";
    zib().fall("game");
    frames(20);
    platform.advance(1000);
  }

  // Taps at `at`, `gapMs` apart; the double taps the round counted.
  int taps(Point at, int count, double gapMs) {
    const int before = manager->round->doubleClickCount;
    for (int i = 0; i < count; ++i) {
      platform.tap(at);
      platform.advance(gapMs);
    }
    return manager->round->doubleClickCount - before;
  }
  Point onZib() {
    return {zib().x() + pz::ZIB_TOUCH_X + TOUCH_SIZE.x / 2,
            zib().y() + pz::ZIB_TOUCH_Y + TOUCH_SIZE.y / 2};
  }
  static constexpr Point ON_BUBBLE{pz::BUBBLE_X + pz::BUBBLE_WIDTH / 2.0,
                                   pz::BUBBLE_Y + pz::BUBBLE_HEIGHT / 2.0};
};

TEST_F(DoubleTapTest, TapsLessThan300MsApartMakeADoubleTapAndEachTapStartsTheNext) {
  struct Case {
    int taps;
    double gapMs;
    int doubles;
  };
  zib().waitDoubleClick();
  manager->bubble->show();
  for (Point at : {onZib(), ON_BUBBLE}) {
    for (const Case& c : {Case{2, 250, 1}, Case{3, 250, 2}, Case{2, 350, 0}}) {
      EXPECT_EQ(taps(at, c.taps, c.gapMs), c.doubles)
          << c.taps << " taps " << c.gapMs << " ms apart at (" << at.x << ", " << at.y << ")";
      platform.advance(1000);
    }
  }
}

TEST_F(DoubleTapTest, TheCreaturesDoubleTapEndsABirthdayAndTheDoubleTip) {
  zib().waitDoubleClick();
  manager->bonuses->startBirthday();
  EXPECT_EQ(taps(onZib(), 2, 250), 1);
  EXPECT_FALSE(manager->state().bonus.inBirthday);

  zib().unwaitDoubleClick();
  EXPECT_EQ(taps(onZib(), 2, 250), 0) << "taps are taken only from a round's start to its end";
}

TEST_F(DoubleTapTest, OutsideTheClassicModeTapsOnTheBubbleDoNothing) {
  manager->state().mode = pzMode::Time;
  manager->bubble->show();
  EXPECT_EQ(taps(ON_BUBBLE, 2, 250), 0);
}

}  // namespace
}  // namespace zz
