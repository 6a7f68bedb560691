// SPDX-License-Identifier: GPL-3.0-or-later
// The food item chosen by a tap and sent by a second, and a short drop rolled on to the mouth.
#include "constants/pz.hpp"
#include "game/food/pzFood.hpp"
#include "game/food/pzFoodItem.hpp"
#include "game/zib/pzZib.hpp"
#include "platform/display/ColorTransform.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace zz {

namespace {
constexpr double LIFT_SCALE = 1.2;
constexpr double LIFT_SECONDS = 0.15;
constexpr double GLOW_OFFSET = 25;   // channel units added to the picture's colours
constexpr double HALO_SCALE = 0.75;  // of the glow art, about the tile's size
constexpr double WOBBLE_DEGREES = 9;
constexpr double WOBBLE_SECONDS = 0.18;
constexpr double SEND_SECONDS = 0.3;
constexpr double ROLL_SECONDS = 0.4;

ColorTransform glow() {
  ColorTransform ct;
  ct.redOffset = ct.greenOffset = ct.blueOffset = GLOW_OFFSET;
  return ct;
}
}  // namespace

void pzFoodItem::pick() {
  if (!_game.state.ready || !inside || !waiting || dragged || eaten) return;
  _spawner.putDownAllBut(*this);
  stopMotions();
  picked = true;
  _pickedFrames = 0;
  ready = true;
  waitForGrab(true);
  _game.layers.foodHolder->addChild(mc);  // on top of the other food
  mc->setColorTransform(glow());
  if (!_glow) {
    if (const ImagePtr& light = _spawner.pickGlow()) {
      _glow = std::make_shared<Bitmap>(light, true);
      _glow->setScale(HALO_SCALE);
      _glow->setX(-light->width() * HALO_SCALE / 2);
      _glow->setY(-light->height() * HALO_SCALE / 2);
      _glow->setMouseEnabled(false);
      mc->addChildAt(_glow, 0);
    }
  }
  if (_glow) _glow->setVisible(true);
  move(LIFT_SECONDS, {{"alpha", 1}, {"scaleX", LIFT_SCALE}, {"scaleY", LIFT_SCALE}},
       [this] { wobble(); });
  // The sheets have no glance towards the food: the creature's idle gesture shows it noticed.
  if (pzZib* zib = creature(); zib && !zib->swapping) zib->playLabel("idle");
}

void pzFoodItem::wobble() {
  if (!picked) return;
  _wobbleSide = -_wobbleSide;
  _wobbleLeg.set("rotation", WOBBLE_DEGREES * _wobbleSide);
  Tween::restart(_wobbleMotion, mc, WOBBLE_SECONDS, _wobbleLeg);
}

void pzFoodItem::endPick() {
  if (!picked) return;
  picked = false;
  if (_wobbleMotion) _wobbleMotion->kill();
  mc->setColorTransform({});
  mc->setRotation(0);
  if (_glow) _glow->setVisible(false);
}

void pzFoodItem::putDown() {
  if (!picked) return;
  endPick();
  stopMotions();
  flyBack();
}

bool pzFoodItem::sendToMouth() {
  const pzZib* zib = creature();
  const std::optional<Point> mouth = _spawner.creatureMouth();
  if (!_game.state.ready || !inside || !waiting || dragged || !zib || zib->swapping || !mouth)
    return false;
  endPick();
  stopMotions();
  legalOnDrag = legalNow();  // the second tap is the child's answer
  timeGap = 0;
  dragStartX = static_cast<int>(mc->x());  // refused, it comes back here
  dragStartY = static_cast<int>(mc->y());
  waitForGrab(false);
  ready = false;
  const Point to = mc->parent()->globalToLocal(*mouth);
  move(SEND_SECONDS, {{"x", to.x}, {"y", to.y}, {"scaleX", 1}, {"scaleY", 1}},
       [this] { check(false); });
  return true;
}

void pzFoodItem::rollOn() {
  const std::optional<Point> mouth = _spawner.creatureMouth();
  if (!mouth) {
    flyBack();
    return;
  }
  waitForGrab(false);
  ready = false;
  const Point to = mc->parent()->globalToLocal(*mouth);
  const double turn = to.x < mc->x() ? -360 : 360;
  move(ROLL_SECONDS, {{"x", to.x}, {"y", to.y}, {"rotation", turn}}, [this] {
    mc->setRotation(0);
    check(false);
  });
}

}  // namespace zz
