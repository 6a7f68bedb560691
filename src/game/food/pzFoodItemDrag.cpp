// SPDX-License-Identifier: GPL-3.0-or-later
// The food item dragged and let go: a return, a pick, a feed or a swipe away, and the wait for a
// grab.
#include <cmath>

#include "constants/pz.hpp"
#include "game/food/pzFood.hpp"
#include "game/food/pzFoodItem.hpp"
#include "game/food/pzFoodItemShared.hpp"
#include "game/food/pzFoodRelease.hpp"
#include "game/hud/pzTextPopup.hpp"
#include "game/round/pzRound.hpp"
#include "game/zib/pzZib.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "sound/pzSoundManager.hpp"
#include "store/pzLearning.hpp"

namespace zz {

using namespace foodItem;

void pzFoodItem::startDrag(int touchPointID_) {
  if (!_game.state.ready || !waiting || dragged) return;
  endPick();  // a chosen item taken up again is held; let go as a tap it is chosen again
  legalOnDrag = legalNow();
  _game.layers.foodHolder->addChild(mc);  // on top of the other food
  ready = false;
  stopMotions();
  dragStartX = static_cast<int>(mc->x());
  dragStartY = static_cast<int>(mc->y());
  dragStartTime = static_cast<int>(getTimer());
  touchPointID = touchPointID_;
  if (touchPointID == PointerEvent::MOUSE_ID)
    mc->startDrag();
  else
    mc->startTouchDrag(touchPointID);
  dragged = true;
  // An item caught while fading or still small recovers.
  move(0.5, {{"alpha", 1}, {"scaleX", 1}, {"scaleY", 1}}, nullptr);
}

void pzFoodItem::stopDrag(int touchPointID_) {
  if (!dragged || touchPointID_ != touchPointID) return;
  endPointerDrag();
  timeGap = static_cast<int>(getTimer()) - dragStartTime;

  const pzZib* zib = creature();
  const std::optional<Point> mouth = _spawner.creatureMouth();
  if (!mouth) {
    flyBack();  // nobody to feed
    return;
  }
  const pzFoodRelease release = _spawner.help.release(
      {static_cast<double>(dragStartX), static_cast<double>(dragStartY)}, position(),
      mc->parent()->globalToLocal(*mouth), timeGap, zib->swapping, _game.state.fingerHelp);
  switch (release.kind) {
    case pzFoodRelease::Kind::Return:
      flyBack();
      break;
    case pzFoodRelease::Kind::Pick:
      pick();
      break;
    case pzFoodRelease::Kind::RollOn:
      rollOn();
      break;
    case pzFoodRelease::Kind::Feed:
      check(false);
      break;
    case pzFoodRelease::Kind::FlyOut:
      flyOut(release.angle);
      break;
  }
}

void pzFoodItem::externalCheck() {
  legalOnDrag = legalNow();
  // There was no drag, so the elapsed time is 0 and the verdict just taken counts as fed in time.
  timeGap = 0;
  check(true);
}

void pzFoodItem::check(bool byDoubleTap) {
  endPick();  // a chosen item judged by the creature's double tap
  isExternalCheck = byDoubleTap;
  waitForGrab(false);
  ready = false;
  if (color == "dummy" || eatable()) {
    toMouth();
    return;
  }
  const Point refusedAt = position();
  if (byDoubleTap)
    leave(true);
  else
    flyBack();
  if (pzZib* zib = creature()) zib->playLabel("no");
  _game.sounds->playEffect("no");
  if (_game.state.ready) {
    popupAt(std::to_string(_game.round->error()), pzTextPopup::ERROR, refusedAt.x, refusedAt.y);
    pzLearning::wrong(_game.state.myColor, given());
  }
}

void pzFoodItem::flyOut(double angle) {
  pzGameContext& m = _game;
  m.sounds->playEffect("flyOut");
  if (m.state.ready && !isBonus) {
    if (color != m.state.myColor) {
      popupAt(points(m.round->addSwipePoints()), pzTextPopup::RIGHT_FOOD, origX, origY);
      m.round->checkSpeedBonus();
    } else {
      m.round->miss();
      pzLearning::missed(color);
    }
  }
  waitForGrab(false);
  ready = false;
  mc->setAlpha(1);
  move(0.3,
       {{"x", dragStartX + pz::WIDTH * std::cos(angle)},
        {"y", dragStartY + pz::WIDTH * std::sin(angle)}},
       [this] { remove(); });
}

void pzFoodItem::flyBack() {
  time = 0;
  waitForGrab(true);
  ready = true;
  move(0.3,
       {{"x", dragStartX + spread()}, {"y", dragStartY + spread()}, {"scaleX", 1}, {"scaleY", 1}},
       [this] { drift(); });
}

void pzFoodItem::endPointerDrag() {
  // Makes a call without a drag harmless. touchPointID must still be that of the grab, since it
  // decides which kind of drag is stopped.
  if (!dragged) return;
  if (touchPointID == PointerEvent::MOUSE_ID)
    mc->stopDrag();
  else
    mc->stopTouchDrag(touchPointID);
  dragged = false;
}

void pzFoodItem::waitForGrab(bool on) {
  waiting = on;
  // Where the device has touch, the spawner routes every touch; else the item hears the mouse.
  Stage* stage = on ? _game.display.stage() : nullptr;
  const bool mouse = stage && !stage->supportsTouchEvents();
  if (mouse == !_mouseStage.expired()) return;
  // Otherwise the area lets taps through to what lies below (the creature, the bubble).
  _touchArea->setMouseEnabled(mouse);
  const Listener down = Listener::member(this, &pzFoodItem::onMouseDown);
  const Listener up = Listener::member(this, &pzFoodItem::onMouseUp);
  if (mouse) {
    _touchArea->addEventListener(PointerEvent::MOUSE_DOWN, down);
    stage->addEventListener(PointerEvent::MOUSE_UP, up);
    _mouseStage = std::static_pointer_cast<Stage>(stage->shared_from_this());
  } else {
    _touchArea->removeEventListener(PointerEvent::MOUSE_DOWN, down);
    if (const std::shared_ptr<Stage> listened = _mouseStage.lock())
      listened->removeEventListener(PointerEvent::MOUSE_UP, up);
    _mouseStage.reset();
  }
}

void pzFoodItem::onMouseDown(const PointerEvent& e) {
  if (_spawner.takesPress(e)) startDrag(PointerEvent::MOUSE_ID);
}
void pzFoodItem::onMouseUp(const PointerEvent&) { stopDrag(PointerEvent::MOUSE_ID); }

}  // namespace zz
