#include "game/food/pzFoodItem.hpp"

#include <cmath>

#include "app/pz.hpp"
#include "app/pzManager.hpp"
#include "game/bonus/pzBonuses.hpp"
#include "game/food/pzArrow.hpp"
#include "game/food/pzFood.hpp"
#include "game/food/pzFoodBonus.hpp"
#include "game/food/pzFoodRelease.hpp"
#include "game/hud/pzTextPopup.hpp"
#include "game/pzRound.hpp"
#include "game/tip/pzTip.hpp"
#include "game/zib/pzAllZibs.hpp"
#include "game/zib/pzBubble.hpp"
#include "game/zib/pzZib.hpp"
#include "gfx/SpriteSheet.hpp"
#include "lib/core/Function.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "sound/pzSoundManager.hpp"

namespace zz {
namespace {

constexpr double TOUCH_AREA_SHARE = 0.9;

pzManager& game() { return *pz::screen; }
double draw() { return zz::random().next(); }
// An offset in [-10.5, 10.5): the spread of landing and return places.
double spread() { return draw() * pz::FOOD_START_RANDOM_RANGE - pz::FOOD_START_RANDOM_RANGE / 2.0; }
std::string points(int p) { return "+" + std::to_string(p); }

}  // namespace

pzFoodItem::pzFoodItem(const DisplayObjectPtr& marker, int index_)
    : index(index_), mc(std::make_shared<Sprite>()) {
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
  _touchArea->setMouseEnabled(false);
  mc->addChild(_picture);
  mc->addChild(_touchArea);
  mc->setName("food" + std::to_string(index));

  popup = std::make_shared<pzTextPopup>();
  arrow = std::make_shared<pzArrow>(this);

  // Items drift all game long, one leg after another: each leg refills this description
  // rather than building a new one.
  _driftBend = Record::make({{"x", 0}, {"y", 0}});
  _driftEnd = Record::make({{"x", 0}, {"y", 0}});
  _driftLeg = Record{{"bezier", Value::list({Value(_driftBend), Value(_driftEnd)})},
                     {"ease", "sineInOut"},
                     {"onComplete", Function::action([this](Function::Args) { drift(); })}};
}

pzFoodItem::~pzFoodItem() {
  waitForGrab(false);
  if (TweenEngine::exists()) Tween::killTweensOf(*mc);
}

void pzFoodItem::createAndThrow(std::string_view kind, int life, int bonusNumber) {
  stopMotions();
  timeTo = life;
  mc->setScale(0);
  mc->setAlpha(1);
  mc->setX(draw() * pz::WIDTH);
  mc->setY(pz::FOOD_START_Y);
  endPointerDrag();
  if (!inside || insideZib) game().foodHolder->addChildAt(mc, 0);
  game().round->foodIn();

  inside = true;
  insideZib = ready = eaten = false;
  waitForGrab(false);
  animCtr = 0;

  color = kind;
  isBonus = bonusNumber > 0;
  bonusID = isBonus ? bonusNumber : 0;
  if (isBonus) color += std::to_string(bonusNumber);

  const pzManager& m = game();
  const pz::FoodFrames* frames = pz::lookup(pz::FOOD_FRAMES, color);
  if (!frames) {
    trace("ERROR - food: no tiles for the kind '" + color + "', thrown as a dummy");
    color = "dummy";
    frames = pz::lookup(pz::FOOD_FRAMES, color);
  }
  if (frames->isList()) {
    curFrame = frameFrom = frameTo =
        frames->list[static_cast<std::size_t>(draw() * static_cast<double>(frames->list.size()))];
  } else {
    frameFrom = frames->from;
    frameTo = frames->to;
    curFrame = frameFrom + static_cast<int>((frameTo - frameFrom + 1) * draw());
  }
  // Any coloured food may turn out to be the requested object.
  if (const pz::FoodFrames* wanted = pz::lookup(pz::FOOD_FRAMES, m.myColor);
      color == "allfood" && m.isObject && wanted && wanted->contains(curFrame))
    color = m.myColor;
  showTile(curFrame);

  const double landX = origX + spread();
  const double landY = origY + spread();
  // Straight in x, an arc up towards the top of the screen and down in y, growing meanwhile.
  move(0.4,
       Record{{"x", landX},
              {"bezier", Value::list({Value::record({{"y", 0}}), Value::record({{"y", landY}})})},
              {"scaleX", 1},
              {"scaleY", 1}},
       [this] { land(); });
  waitForGrab(true);
  arrow->createOutTarget();
}

void pzFoodItem::land() {
  ready = true;
  time = 0;
  drift();
}

void pzFoodItem::update() {
  if (ready) {
    arrow->update();
    if (!game().bonuses->inFreeze && ++time == timeTo) leave(false);
  } else {
    arrow->hide();
  }
  if (isBonus && inside && ++animCtr % 6 == 5)
    showTile(curFrame >= frameTo ? frameFrom : curFrame + 1);
}

void pzFoodItem::leave(bool evenNotLanded) {
  if (!inside || !(ready || (evenNotLanded && !eaten))) return;
  stopMotions();
  endPointerDrag();
  ready = false;
  move(0.5, Record{{"alpha", 0}}, [this] { remove(); });
  if (!evenNotLanded && color == game().myColor) game().round->miss();
}

void pzFoodItem::remove(bool force) {
  if (!inside || (eaten && !force)) return;
  stopMotions();
  endPointerDrag();
  mc->removeFromParent();
  inside = insideZib = ready = eaten = false;
  waitForGrab(false);
  arrow->hide();
}

void pzFoodItem::fixColor() {
  const pzManager& m = game();
  const pz::FoodFrames* wanted = pz::lookup(pz::FOOD_FRAMES, m.myColor);
  if (wanted && wanted->contains(curFrame)) color = m.myColor;
}

bool pzFoodItem::legalNow() const {
  const pzManager& m = game();
  if (color == m.myColor || m.bonuses->inRainbow) return true;
  return m.bubble->frameAge < GRACE_FRAMES && (color == m.prevColor || m.prevColor == "rainbow");
}

void pzFoodItem::externalCheck() {
  legalOnDrag = legalNow();
  timeGap = 0;
  check(true);
}

void pzFoodItem::drift() {
  if (!ready || eaten) return;
  if (_driftMotion) _driftMotion->kill();
  _driftMotion.reset();
  const pzBonuses& b = *game().bonuses;
  const int f = b.inChaos ? pz::CHAOS_DRIFT_FACTOR : b.inFreeze ? 0 : game().round->driftFactor;
  if (f == 0) return;

  const double x = mc->x();
  const int d = x > origX ? -1 : x < origX ? 1 : (draw() < 0.5 ? 1 : 0);
  int targetX = static_cast<int>(origX + (draw() * pz::DRIFT_RANDOM_MULTIPLIER + 3 * f) * d);
  const double dyRandom = draw() * pz::DRIFT_RANDOM_MULTIPLIER * 0.25 + 3 * f;
  const int dy = static_cast<int>(dyRandom * (draw() < 0.5 ? 1 : -1));
  int targetY = static_cast<int>(origY + dy);
  const int midY = static_cast<int>(origY + dy / 2.0);
  targetX = std::clamp(targetX, pz::FOOD_DRIFT_MIN_X, pz::FOOD_DRIFT_MAX_X);
  targetY = std::clamp(targetY, pz::FOOD_DRIFT_MIN_Y, pz::FOOD_DRIFT_MAX_Y);
  _driftBend->set("x", origX);
  _driftBend->set("y", midY);
  _driftEnd->set("x", targetX);
  _driftEnd->set("y", targetY);
  _driftMotion = Tween::to(mc, 0.1 + 4.0 / f, _driftLeg);
}

void pzFoodItem::startDrag(int touchPointID_) {
  if (!game().ready || !waiting || dragged) return;
  legalOnDrag = legalNow();
  game().foodHolder->addChild(mc);  // on top of the other food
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
  move(0.5, Record{{"alpha", 1}, {"scaleX", 1}, {"scaleY", 1}}, nullptr);
}

void pzFoodItem::stopDrag(int touchPointID_) {
  if (!dragged || touchPointID_ != touchPointID) return;
  endPointerDrag();
  timeGap = static_cast<int>(getTimer()) - dragStartTime;

  const pzZib* zib = creature();
  const std::optional<Point> mouth = pzFood::creatureMouth();
  if (!mouth) {
    flyBack();  // nobody to feed
    return;
  }
  const pzFoodRelease release = pzFoodRelease::classify(
      {static_cast<double>(dragStartX), static_cast<double>(dragStartY)}, position(),
      mc->parent()->globalToLocal(*mouth), timeGap, zib->swapping);
  switch (release.kind) {
    case pzFoodRelease::Kind::Return:
      flyBack();
      break;
    case pzFoodRelease::Kind::Feed:
      check(false);
      break;
    case pzFoodRelease::Kind::FlyOut:
      flyOut(release.angle);
      break;
  }
}

bool pzFoodItem::eatable() const {
  const pzManager& m = game();
  return isBonus || color == m.myColor || m.bonuses->inRainbow ||
         (timeGap < LEGAL_GRAB_MS && legalOnDrag);
}

void pzFoodItem::check(bool byDoubleTap) {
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
  game().soundsManager->playEffect("no");
  if (game().ready)
    popupAt(std::to_string(game().round->error()), pzTextPopup::ERROR, refusedAt.x, refusedAt.y);
}

void pzFoodItem::toMouth() {
  stopMotions();
  pzZib* zib = creature();
  if (!zib) {  // a double tap is the creature's own, so only a test gets here
    trace("ERROR - food: no creature to feed, the item goes back");
    flyBack();
    return;
  }
  const Point local = zib->globalToLocal(mc->parent()->localToGlobal(position()));
  zib->addChild(mc);
  mc->setX(local.x);
  mc->setY(local.y);
  insideZib = true;
  const double mirror = zib->scaleX() < 0 ? -1 : 1;
  mc->setScaleX(mc->scaleX() * mirror);  // shown unmirrored inside a mirrored creature
  eaten = true;
  mc->setAlpha(1);
  move(0.2,
       Record{{"x", pz::MOUTH_OFFSET_X},
              {"y", pz::MOUTH_OFFSET_Y},
              {"scaleX", 0.7 * mirror},
              {"scaleY", 0.7}},
       [this] { eatable() ? eat() : spit(); });
}

void pzFoodItem::eat() {
  pzManager& m = game();
  m.soundsManager->playEffect("eat");
  if (pzZib* zib = creature()) zib->playLabel("eat");
  if (const std::string_view name = pz::foodName(curFrame); !name.empty())
    m.soundsManager->playFood(name);
  if (m.ready) {
    if (isBonus) {
      fireBonus();
    } else {
      scorePopup(points(m.round->addFoodPoints()), pzTextPopup::RIGHT_FOOD);
      if (!isExternalCheck) m.round->checkSpeedBonus();
    }
  }
  move(0.2, Record{{"scaleX", 0}, {"scaleY", 0}}, [this] {
    eaten = false;
    remove();
  });
}

void pzFoodItem::fireBonus() {
  pzManager& m = game();
  const pzFoodBonus::Look* look = pzFoodBonus::look(bonusID);
  if (!look) {
    trace("ERROR - food: no bonus numbered " + std::to_string(bonusID));
    return;
  }
  if (m.tip) m.tip->hideTip("bonus");
  m.round->bonusCount += 1;
  m.soundsManager->playBonus(look->sound);
  pzBonuses& b = *m.bonuses;
  switch (bonusID) {
    case pzFoodBonus::PRESENT:
      scorePopup(points(m.round->addBonusPoints()), pzTextPopup::BONUS);
      if (!isExternalCheck) m.round->checkSpeedBonus();
      return;
    case pzFoodBonus::FREEZE:
      b.startFreeze();
      break;
    case pzFoodBonus::MONO:
      b.startMono();
      break;
    case pzFoodBonus::RAINBOW:
      b.startRainbow();
      break;
    case pzFoodBonus::PROMOTION:
      m.round->levelUpBonus();
      break;
    case pzFoodBonus::MUSHROOM:
      b.startMushroom();
      break;
    case pzFoodBonus::CHAOS:
      b.startChaos();
      break;
    case pzFoodBonus::POISON:
      m.round->poisonBonus();
      break;
    case pzFoodBonus::BIRTHDAY:
      b.startBirthday();
      break;
  }
  scorePopup(std::string(look->text), pzTextPopup::BONUS);
}

void pzFoodItem::spit() {
  pzZib* zib = creature();
  if (zib) zib->playLabel("spit");
  const double mirror = zib && zib->scaleX() < 0 ? -1 : 1;
  move(0.2, Record{{"scaleX", 0.1 * mirror}, {"scaleY", 0.1}}, [this, mirror] {
    pzManager& m = game();
    if (m.ready) scorePopup(std::to_string(m.round->error()), pzTextPopup::ERROR);
    m.soundsManager->playEffect("spit");
    const Point away = mc->parent()->globalToLocal(
        {static_cast<double>(pz::SPIT_DEST_X), static_cast<double>(pz::SPIT_DEST_Y)});
    move(0.5, Record{{"x", away.x}, {"y", away.y}, {"scaleX", 1.3 * mirror}, {"scaleY", 1.3}},
         [this] {
           eaten = false;
           remove();
         });
  });
}

void pzFoodItem::flyOut(double angle) {
  pzManager& m = game();
  m.soundsManager->playEffect("flyOut");
  if (m.ready && !isBonus) {
    if (color != m.myColor) {
      popupAt(points(m.round->addSwipePoints()), pzTextPopup::RIGHT_FOOD, origX, origY);
      m.round->checkSpeedBonus();
    } else {
      m.round->miss();
    }
  }
  waitForGrab(false);
  ready = false;
  mc->setAlpha(1);
  move(0.3,
       Record{{"x", dragStartX + pz::WIDTH * std::cos(angle)},
              {"y", dragStartY + pz::WIDTH * std::sin(angle)}},
       [this] { remove(); });
}

void pzFoodItem::flyBack() {
  time = 0;
  waitForGrab(true);
  ready = true;
  move(
      0.3,
      Record{
          {"x", dragStartX + spread()}, {"y", dragStartY + spread()}, {"scaleX", 1}, {"scaleY", 1}},
      [this] { drift(); });
}

void pzFoodItem::tint() {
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
  _picture->setColorTransform(ct);
}

void pzFoodItem::untint() { _picture->setColorTransform(pz::TINT_NONE); }

void pzFoodItem::pause() { Tween::pauseTweensOf(*mc); }
void pzFoodItem::resume() { Tween::resumeTweensOf(*mc); }

void pzFoodItem::showTile(int tile) {
  curFrame = tile;
  if (sheet) sheet->drawTileOutSide(tile - 1, *_canvas);
  _canvas->touch();
}

void pzFoodItem::stopMotions() {
  Tween::killTweensOf(*mc);
  _driftMotion.reset();
}

void pzFoodItem::endPointerDrag() {
  if (!dragged) return;
  if (touchPointID == PointerEvent::MOUSE_ID)
    mc->stopDrag();
  else
    mc->stopTouchDrag(touchPointID);
  dragged = false;
}

TweenPtr pzFoodItem::move(double seconds, Record params, std::function<void()> done) {
  if (done)
    params.set("onComplete",
               Value(Function::action([done = std::move(done)](Function::Args) { done(); })));
  return Tween::to(mc, seconds, params);
}

void pzFoodItem::popupAt(const std::string& text, std::uint32_t rgb, double x, double y) {
  popup->show(text, rgb, x, y);
}

void pzFoodItem::scorePopup(const std::string& text, std::uint32_t rgb) {
  const double x = static_cast<int>(pz::SCORE_POPUP_X + draw() * pz::SCORE_POPUP_X_RAND);
  const double y = static_cast<int>(pz::SCORE_POPUP_Y + draw() * pz::SCORE_POPUP_Y_RAND);
  popupAt(text, rgb, x, y);
}

void pzFoodItem::waitForGrab(bool on) {
  waiting = on;
  // Where the device has touch, the spawner routes every touch; else the item hears the mouse.
  Stage* stage = on && pz::screen ? game().stage() : nullptr;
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

void pzFoodItem::onMouseDown(const PointerEvent&) { startDrag(PointerEvent::MOUSE_ID); }
void pzFoodItem::onMouseUp(const PointerEvent&) { stopDrag(PointerEvent::MOUSE_ID); }

pzZib* pzFoodItem::creature() const {
  const pzManager& m = game();
  return m.zibs ? m.zibs->myZib : nullptr;
}

}  // namespace zz
