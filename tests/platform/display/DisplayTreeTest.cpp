// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>

#include "core/ClassBuilder.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/DisplayClasses.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"

namespace zz {
namespace {

// Checks the tree of display objects: stacking, coordinates, bounds, hit tests, drawing to pixels
// and properties reached by name. Containers hold their children through shared pointers, and each
// object places itself relative to its parent, so a point passes through every level up to the
// root on its way to the stage. Hit tests take stage coordinates and go from the topmost object
// down. This helper makes a red rectangle whose corner lies at its own origin, which keeps the
// expected numbers easy to work out.
std::shared_ptr<Shape> box(double w, double h, const char* name = "") {
  auto s = std::make_shared<Shape>();
  s->drawRect(0, 0, w, h, 0xFF0000);
  s->setName(name);
  return s;
}

TEST(DisplayTree, StackingAddsOnTopAtTheBottomAndMovesToTheTop) {
  Sprite c;
  auto a = box(1, 1, "a"), b = box(1, 1, "b"), d = box(1, 1, "d");
  c.addChild(a);
  c.addChild(b);
  // Index 0 is the bottom and the highest index the top. The order goes from a, b to d, a, b, and
  // adding d once more makes it a, b, d, still three children.
  c.addChildAt(d, 0);
  ASSERT_EQ(c.numChildren(), 3);
  EXPECT_EQ(c.getChildAt(0), d) << "addChildAt(0) puts it at the bottom";
  EXPECT_EQ(c.getChildAt(2), b);
  c.addChild(d);  // already a child: moves to the top
  EXPECT_EQ(c.getChildAt(2), d);
  EXPECT_EQ(c.numChildren(), 3);
  EXPECT_EQ(c.getChildByName("a"), a);
  EXPECT_EQ(c.getChildByName("zz"), nullptr);
  EXPECT_TRUE(c.removeChild(*a));
  EXPECT_FALSE(c.removeChild(*a)) << "a second removal finds nothing";
  EXPECT_EQ(a->parent(), nullptr);
}

TEST(DisplayTree, AddingMovesAChildBetweenContainersAndRefusesCycles) {
  auto outer = std::make_shared<Sprite>();
  auto inner = std::make_shared<Sprite>();
  auto s = box(1, 1);
  outer->addChild(inner);
  outer->addChild(s);
  // Adding to a new parent takes the child out of the old one, so outer is left with inner alone
  // and no object is ever listed in two places.
  inner->addChild(s);
  EXPECT_EQ(outer->numChildren(), 1);
  EXPECT_EQ(s->parent(), inner.get());
  // An object inside its own descendant would close a loop, and a walk up through parent() would
  // never end. Adding an object to itself is the shortest such loop.
  EXPECT_THROW(inner->addChild(outer), std::invalid_argument);
  EXPECT_THROW(inner->addChild(inner), std::invalid_argument);
}

TEST(DisplayTree, CoordinatesComposeThroughNestedContainers) {
  auto stage = std::make_shared<Stage>();
  auto outer = std::make_shared<Sprite>();
  auto inner = std::make_shared<Sprite>();
  stage->addChild(outer);
  outer->addChild(inner);
  outer->setX(100);
  outer->setY(50);
  outer->setRotation(90);
  inner->setX(10);
  inner->setScaleX(-2);
  inner->setScaleY(3);
  // inner (1, 1) → scaled (−2, 3) → +(10, 0) = (8, 3) → rotated 90° clockwise (−3, 8) → +(100, 50)
  Point g = inner->localToGlobal({1, 1});
  EXPECT_NEAR(g.x, 97, 1e-9);
  EXPECT_NEAR(g.y, 58, 1e-9);
  Point back = inner->globalToLocal(g);
  EXPECT_NEAR(back.x, 1, 1e-9);
  EXPECT_NEAR(back.y, 1, 1e-9);
  // With a scale of 0 the matrix has no inverse; the answer is infinite rather than an exception
  // or a made-up point.
  inner->setScaleY(0);
  EXPECT_TRUE(std::isinf(inner->globalToLocal({0, 0}).x)) << "a flat object maps nothing";
}

// The matrices kept from the root follow every way an object or one above it can move; each
// step is checked against the matrix made afresh from the tree, after a read that kept the old.
TEST(DisplayTree, KeptMatricesFollowEveryMoveAboveAndBelow) {
  auto stage = std::make_shared<Stage>();
  auto top = std::make_shared<Sprite>(), mid = std::make_shared<Sprite>();
  auto other = std::make_shared<Sprite>();
  auto leaf = box(10, 10);
  stage->addChild(top);
  stage->addChild(other);
  top->addChild(mid);
  mid->addChild(leaf);
  other->setX(300);
  other->setScale(2);
  // Walks from the leaf to the root and puts each parent's matrix on the left, so the leaf's own
  // transform is applied first. It uses only the plain properties, never a kept matrix.
  const auto fresh = [&] {
    Matrix m;
    for (const DisplayObject* o = leaf.get(); o; o = o->parent())
      m = Matrix::fromTransform(o->x(), o->y(), o->scaleX(), o->scaleY(), o->rotation()) * m;
    return m.apply({5, 5});
  };
  // The steps build on one another: each starts from the tree the one before left behind, so their
  // order matters. The middle can only come back after it was taken out, for example.
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"the top moves", [&] { top->setX(40); }},
      {"the middle turns", [&] { mid->setRotation(30); }},
      {"the leaf scales", [&] { leaf->setScaleY(-1.5); }},
      {"the middle is resized", [&] { mid->setWidth(25); }},
      {"the top is scaled", [&] { top->setScale(0.5); }},
      {"the middle moves to another container", [&] { other->addChild(mid); }},
      {"the middle is taken out", [&] { mid->removeFromParent(); }},
      {"the middle comes back", [&] { top->addChildAt(mid, 0); }},
      {"the leaf moves up", [&] { leaf->setY(-7); }},
  };
  for (const auto& [what, step] : steps) {
    // Without this read there might be no kept matrix to go stale, and a step that failed to renew
    // it would pass unnoticed.
    leaf->localToGlobal({});
    step();
    const Point want = fresh(), got = leaf->localToGlobal({5, 5});
    EXPECT_NEAR(got.x, want.x, 1e-9) << what;
    EXPECT_NEAR(got.y, want.y, 1e-9) << what;
    // While the middle is out of the tree the leaf has no stage, so only the coordinates are
    // compared. Otherwise (5, 5), the centre of the 10 by 10 box, must be hit wherever it lands.
    if (leaf->stage()) {
      EXPECT_EQ(stage->objectUnder(want.x, want.y), leaf.get()) << what;
      EXPECT_TRUE(leaf->hitTestPoint(want.x, want.y)) << what;
    }
  }
}

TEST(DisplayTree, BoundsAndWidthFollowScaleAndMirroring) {
  Sprite c;
  auto s = box(40, 20);
  c.addChild(s);
  s->setScaleX(-1);
  s->setX(100);
  // Mirrored, the box runs left from x = 100, so it covers 60 to 100. At width 80 it covers 20 to
  // 100.
  EXPECT_EQ(s->getBounds(&c), (Rectangle{60, 0, 40, 20}));
  EXPECT_DOUBLE_EQ(s->width(), 40);
  s->setWidth(80);
  EXPECT_DOUBLE_EQ(s->scaleX(), -2) << "resizing keeps the mirroring";
  EXPECT_EQ(c.localBounds(), (Rectangle{20, 0, 80, 20}));
}

TEST(DisplayTree, RotationIsKeptWithinAHalfTurn) {
  Shape s;
  s.setRotation(270);
  // Whole turns are taken off or added: 270 - 360 = -90.
  EXPECT_DOUBLE_EQ(s.rotation(), -90);
  s.setRotation(-540);
  // -540 comes to a half turn, where 180 and -180 mean the same direction, so the sign is left
  // open.
  EXPECT_DOUBLE_EQ(std::abs(s.rotation()), 180);
}

TEST(HitTest, EllipsesAreHitByTheirGeometryEvenWhenTransparent) {
  auto stage = std::make_shared<Stage>();
  auto e = std::make_shared<Shape>();
  e->drawEllipse(0, 0, 100, 50, 0x000000, 0);  // fully transparent: invisible, still tappable
  e->setX(200);
  e->setY(100);
  stage->addChild(e);
  struct Case {
    double x, y;
    bool hit;
  } cases[] = {
      {250, 125, true},   // centre
      {201, 125, true},   // left end of the long axis
      {250, 101, true},   // top of the short axis
      {205, 105, false},  // inside the bounding box, outside the ellipse
      {295, 145, false},  // the same at the opposite corner
      {305, 125, false},  // outside the box
  };
  for (const auto& c : cases) {
    EXPECT_EQ(e->hitTestPoint(c.x, c.y), c.hit) << c.x << "," << c.y;
    // Compared with the ellipse and not with null, because a miss can still return the stage.
    EXPECT_EQ(stage->objectUnder(c.x, c.y) == e.get(), c.hit) << c.x << "," << c.y;
  }
}

TEST(HitTest, ObjectsTakingNoTapsLetThePointerThrough) {
  auto stage = std::make_shared<Stage>();
  auto below = box(100, 100, "below");
  auto button = std::make_shared<Sprite>();
  auto face = box(100, 100, "face");
  auto tick = box(50, 50, "tick");
  button->addChild(face);
  button->addChild(tick);
  stage->addChild(below);
  stage->addChild(button);

  EXPECT_EQ(stage->objectUnder(10, 10), tick.get());
  // The settings add up from here on, and each one sends the same point to the next candidate:
  // tick, face, button, below and at last the stage.
  tick->setMouseEnabled(false);
  EXPECT_EQ(stage->objectUnder(10, 10), face.get()) << "the tick lets the tap through";
  button->setMouseChildren(false);
  EXPECT_EQ(stage->objectUnder(10, 10), button.get()) << "the button takes its children's taps";
  button->setMouseEnabled(false);
  EXPECT_EQ(stage->objectUnder(10, 10), below.get());
  below->setVisible(false);
  EXPECT_EQ(stage->objectUnder(10, 10), stage.get()) << "hidden objects take nothing";
}

TEST(ShapeRaster, InteriorsAreSolidAndEdgesPartlyCovered) {
  Shape s;
  s.drawEllipse(0, 0, 20, 10, 0x3366FF, 1);
  s.drawRect(8, 4, 4, 2, 0xFF0000, 0.5);  // translucent, on top
  auto c = s.content();
  ASSERT_TRUE(c.image);
  EXPECT_EQ(c.rect, (Rectangle{0, 0, 20, 10}));
  EXPECT_EQ(c.image->getPixel32(5, 5), 0xFF3366FFu) << "inside the ellipse";
  // Alpha 0.5 becomes 0x80. The later drawing replaces the pixel instead of blending with it: red
  // mixed over the opaque blue would have stayed opaque and kept some blue.
  EXPECT_EQ(c.image->getPixel32(9, 4), 0x80FF0000u) << "the rectangle painted over it";
  EXPECT_EQ(c.image->getPixel32(0, 0) >> 24, 0u) << "the corner lies outside";
  // The half axes are 10 and 5 around (10, 5). This pixel's outer corner (2, 1) gives 0.64 + 0.64
  // = 1.28, outside, and its inner corner (3, 2) gives 0.49 + 0.36 = 0.85, inside, so its cover is
  // partial.
  std::uint32_t edge = c.image->getPixel32(2, 1) >> 24;
  EXPECT_GT(edge, 0u);
  EXPECT_LT(edge, 255u) << "the ellipse's edge crosses this pixel";
}

struct Badge : MovieClip {};  // a game class described on top of a display class

TEST(DisplayClasses, PropertiesByNameAndInheritedByGameClasses) {
  registerDisplayClasses();
  registerDisplayClasses();  // a second call changes nothing
  // Static, so the class is added only once even when the test is repeated in one process.
  static const ClassInfo& badge = ClassBuilder<Badge>("test.Badge").parent<MovieClip>().add();
  auto b = std::make_shared<Badge>();
  EXPECT_TRUE(b->setProperty("x", 12));
  EXPECT_TRUE(b->setProperty("alpha", 0.5));
  EXPECT_DOUBLE_EQ(b->x(), 12);
  EXPECT_DOUBLE_EQ(b->getProperty("alpha").toNumber(), 0.5);
  EXPECT_TRUE(badge.findProperty("mouseChildren")) << "inherited through Sprite";
  auto t = std::make_shared<TextField>();
  EXPECT_TRUE(t->setProperty("text", "Hi"));
  EXPECT_EQ(t->text(), "Hi");
  EXPECT_EQ(t->toString(), "[object TextField]");
  std::string why;
  // An unknown name is refused with false and a reason written to why, not with an exception.
  EXPECT_FALSE(t->setProperty("smoothing", true, &why))
      << "a bitmap's property, not a text field's";
  EXPECT_FALSE(why.empty());
}

}  // namespace
}  // namespace zz
