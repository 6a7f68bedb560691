// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/PointerEvent.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "support/AllocationCount.hpp"

namespace zz {
namespace {

// A stage with two 100 × 100 squares, `left` at (0, 0) and `right` at (300, 0), inside a
// layer moved by (10, 20), and a log of the events the stage and the squares hear.
struct InputFixture : ::testing::Test {
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  std::shared_ptr<Sprite> layer = std::make_shared<Sprite>();
  std::shared_ptr<Shape> left = square("left", 0);
  std::shared_ptr<Shape> right = square("right", 300);
  std::vector<std::string> log;

  void SetUp() override {
    // This offset puts `left` at stage x 10 to 110 and `right` at x 310 to 410, both at y 20 to
    // 120. The pointer positions in the tests are stage coordinates, while the squares' x() and
    // y() are within the layer.
    layer->setX(10);
    layer->setY(20);
    stage->addChild(layer);
    layer->addChild(left);
    layer->addChild(right);
    // The listeners capture raw pointers, which stay valid because the fixture's own members keep
    // both squares alive for the whole test.
    for (auto* obj :
         {static_cast<DisplayObject*>(left.get()), static_cast<DisplayObject*>(right.get())})
      obj->addEventListener(PointerEvent::TAP, Listener::of([this, obj](const Event&) {
                              log.push_back("tap " + obj->name());
                            }));
    for (auto type : {PointerEvent::TOUCH_BEGIN, PointerEvent::TOUCH_END}) {
      stage->addEventListener(
          type, Listener::of([this](const Event& e) {
            // Neither cast is checked: they rely on these two event types arriving as
            // PointerEvents whose target is a display object.
            const auto& p = static_cast<const PointerEvent&>(e);
            auto* t = static_cast<DisplayObject*>(p.target());
            log.push_back(p.type() + " " + std::to_string(p.touchPointID()) + " " + t->name());
          }));
    }
  }
  // Called by the initialisers of `left` and `right`, before SetUp runs, so it must not depend on
  // anything SetUp prepares.
  static std::shared_ptr<Shape> square(const char* name, double x) {
    auto s = std::make_shared<Shape>();
    s->drawRect(0, 0, 100, 100, 0x00FF00);
    s->setName(name);
    s->setX(x);
    return s;
  }
};

TEST_F(InputFixture, PressAndReleaseOnOneObjectIsATap) {
  stage->mouseDown(50, 50);
  stage->mouseMove(60, 60);
  stage->mouseUp(60, 60);
  // The log must match exactly, so this also shows that mouse input sends the stage no touchBegin
  // or touchEnd.
  EXPECT_EQ(log, (std::vector<std::string>{"tap left"}));
}

TEST_F(InputFixture, ReleasingElsewhereOrAfterADragIsNoTap) {
  stage->mouseDown(50, 50);
  stage->mouseUp(350, 50);  // released over the other square
  EXPECT_TRUE(log.empty());

  stage->mouseDown(50, 50);
  // The grab point is where the mouse was pressed, (50, 50). Moving to (70, 80) therefore shifts
  // the square by (20, 30) from its start at (0, 0).
  left->startDrag();
  stage->mouseMove(70, 80);
  EXPECT_DOUBLE_EQ(left->x(), 20) << "the square follows the mouse, keeping the grab offset";
  EXPECT_DOUBLE_EQ(left->y(), 30);
  // The square has moved along and still lies under the mouse, so the missing tap is due to the
  // drag and not to a release elsewhere.
  stage->mouseUp(70, 80);
  EXPECT_TRUE(log.empty()) << "a drag is not a tap";
  left->stopDrag();
  // Were the drag still on, x would become 500 - 50 = 450.
  stage->mouseMove(500, 500);
  EXPECT_DOUBLE_EQ(left->x(), 20) << "a stopped drag no longer follows";
}

TEST_F(InputFixture, TwoFingersDragTwoObjects) {
  stage->touchBegin(1, 20, 30);   // left, grabbed 10 px in
  stage->touchBegin(2, 320, 30);  // right
  left->startTouchDrag(1);
  right->startTouchDrag(2);
  // Each square moves by its own finger's travel: finger 1 goes (100, 200) from its start, finger
  // 2 goes (100, 100), which takes `right` from x 300 to 400.
  stage->touchMove(1, 120, 230);
  stage->touchMove(2, 420, 130);
  EXPECT_EQ(left->x(), 100);
  EXPECT_EQ(left->y(), 200);
  EXPECT_EQ(right->x(), 400);
  EXPECT_EQ(right->y(), 100);
  stage->touchEnd(1, 120, 230);
  left->stopTouchDrag(1);
  stage->touchMove(2, 520, 130);
  // A drag still tied to finger 1 would put `left` at x 0 - 20 = -20.
  stage->touchMove(1, 0, 0);  // finger 1 no longer drags anything
  EXPECT_EQ(left->x(), 100);
  EXPECT_EQ(right->x(), 500);
  // There is no "touchEnd 2" because finger 2 is still down, and no "tap left" because finger 1
  // was dragging.
  EXPECT_EQ(
      log, (std::vector<std::string>{"touchBegin 1 left", "touchBegin 2 right", "touchEnd 1 left"}))
      << "stage-wide listeners hear every touch, with its id and the object under it";
}

TEST_F(InputFixture, AnObjectFollowsOnlyItsLatestPointer) {
  stage->touchBegin(1, 20, 30);
  left->startTouchDrag(1);
  stage->touchBegin(2, 50, 50);
  left->startTouchDrag(2);
  // If finger 1 still held the square, x would be 200 - 20 = 180. Finger 2 then moves it by 60 -
  // 50 = 10.
  stage->touchMove(1, 200, 200);
  EXPECT_EQ(left->x(), 0);
  stage->touchMove(2, 60, 60);
  EXPECT_EQ(left->x(), 10);
}

TEST(Input, ATouchThroughTheTreeAllocatesNothingOnceItsPointerIsKnown) {
  auto stage = std::make_shared<Stage>();
  std::shared_ptr<DisplayObjectContainer> parent = stage;
  for (int depth = 0; depth < 5; ++depth) {
    auto layer = std::make_shared<Sprite>();
    parent->addChild(layer);
    parent = layer;
  }
  auto target = std::make_shared<Shape>();
  target->drawRect(0, 0, 100, 100, 0x00FF00);
  parent->addChild(target);
  // A plain counter, since a log of strings like the fixture's would allocate by itself and spoil
  // the measurement.
  int heard = 0;
  const Listener count = Listener::of([&](const Event&) { ++heard; });
  target->addEventListener(PointerEvent::TAP, count);
  stage->addEventListener(PointerEvent::TOUCH_BEGIN, count, true);
  stage->addEventListener(PointerEvent::TOUCH_END, count);
  // A tap, then a drag of the target and back, with its pointer known and its drag room made.
  const auto touches = [&] {
    stage->touchBegin(1, 50, 50);
    stage->touchEnd(1, 50, 50);
    stage->touchBegin(1, 50, 50);
    target->startTouchDrag(1);
    stage->touchMove(1, 70, 60);
    stage->touchMove(1, 50, 50);
    target->stopTouchDrag(1);
    stage->touchEnd(1, 50, 50);
  };
  // The first round is the warm-up: whatever is allocated once per pointer or drag is made here,
  // before the count is read.
  touches();
  EXPECT_EQ(target->x(), 0) << "the drag went there and back";
  const std::size_t before = test::allocationCount();
  touches();
  EXPECT_EQ(test::allocationCount(), before);
  // Each round is heard five times: two begins, two ends and one tap, as the second touch is a
  // drag. Two rounds make 10.
  EXPECT_EQ(heard, 10);
}

TEST_F(InputFixture, ActivationAndOrientation) {
  std::vector<std::string> seen;
  for (auto type : {DisplayEvent::ACTIVATE, DisplayEvent::DEACTIVATE})
    stage->addEventListener(type, Listener::of([&](const Event& e) { seen.push_back(e.type()); }));
  stage->setActive(false);
  // Setting the state it already has sends nothing, so `seen` holds one "deactivate" and not two.
  stage->setActive(false);
  stage->setActive(true);
  EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate"}));

  auto cancel =
      Listener::of([](const Event& e) { static_cast<const DisplayEvent&>(e).preventDefault(); });
  EXPECT_FALSE(stage->addOrientationListener(cancel)) << "this platform refuses the listener";
  stage->setOrientationSupported(true);
  // The listener has to be added again, since the earlier call refused it.
  EXPECT_TRUE(stage->addOrientationListener(cancel));
  // False means that a listener called preventDefault, so the caller should not go on with the
  // change.
  EXPECT_FALSE(stage->orientationChanging()) << "the listener cancelled the change";
}

}  // namespace
}  // namespace zz
