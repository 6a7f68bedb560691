// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/zib/pzBubble.hpp"

#include "constants/pz.hpp"
#include "core/Function.hpp"
#include "game/BuiltinImage.hpp"
#include "game/pzCalm.hpp"
#include "game/pzFoodControl.hpp"
#include "game/pzRoundRules.hpp"
#include "game/zib/pzAllZibs.hpp"
#include "game/zib/pzZib.hpp"
#include "gfx/SpriteSheet.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/tween/Tween.hpp"

namespace zz {

namespace {
constexpr double HALF_W = pz::BUBBLE_WIDTH / 2.0;
constexpr double HALF_H = pz::BUBBLE_HEIGHT / 2.0;
}  // namespace

pzBubble::pzBubble(pzGameContext& game) : _game(game) {
  // The position names the centre of the picture, so half its size is added to the corner in
  // BUBBLE_X and BUBBLE_Y. Each child placed below takes the same halves off again, which keeps it
  // where its own corner coordinates put it.
  setX(pz::BUBBLE_X + HALF_W);
  setY(pz::BUBBLE_Y + HALF_H);

  if (ImagePtr glowImage = builtinImage("bubbleGlow")) {
    _glow = std::make_shared<Bitmap>(glowImage, true);
  } else {
    // An empty bitmap rather than null, so blink and remove can use the glow without a check.
    _glow = std::make_shared<Bitmap>();
  }
  _glow->setX(pz::BUBBLE_GLOW_X - HALF_W);
  _glow->setY(pz::BUBBLE_GLOW_Y - HALF_H);
  _glow->setVisible(false);
  _glow->setMouseEnabled(false);
  pz::cacheIt(*_glow);
  addChild(_glow);

  _canvasBitmapData = Image::make(pz::BUBBLE_WIDTH, pz::BUBBLE_HEIGHT);
  _canvasBitmap = std::make_shared<Bitmap>(_canvasBitmapData, true);
  _canvasBitmap->setX(-HALF_W);
  _canvasBitmap->setY(-HALF_H);
  _canvasBitmap->setMouseEnabled(false);
  addChild(_canvasBitmap);

  // The glow's flash and the spring, each one motion started again in place from its own
  // description: a request that changes during play allocates nothing.
  auto through = std::make_shared<std::vector<Value>>();
  // One waypoint per opacity. The last one is 0, so a finished flash leaves the glow unseen even
  // though it is still marked visible.
  for (double a : BLINK_PARAMS) through->push_back(Value::record({{"alpha", a}}));
  _blinkLeg = Record{{"bezierThrough", Value(through)}};
  _springLeg = Record{{"scaleY", 1}, {"ease", "elasticOut"}};

  _touch = std::make_shared<Shape>();
  // The ellipse is inset by BUBBLE_MASK_X on the left and on the right but keeps the full height.
  // Its fill has opacity 0: it is there for taps, not to be seen.
  _touch->drawEllipse(pz::BUBBLE_MASK_X - HALF_W, -HALF_H, pz::BUBBLE_WIDTH - 2 * pz::BUBBLE_MASK_X,
                      pz::BUBBLE_HEIGHT, 0x000000, 0);
  addChild(_touch);
}

void pzBubble::update() {
  if (!inside) return;
  const pzZib* zib = _game.zibs ? _game.zibs->myZib : nullptr;
  const bool rainbow = _game.state.bonus.inRainbow;
  // The rainbow takes precedence over the colour asked for, which counts again once the bonus
  // ends.
  const auto* frames =
      pz::lookup(pz::BUBBLE_FRAMES, rainbow ? std::string_view("rainbow") : _game.state.myColor);
  if (!frames || !zib) return;  // no request yet
  // A jump carries the scale through zero, so the picture changes sides in the middle of the jump
  // and not at its start or end.
  const int frame = zib->scaleX() > 0 ? frames->right : frames->left;
  if (frame != curFrame) {
    curFrame = frame;
    drawFrame(frame);
    frameAge = 0;
    return;
  }
  // Age 0 was the frame that drew the base picture, so age 1 still shows it, ages 2 and 3 show the
  // next, 4 and 5 the third, and age 6 is back at the base.
  ++frameAge;
  // The three rainbow pictures in turn, two frames each, from the base picture on.
  if (rainbow) drawFrame(curFrame + (frameAge / 2) % 3);
}

void pzBubble::drawFrame(int frame) {
  // Frame numbers count from 1 and tiles from 0.
  if (auto* sheet = _game.bubblesSheet.get()) sheet->drawTileOutSide(frame - 1, *_canvasBitmapData);
}

void pzBubble::show() {
  // Set even when the bubble is already in its layer, so each call fades in from nothing.
  setAlpha(0);
  if (!inside) {
    _game.layers.bubbleHolder->addChild(
        std::static_pointer_cast<DisplayObject>(shared_from_this()));
    inside = true;
  }
  Tween::to(shared_from_this(), 0.5, Record{{"alpha", 1}});
  if (_game.state.mode == pzMode::Classic) listenForTaps(true);
}

void pzBubble::hide() {
  // Removal waits for the end of the fade, and until then taps on the bubble still count.
  Tween::to(
      shared_from_this(), 0.5,
      Record{{"alpha", 0}, {"onComplete", Function::action([this](Function::Args) { remove(); })}});
}

void pzBubble::remove() {
  if (inside) {
    removeFromParent();
    inside = false;
  }
  // Outside the check above, so taps and glow are switched off even when the bubble was not in its
  // layer.
  listenForTaps(false);
  _glow->setVisible(false);
}

void pzBubble::blink() {
  // Calm mode: no flash.
  if (pzCalm::on()) return;
  _glow->setVisible(true);
  // The waypoints begin at 1, so the flash has to start from 0 to be seen rising.
  _glow->setAlpha(0);
  Tween::restart(_blink, _glow, 0.5, _blinkLeg);
}

void pzBubble::changeColorAnim() {
  // Flattened to its centre line first; both motions below then open it from 0 to full height.
  setScaleY(0);
  if (pzCalm::on()) {
    // Calm mode: grows in plainly, without the spring's overshoot.
    Tween::to(shared_from_this(), 0.85, Record{{"scaleY", 1}});
  } else {
    Tween::restart(_spring, shared_from_this(), 0.85, _springLeg);
  }
  blink();
}

void pzBubble::checkDoubleClick(const Event&) {
  if (!doubleTap.tap(getTimer())) return;
  _game.food->allFoodLeave(pzFoodLeave::Remove);
  ++_game.rules->doubleClickCount;
}

void pzBubble::listenForTaps(bool on) {
  // The listener is built anew on each call. Removing it works because it names the same object
  // and method as the one that was added.
  const auto listener = Listener::member(this, &pzBubble::checkDoubleClick);
  if (on) {
    _touch->addEventListener(PointerEvent::TAP, listener);
  } else {
    _touch->removeEventListener(PointerEvent::TAP, listener);
  }
}

}  // namespace zz
