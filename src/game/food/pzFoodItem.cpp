// SPDX-License-Identifier: GPL-3.0-or-later
// The food item: its making, its frame, its picture, its motions and popups.
#include "game/food/pzFoodItem.hpp"

#include <span>

#include "constants/pz.hpp"
#include "core/Function.hpp"
#include "game/bonus/pzBonuses.hpp"
#include "game/food/pzArrow.hpp"
#include "game/food/pzFood.hpp"
#include "game/food/pzFoodItemShared.hpp"
#include "game/hud/pzTextPopup.hpp"
#include "game/zib/pzAllZibs.hpp"
#include "game/zib/pzBubble.hpp"
#include "game/zib/pzZib.hpp"
#include "gfx/SpriteSheet.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace zz {

using namespace foodItem;

namespace {
// Sets up a reusable item once, then runs it frame by frame. The constructor builds the sprite
// tree and four tween descriptions whose completions call land(), drift(), remove() and wobble(),
// so a throw leads by itself into landing and drifting. update() counts the life and the wait of a
// picked item, and turns a bonus's tiles. The flags `ready`, `picked` and `inside`, set by the
// flight, drag and pick code, decide what a frame does.
constexpr double TOUCH_AREA_SHARE = 0.9;
}  // namespace

pzFoodItem::pzFoodItem(pzGameContext& game, pzFood& spawner, const DisplayObjectPtr& marker,
                       int index_)
    : index(index_), mc(std::make_shared<Sprite>()), _game(game), _spawner(spawner) {
  origX = marker->x();
  origY = marker->y();
  marker->removeFromParent();

  _canvas = Image::make(pz::FOOD_FRAME_WIDTH, pz::FOOD_FRAME_HEIGHT);
  _picture = std::make_shared<Bitmap>(_canvas, true);
  _picture->setX(-pz::FOOD_FRAME_WIDTH / 2.0);
  _picture->setY(-pz::FOOD_FRAME_HEIGHT / 2.0);
  _picture->setMouseEnabled(false);
  pz::cacheIt(*_picture);
  _touchArea = std::make_shared<Shape>();
  const double w = pz::FOOD_FRAME_WIDTH * TOUCH_AREA_SHARE;
  const double h = pz::FOOD_FRAME_HEIGHT * TOUCH_AREA_SHARE;
  _touchArea->drawEllipse(-w / 2, -h / 2, w, h, 0x000000, 0);
  // Deaf to the mouse until waitForGrab() turns it on, which happens only on a device without
  // touch.
  _touchArea->setMouseEnabled(false);
  mc->addChild(_picture);
  mc->addChild(_touchArea);
  mc->setName("food" + std::to_string(index));

  popup = std::make_shared<pzTextPopup>(_game);
  arrow = std::make_shared<pzArrow>(_game, spawner, this);

  // Items drift all game long, one leg after another: each leg refills this description
  // rather than building a new one.
  _driftBend = Record::make({{"x", 0}, {"y", 0}});
  // `_driftLeg` holds these same two records, so drift() changes the path by setting their fields.
  _driftEnd = Record::make({{"x", 0}, {"y", 0}});
  _driftLeg = Record{{"bezier", Value::list({Value(_driftBend), Value(_driftEnd)})},
                     {"ease", "sineInOut"},
                     {"onComplete", Function::action([this](Function::Args) { drift(); })}};
  // Straight in x, an arc up towards the top of the screen and down in y, growing meanwhile.
  _throwEnd = Record::make({{"y", 0}});
  _throwLeg = Record{{"x", 0},
                     {"bezier", Value::list({Value::record({{"y", 0}}), Value(_throwEnd)})},
                     {"scaleX", 1},
                     {"scaleY", 1},
                     {"onComplete", Function::action([this](Function::Args) { land(); })}};
  _leaveLeg =
      Record{{"alpha", 0}, {"onComplete", Function::action([this](Function::Args) { remove(); })}};
  _wobbleLeg = Record{{"rotation", 0},
                      {"ease", "sineInOut"},
                      {"onComplete", Function::action([this](Function::Args) { wobble(); })}};
}

pzFoodItem::~pzFoodItem() {
  waitForGrab(false);
  // The tween completions capture `this`, so none may outlive the item; without an engine there is
  // nothing to kill.
  if (TweenEngine::exists()) Tween::killTweensOf(*mc);
}

void pzFoodItem::update() {
  // putDown() sets `time` to 0 and `ready` to true by way of flyBack(), so the item can age again
  // from this same frame.
  if (picked && ++_pickedFrames >= static_cast<int>(PICK_SECONDS * pz::FRAME_RATE)) putDown();
  // Only a landed item ages. The count is raised last in the test, so a freeze or a pick holds it:
  // with `timeTo` 10, the tenth counted frame makes it leave.
  if (ready) {
    arrow->update();
    // A chosen item does not age: it waits for the second tap.
    if (!_game.state.bonus.inFreeze && !picked && ++time == timeTo) leave(false);
  } else {
    arrow->hide();
  }
  // A new tile every sixth frame, at counts 5, 11, 17; with tiles 10 to 12 the order is 10, 11,
  // 12, 10.
  if (isBonus && inside && ++animCtr % 6 == 5)
    showTile(curFrame >= frameTo ? frameFrom : curFrame + 1);
}

void pzFoodItem::fixColor() {
  const pzGameContext& m = _game;
  const pz::FoodFrames* wanted = pz::lookup(pz::FOOD_FRAMES, m.state.myColor);
  if (wanted && wanted->contains(curFrame)) color = m.state.myColor;
}

std::string_view pzFoodItem::given() const {
  if (color != "allfood") return color;
  // Objects are searched before colours, so a tile found under both is reported as the object.
  for (const auto& names : {std::span<const std::string_view>(pz::BUBBLE_OBJECTS),
                            std::span<const std::string_view>(pz::BUBBLE_COLORS)}) {
    for (std::string_view name : names) {
      const pz::FoodFrames* frames = pz::lookup(pz::FOOD_FRAMES, name);
      if (frames && frames->contains(curFrame)) return name;
    }
  }
  return color;
}

bool pzFoodItem::legalNow() const {
  const pzGameContext& m = _game;
  if (color == m.state.myColor || m.state.bonus.inRainbow) return true;
  // Picture ages 0 to 9 are in the grace. When the previous request was a rainbow, every kind
  // grabbed in that time is legal.
  return m.bubble->frameAge < GRACE_FRAMES &&
         (color == m.state.prevColor || m.state.prevColor == "rainbow");
}

void pzFoodItem::tint() {
  // With draw() as a fraction of 1, a draw of 0.25 gives a multiplier of -0.5 and an offset of
  // -128.
  auto multiplier = [] { return draw() * 2 - 1; };
  auto offset = [] { return draw() * 512 - 256; };
  ColorTransform ct;
  ct.redMultiplier = multiplier();
  ct.greenMultiplier = multiplier();
  ct.blueMultiplier = multiplier();
  ct.alphaMultiplier = 0.5 + draw() * 0.5;
  ct.redOffset = offset();
  ct.greenOffset = offset();
  ct.blueOffset = offset();
  // Set on the picture, not on `mc`, whose own transform carries the glow of a pick.
  _picture->setColorTransform(ct);
}

void pzFoodItem::untint() { _picture->setColorTransform(pz::TINT_NONE); }

void pzFoodItem::pause() {
  // Nothing is fed while paused: an item in a finger's hold is let go, to fly home on resume.
  if (dragged) {
    endPointerDrag();
    flyBack();
  }
  // Last, so that the flight home just started is halted too and waits for resume().
  Tween::pauseTweensOf(*mc);
}
void pzFoodItem::resume() { Tween::resumeTweensOf(*mc); }

void pzFoodItem::showTile(int tile) {
  curFrame = tile;
  // Tiles count from 1, the sheet from 0: tile 5 is drawn from index 4. Without a sheet only
  // `curFrame` changes.
  if (sheet) sheet->drawTileOutSide(tile - 1, *_canvas);
  _canvas->touch();
}

void pzFoodItem::stopMotions() {
  Tween::killTweensOf(*mc);  // the drift and the other motions end; their tweens are kept
}

void pzFoodItem::popupAt(const std::string& text, std::uint32_t rgb, double x, double y) {
  popup->show(text, rgb, x, y);
}

void pzFoodItem::scorePopup(const std::string& text, std::uint32_t rgb) {
  // Placed by constants, not by the item, whose coordinates while it is eaten are the creature's.
  const double x = static_cast<int>(pz::SCORE_POPUP_X + draw() * pz::SCORE_POPUP_X_RAND);
  const double y = static_cast<int>(pz::SCORE_POPUP_Y + draw() * pz::SCORE_POPUP_Y_RAND);
  popupAt(text, rgb, x, y);
}

pzZib* pzFoodItem::creature() const {
  const pzGameContext& m = _game;
  return m.zibs ? m.zibs->myZib : nullptr;
}

}  // namespace zz
