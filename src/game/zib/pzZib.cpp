// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/zib/pzZib.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "constants/pz.hpp"
#include "core/Function.hpp"
#include "game/BuiltinImage.hpp"
// The one include from a floor above: the creature's double tap ends a birthday.
#include "game/bonus/pzBonuses.hpp"
#include "game/pzFoodControl.hpp"
#include "game/pzRoundRules.hpp"
#include "game/tip/pzTip.hpp"
#include "game/zib/pzBubble.hpp"
#include "gfx/PackedSpriteSheet.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Trace.hpp"
#include "sound/pzSoundManager.hpp"

namespace zz {

namespace {

// In the order of pzZibColor.
constexpr std::array<pzZib::ColorInfo, 3> COLORS{{
    {0.3, 0.5, pz::ZIB_YELLOW_UP_X, pz::YELLOW_FILE_XML, "yellowSS"},
    {0.55, 0.35, pz::ZIB_BLUE_UP_X, pz::BLUE_FILE_XML, "blueSS"},
    {0.4, 0.4, pz::ZIB_PINK_UP_X, pz::PINK_FILE_XML, "pinkSS"},
}};

constexpr double IDLE_CHANCE = 0.01;  // per resting frame: about once every 4 s
constexpr int SWAP_MIN_FRAME_AGE = 60;
constexpr double SWAP_JUMP_HEIGHT = 70;

const pz::FrameRange& range(std::string_view label) {
  const auto* found = pz::lookup(pz::ZIB_FRAMES, label);
  // An unknown label is a mistake in the calling code, so it stops here by name instead of playing
  // a wrong range.
  if (!found) throw std::invalid_argument("no creature animation '" + std::string(label) + "'");
  return *found;
}

}  // namespace

const pzZib::ColorInfo& pzZib::info(pzZibColor color) {
  return COLORS[static_cast<std::size_t>(color)];
}

pzZib::pzZib(pzGameContext& game, pzZibColor colorName, const DisplayObjectPtr& touchArea,
             std::shared_ptr<PackedSpriteSheet> fallSheet)
    : color(colorName),
      name(pz::nameOf(colorName)),
      origX(info(colorName).origX),
      configURL(std::string(pz::IMAGES_FOLDER) + std::string(info(colorName).configFile)),
      _game(game),
      _fallSheet(std::move(fallSheet)) {
  // The start is one frame height above the top edge, just out of sight, and fall drops the
  // creature from there.
  setX(origX);
  setY(origY);
  _canvasBitmapData = Image::make(pz::ZIB_FRAME_WIDTH, pz::ZIB_FRAME_HEIGHT);
  _canvasBitmap = std::make_shared<Bitmap>(_canvasBitmapData, true);
  _canvasBitmap->setMouseEnabled(false);
  addChild(_canvasBitmap);

  touch = std::make_shared<pzZibTouch>(*this);
  touch->setX(pz::ZIB_TOUCH_X);
  touch->setY(pz::ZIB_TOUCH_Y);
  touch->setMouseChildren(false);
  if (touchArea) touch->addChild(touchArea);
  addChild(touch);

  // The description below refers to these two records. swap only refills their numbers for each
  // jump and need not build the path again.
  _swapPeak = Record::make({{"y", 0}});
  _swapLanding = Record::make({{"x", 0}, {"y", 0}});
  _swapLeg = Record{{"bezier", Value::list({Value(_swapPeak), Value(_swapLanding)})},
                    {"scaleX", 1},
                    {"onComplete", Function::action([this](Function::Args) { swapping = false; })}};
}

// A copy still waiting calls back into this object, so it has to run while the object exists; the
// canvas image may have other holders.
pzZib::~pzZib() { _canvasBitmapData->settle(); }

std::shared_ptr<pzZib> pzZib::self() { return std::static_pointer_cast<pzZib>(shared_from_this()); }

// ---- Loading -----------------------------------------------------------------------------------

void pzZib::load() {
  // Every call must be answered by ZIB_READY, also when there is nothing to do, because the caller
  // counts the answers.
  if (ready) {
    dispatchEvent(pz::ZIB_READY);
    return;
  }
  ImagePtr image = builtinImage(info(color).image);  // a fresh copy every time
  if (!image) {
    // A missing image takes the same path as an unreadable description: traced, and still answered
    // with ZIB_READY.
    onSheetError(Event(std::string(PackedSpriteSheet::ERROR)));
    return;
  }
  // A sheet that has frames has read its description already, so only the image that unload
  // disposed needs replacing.
  if (zibSheet && zibSheet->length() > 0) {
    _canvasBitmapData->settle();  // the frame waiting to be copied comes from the old image
    zibSheet->reload(std::move(image));
    becomeReady();
    return;
  }
  // The first load, or another try after a description that could not be read.
  zibSheet = std::make_shared<PackedSpriteSheet>(
      std::move(image), configURL, Listener::of([this](const Event&) { becomeReady(); }),
      Listener::member(this, &pzZib::onSheetError));
}

void pzZib::becomeReady() {
  ready = true;
  dispatchEvent(pz::ZIB_READY);
}

void pzZib::onSheetError(const Event&) {
  // Without its own frames the creature keeps the picture it shows (its landing pose), and the
  // game goes on; the next load tries again.
  trace("ERROR - the " + name + " creature's frames cannot be read (" + configURL +
        "); it keeps its last picture");
  // `ready` stays false, so playLabel picks no sheet for the creature's own animations and every
  // draw is refused. That is what keeps the last picture in place.
  dispatchEvent(pz::ZIB_READY);
}

void pzZib::unload() {
  _canvasBitmapData->settle();  // before its image goes
  if (zibSheet) zibSheet->unload();
  ready = false;
  dispatchEvent(pz::ZIB_READY);
}

// ---- Frame playback ----------------------------------------------------------------------------

void pzZib::playLabel(std::string_view label) {
  // The tests below use the label as it was passed; only the stored one gains the colour, so
  // "fall" on the yellow creature looks up "fall_yellow".
  currentLabel = label;
  allowIdle = label != "fall" && label != "faint";
  if (label == "fall") {
    currentLabel = "fall_" + name;
    useSheet(_fallSheet);
  } else {
    // With no sheet the range is still set, but nothing is drawn over the present picture.
    useSheet(ready ? zibSheet : nullptr);
  }
  const auto& frames = range(currentLabel);
  gotoAndPlay(frames.from, frames.to);
}

void pzZib::useSheet(const std::shared_ptr<PackedSpriteSheet>& sheet) {
  // A frame index means nothing on another sheet: the first frame there is always drawn.
  if (sheet != curSheet) _cur = -1;
  curSheet = sheet;
}

bool pzZib::draw(int index) {
  // On a refusal the canvas and any waiting frame stay untouched. Callers move `_cur` only on
  // true, so it keeps naming the frame that is shown.
  if (!curSheet || !curSheet->canDraw(index)) return false;
  // A frame of another sheet may not cover what the waiting one would have drawn: that one
  // is copied first. Frames of one sheet cover the same area, so the newest one is enough.
  if (_paintSheet != curSheet) _canvasBitmapData->settle();
  _paintSheet = curSheet;
  _paintIndex = index;
  // The callback reads the sheet and index when it runs, not now. Several draws between two looks
  // at the canvas therefore cost a single copy, that of the newest frame.
  _canvasBitmapData->paintLater([this](Image& canvas) { paintCanvas(canvas); });
  return true;
}

void pzZib::paintCanvas(Image& canvas) { _paintSheet->drawTileOutSide(_paintIndex, canvas); }

void pzZib::gotoAndPlay(int fromFrame, int toFrame) {
  // Callers count frames from 1 and the sheet from 0, so a range of 1 to 13 plays indexes 0 to 12.
  _from = fromFrame - 1;
  _to = toFrame - 1;
  _playing = true;
  if (_from != _cur && draw(_from)) _cur = _from;
}

void pzZib::gotoAndStop(int frame) {
  _from = _to = frame - 1;
  // The resting creature comes here on nearly every update, and the same frame is not drawn again.
  if (_from == _cur) return;
  if (draw(_from)) _cur = _from;
  _playing = false;
}

void pzZib::update() {
  if (!inside) return;
  // The end is noticed one update after the last frame was drawn, so that frame gets its full
  // time. With `_to` at 12, one update draws 12 and the next ends the play. A refused draw leaves
  // `_cur` alone, and the next update tries again.
  if (_cur >= _to) {
    _playing = false;
  } else if (draw(_cur + 1)) {
    ++_cur;
  }

  if (!_playing && allowIdle) {
    if (random().next() < IDLE_CHANCE) {
      playLabel("idle");
    } else {
      // Frame 1 is the resting pose.
      gotoAndStop(1);
    }
  }

  const pzGameState& state = _game.state;
  // The random number is drawn last, only when a jump is otherwise allowed: no freeze, no jump
  // under way, a live round, and more than SWAP_MIN_FRAME_AGE frames on the rules' counter.
  if (!state.bonus.inFreeze && !swapping && state.ready &&
      _game.rules->frameAge > SWAP_MIN_FRAME_AGE && random().next() < _game.rules->swapProb) {
    swap(true);
  }
}

// ---- Motions -----------------------------------------------------------------------------------

void pzZib::fall(std::string_view kind) {
  const bool choose = kind == "choose";
  setX(choose ? origX : pz::ZIB_PLAYING_X);
  setScaleX(1);
  setY(origY);
  add();
  choosable = false;
  curTween = Tween::to(
      self(), info(color).fallTime,
      Record{{"y", pz::ZIB_PLAYING_Y},
             {"ease", "sineOut"},
             {"delay", choose ? info(color).delay : 0.0},
             {"onStart", Function::action([this](Function::Args) { playLabel("fall"); })},
             {"onComplete", Function::action([this](Function::Args) { choosable = true; })}});
}

void pzZib::select() { curTween = Tween::to(self(), 0.5, Record{{"x", pz::ZIB_PLAYING_X}}); }

void pzZib::runaway() {
  // An unmirrored picture lies to the right of x, so x at minus one frame width hides it entirely.
  // A mirrored one lies to the left of x, so x must go well past the right edge before the picture
  // is out.
  const double target = swapped ? pz::WIDTH * 1.5 : -pz::ZIB_FRAME_WIDTH;
  curTween =
      Tween::to(self(), 0.5,
                Record{{"x", target},
                       {"onComplete", Function::action([this](Function::Args) { remove(); })}});
}

void pzZib::swap(bool animated) {
  if (swapping) return;
  // Scale and landing place are worked out from the old side, so both come before the flag is
  // turned. The flag then names the side being jumped to for the whole jump.
  const double newScale = swapped ? 1 : -1;
  const double targetX = swapped ? pz::ZIB_PLAYING_X : pz::ZIB_SWAPPED_X;
  swapped = !swapped;
  if (!animated) {
    setScaleX(newScale);
    if (_game.bubble) _game.bubble->update();
    swapping = false;
    return;
  }
  swapping = true;
  _game.sounds->playEffect("jump");
  // Both heights start from the present one, so the creature lands where it took off: from y 300
  // it rises to 230 and returns to 300.
  _swapPeak->set("y", y() - SWAP_JUMP_HEIGHT);
  _swapLanding->set("x", targetX);
  _swapLanding->set("y", y());
  _swapLeg.set("scaleX", newScale);
  Tween::restart(_swapMotion, self(), 0.3, _swapLeg);
  // Kept as the current motion, so that pause and resume also hold a jump.
  curTween = _swapMotion;
}

void pzZib::unswap() {
  // swap turns the flag at take-off, so a jump cut short may leave it wrong. Stopped at scale 0.4
  // the creature still faces the first way and the flag becomes false; at −0.4 it becomes true.
  swapped = scaleX() < 0;
  swapping = false;
}

void pzZib::tint(bool on) { setColorTransform(on && swapping ? pz::TINT_ZIB_RED : pz::TINT_NONE); }

void pzZib::add() {
  if (swapped) swap(false);
  tint(false);
  if (!inside) {
    _game.layers.zibsHolder->addChild(self());
    inside = true;
  }
}

void pzZib::remove() {
  if (!inside) return;
  removeFromParent();
  inside = false;
}

void pzZib::pause() {
  // There is no motion before the first fall, slide or jump, hence the check.
  if (curTween) curTween->pause();
}

void pzZib::resume() {
  if (curTween) curTween->resume();
}

// ---- Double tap
// ----------------------------------------------------------------------------------

void pzZib::waitDoubleClick() {
  touch->addEventListener(PointerEvent::TAP, Listener::member(this, &pzZib::checkDoubleClick));
}

void pzZib::unwaitDoubleClick() {
  touch->removeEventListener(PointerEvent::TAP, Listener::member(this, &pzZib::checkDoubleClick));
}

void pzZib::checkDoubleClick(const Event&) {
  // A single tap only records its time.
  if (!doubleTap.tap(getTimer())) return;
  _game.food->allFoodEat();
  _game.tip->hideTip("double");
  ++_game.rules->doubleClickCount;
  _game.bonuses->stopBirthday();
}

}  // namespace zz
