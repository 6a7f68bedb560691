// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/food/pzFood.hpp"

#include <charconv>
#include <string>

#include "constants/pz.hpp"
#include "game/BuiltinImage.hpp"
#include "game/food/pzFoodBonus.hpp"
#include "game/food/pzFoodItem.hpp"
#include "game/round/pzRound.hpp"
#include "game/zib/pzAllZibs.hpp"
#include "game/zib/pzZib.hpp"
#include "gfx/SpriteSheet.hpp"
#include "gfx/pzBitmapLoader.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/ErrorEvent.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {
namespace {

// Runs the food on screen from a fixed set of reusable items. The constructor builds the items and
// starts listening for presses; init loads the sheet, and its arrival hands the sheet to each item
// before ALL_FOOD_READY is sent. In play, randomizeFood fills the landed and free lists through
// census and then throws and sends away from them, while update advances the items. Presses go
// first to the nearest waiting item and then, with the help on, to helpPress, which reads and
// feeds the record in help.
constexpr double LEAVE_PROB = 0.15;      // thinning a full screen without right food
constexpr double TINT_PROB = 0.15;       // a new tint per frame under the mushroom
constexpr int SETTLED_FRAMES = 20;       // landed this long, an item may be sent away
constexpr double SEND_AWAY_STEP = 0.02;  // per place in the list of landed items
constexpr int LIFE_RANDOM_FRAMES = 50;

double draw() { return zz::random().next(); }
template <class T>
std::size_t randomIndex(const T& list) {
  // The list must not be empty: a size of 0 would still give index 0.
  return static_cast<std::size_t>(draw() * static_cast<double>(list.size()));
}

}  // namespace

pzFood::pzFood(pzGameContext& game) : _game(game) {
  const std::shared_ptr<MovieClip>& root = _game.clips.root();
  // Neither list can outgrow the number of items, so the census does not allocate during play.
  foodItems.reserve(pz::FOOD_NUM);
  _landed.reserve(pz::FOOD_NUM);
  _free.reserve(pz::FOOD_NUM);
  for (int i = 1; i <= pz::FOOD_NUM; ++i) {
    DisplayObjectPtr marker = root->getChildByName("f" + std::to_string(i));
    if (!marker) {
      trace("ERROR - food: no marker f" + std::to_string(i) + ", the item's home is the centre");
      marker = std::make_shared<Sprite>();
      marker->setX(pz::WIDTH / 2.0);
      marker->setY(pz::HEIGHT / 2.0);
    }
    foodItems.push_back(std::make_shared<pzFoodItem>(_game, *this, marker, i));
  }
  listenForTouches(true);
}

pzFood::~pzFood() { listenForTouches(false); }

void pzFood::listenForTouches(bool on) {
  // Adding and removing name the same object and method, which is how the removal finds the
  // listener added earlier.
  const Listener begin = Listener::member(this, &pzFood::onTouchBegin);
  const Listener end = Listener::member(this, &pzFood::onTouchEnd);
  const Listener mouse = Listener::member(this, &pzFood::onMouseDown);
  if (on) {
    Stage* stage = _game.display.stage();
    // Without a stage both weak pointers stay empty, and switching off later does nothing.
    if (!stage) return;
    if (!stage->supportsTouchEvents()) {
      stage->addEventListener(PointerEvent::MOUSE_DOWN, mouse);
      // Held weakly, so this object does not keep the stage alive; if the stage has gone first,
      // the lock fails and there is nothing to remove.
      _mouseStage = std::static_pointer_cast<Stage>(stage->shared_from_this());
      return;
    }
    stage->addEventListener(PointerEvent::TOUCH_BEGIN, begin);
    stage->addEventListener(PointerEvent::TOUCH_END, end);
    _touchStage = std::static_pointer_cast<Stage>(stage->shared_from_this());
  } else if (const std::shared_ptr<Stage> stage = _touchStage.lock()) {
    stage->removeEventListener(PointerEvent::TOUCH_BEGIN, begin);
    stage->removeEventListener(PointerEvent::TOUCH_END, end);
    _touchStage.reset();
  } else if (const std::shared_ptr<Stage> heard = _mouseStage.lock()) {
    heard->removeEventListener(PointerEvent::MOUSE_DOWN, mouse);
    _mouseStage.reset();
  }
}

void pzFood::init() {
  _loader =
      std::make_shared<pzBitmapLoader>(std::string(pz::IMAGES_FOLDER) + std::string(pz::FOOD_FILE));
  // Both listeners are in place before load is called, so a result that comes at once is not
  // missed.
  _loader->addEventListener(pzBitmapLoader::BITMAP_LOADED,
                            Listener::member(this, &pzFood::onSheetLoaded));
  // No food can be shown without its sheet.
  _loader->addEventListener(pzBitmapLoader::BITMAP_ERROR, Listener::of([this](const Event& e) {
                              if (const auto* error = dynamic_cast<const ErrorEvent*>(&e))
                                _game.flow.needsRepair(error->text());
                            }));
  _loader->load();
}

void pzFood::onSheetLoaded(const Event&) {
  _loader->removeEventListener(pzBitmapLoader::BITMAP_LOADED,
                               Listener::member(this, &pzFood::onSheetLoaded));
  foodSheet = std::make_shared<SpriteSheet>();
  foodSheet->init(_loader->data(), pz::FOOD_FRAME_WIDTH, pz::FOOD_FRAME_HEIGHT);
  for (const auto& item : foodItems) item->setSheet(foodSheet);
  dispatchEvent(pz::ALL_FOOD_READY);
}

int pzFood::census() {
  legalCount = illegalCount = 0;
  bonusIn = poisonIn = false;
  _landed.clear();
  _free.clear();
  int onScreen = 0;
  const std::string& wanted = _game.state.myColor;
  for (const auto& item : foodItems) {
    // An item that is inside but not ready, such as one still flying in, counts as on screen yet
    // enters neither list, so it is neither thrown again nor sent away by the landed loops.
    if (!item->inside) {
      _free.push_back(item.get());
      continue;
    }
    ++onScreen;
    // The request is compared before the bonus flag, so an item that matches it counts as right
    // food whatever else it is.
    if (item->color == wanted) {
      ++legalCount;
    } else if (item->isBonus) {
      bonusIn = true;
      poisonIn = poisonIn || item->bonusID == pzFoodBonus::POISON;
    } else {
      ++illegalCount;
    }
    if (item->ready) _landed.push_back(item.get());
  }
  return onScreen;
}

void pzFood::randomizeFood() {
  const int onScreen = census();
  const pzGameContext& m = _game;
  const pzBonusFlags& bonuses = m.state.bonus;
  const pzRound& round = *m.round;

  std::optional<Throw> next;
  // A birthday skips this branch because drawKind then gives presents, not right food.
  if (!bonuses.inBirthday && legalCount == 0) {
    // Right food comes first; a full screen without it is thinned until it can come.
    if (onScreen >= round.foodCount) {
      allFoodLeave(pzFoodLeave::FadeReadyProb);
      return;
    }
    next = Throw{m.state.myColor};
  } else if (onScreen < round.foodCount) {
    next = drawKind();
  }

  // The free list can be empty when the round asks for more food than there are items; then
  // nothing is thrown.
  if (next && !_free.empty()) {
    pzFoodItem* item = _free[randomIndex(_free)];
    // A foodLife of 2 gives 2 × FRAME_RATE frames plus a random extra scaled by 50, so items
    // thrown close together do not all expire together.
    const int life =
        static_cast<int>(round.foodLife * pz::FRAME_RATE + draw() * LIFE_RANDOM_FRAMES);
    item->createAndThrow(next->kind, life, next->bonus);
  }

  // The k-th landed item leaves with chance 0.02 × (k − 1) per frame; the first stays.
  if (!bonuses.inFreeze) {
    // The list dates from the census, so the item just thrown is not in it. The third landed item
    // has i = 2 and a chance of 0.04 per frame; a picked item is spared so that it stays for the
    // second tap.
    for (std::size_t i = 0; i < _landed.size(); ++i) {
      pzFoodItem* item = _landed[i];
      if (item->time > SETTLED_FRAMES && draw() < SEND_AWAY_STEP * static_cast<double>(i) &&
          !item->picked)
        item->leave(false);
    }
  }
  // Unlike the loop above, this spares neither picked nor newly landed items, and an item may be
  // told to leave twice in one frame.
  if (bonuses.inMono) {
    for (pzFoodItem* item : _landed)
      if (item->color != m.state.myColor) item->leave(false);
  }
}

pzFood::Throw pzFood::drawKind() {
  const pzGameContext& m = _game;
  const pzBonusFlags& bonuses = m.state.bonus;
  const pzRound& round = *m.round;
  // One draw serves all the shares, so the thresholds are cumulative and must rise. With goodProb
  // 0.4, dummyProb 0.6 and bonusProbReal 0.7, a draw of 0.5 gives a dummy, 0.65 a bonus and 0.9
  // other food.
  const double r = draw();
  if (bonuses.inBirthday) return {"bonus", pzFoodBonus::PRESENT};
  if (bonuses.inMono || r < round.goodProb) return {m.state.myColor};
  if (r < round.dummyProb) return {"dummy"};
  // Outside Classic a bonus already on screen blocks another. When no bonus number can be drawn,
  // control falls through to ordinary food.
  if (r < round.bonusProbReal && (m.state.mode == pzMode::Classic || !bonusIn)) {
    if (const std::optional<int> number = drawBonus()) {
      bonusIn = true;
      return {"bonus", *number};
    }
  }
  if (m.state.isObject) return {"allfood"};
  // The requested colour is not excluded from this draw.
  return {pz::BUBBLE_COLORS[randomIndex(pz::BUBBLE_COLORS)]};
}

std::optional<int> pzFood::drawBonus() {
  const std::vector<std::string>& options = _game.round->bonusOptions;
  if (options.empty()) return std::nullopt;
  const std::string& option = options[randomIndex(options)];
  int number = 0;
  const auto [end, error] = std::from_chars(option.data(), option.data() + option.size(), number);
  if (error != std::errc{} || number <= 0) {
    trace("ERROR - food: the bonus option '" + option + "' is no bonus number");
    return std::nullopt;
  }
  return number;
}

void pzFood::update() {
  // Must come before the items update: the "eat" arrow shows only while the count is 0, so a stale
  // count would keep it hidden.
  openArrowsCount = 0;
  for (const auto& item : foodItems) item->update();
  if (_game.state.bonus.inMushroom) {
    for (const auto& item : foodItems)
      if (draw() < TINT_PROB) item->tint();
  }
}

void pzFood::allFoodLeave(pzFoodLeave kind) {
  switch (kind) {
    case pzFoodLeave::Remove:
      for (const auto& item : foodItems) item->remove(true);
      break;
    case pzFoodLeave::FadeReady:
      for (const auto& item : foodItems) item->leave(false);
      break;
    case pzFoodLeave::FadeReadyProb:
      for (const auto& item : foodItems)
        if (item->ready && draw() < LEAVE_PROB) item->leave(false);
      break;
    case pzFoodLeave::FadeAllButEaten:
      for (const auto& item : foodItems) item->leave(true);
      break;
  }
}

void pzFood::allFoodEat() {
  // A separate first pass, so the flag is set before any item is checked: a poison in the last
  // place is already known when the first item is judged.
  for (const auto& item : foodItems)
    if (item->ready && item->isBonus && item->bonusID == pzFoodBonus::POISON)
      poisonDoubleClick = true;
  for (const auto& item : foodItems)
    if (item->ready) item->externalCheck();
}

void pzFood::eachItem(void (pzFoodItem::*op)()) {
  for (const auto& item : foodItems) (*item.*op)();
}

void pzFood::fixAllFood() { eachItem(&pzFoodItem::fixColor); }
void pzFood::redrift() { eachItem(&pzFoodItem::drift); }
void pzFood::tint() { eachItem(&pzFoodItem::tint); }
void pzFood::untint() { eachItem(&pzFoodItem::untint); }
void pzFood::pause() { eachItem(&pzFoodItem::pause); }
void pzFood::resume() { eachItem(&pzFoodItem::resume); }

std::optional<Point> pzFood::creatureMouth() const {
  const pzZib* zib = _game.zibs ? _game.zibs->myZib : nullptr;
  if (!zib) return std::nullopt;
  // The horizontal offset follows scaleX, so a creature mirrored by a negative scale has its mouth
  // on the other side. The casts drop the fraction.
  const Point local{
      static_cast<double>(static_cast<int>(zib->x() + pz::MOUTH_OFFSET_X * zib->scaleX())),
      static_cast<double>(static_cast<int>(zib->y() + pz::MOUTH_OFFSET_Y))};
  return zib->parent() ? zib->parent()->localToGlobal(local) : local;
}

bool pzFood::takesPress(const PointerEvent& press) const {
  if (_game.state.inPause) return false;
  const auto* under = dynamic_cast<const DisplayObject*>(press.target());
  return under == nullptr || under == _game.display.stage() || _game.clips.root()->contains(*under);
}

pzFoodItem* pzFood::nearestWaiting(Point at, int reach2) const {
  pzFoodItem* nearest = nullptr;
  int best = reach2;
  for (const auto& item : foodItems) {
    // An item already under a finger is passed over, so a second finger takes the next nearest.
    if (!item->waiting || item->dragged) continue;
    const Point c = item->mc->localToGlobal({});
    const int d = static_cast<int>(pz::dist2(c.x, c.y, at.x, at.y));
    if (d < best) {  // strictly nearer: on a tie the lower index keeps it
      best = d;
      nearest = item.get();
    }
  }
  return nearest;
}

void pzFood::onTouchBegin(const PointerEvent& e) {
  if (!takesPress(e)) return;
  // The plain area is tried first, with or without the help, so food within it wins even over a
  // second tap at the creature.
  if (pzFoodItem* nearest = nearestWaiting({e.stageX(), e.stageY()}, TOUCH_GRAB_DIST2)) {
    if (_game.state.fingerHelp) help.record(pzFingerHelp::Kind::Press, true);
    // onTouchEnd finds the item by this ID, so each finger releases its own.
    nearest->touchPointID = e.touchPointID();
    nearest->startDrag(e.touchPointID());
    return;
  }
  helpPress(e, e.touchPointID());
}

void pzFood::onMouseDown(const PointerEvent& e) {
  if (!_game.state.fingerHelp || !takesPress(e)) return;
  // An item that took this press is already dragged under the mouse's ID; stopping here keeps the
  // press from grabbing a second one.
  for (const auto& item : foodItems) {
    if (item->dragged && item->touchPointID == PointerEvent::MOUSE_ID) {
      help.record(pzFingerHelp::Kind::Press, true);  // the item's own area took it
      return;
    }
  }
  helpPress(e, PointerEvent::MOUSE_ID);
}

void pzFood::helpPress(const PointerEvent& e, int pointerID) {
  if (!_game.state.fingerHelp || !_game.state.ready) return;
  const Point at{e.stageX(), e.stageY()};
  pzFoodItem* chosen = picked();
  // Checked before the grown grab area, so food lying near the mouth does not steal the second
  // tap.
  if (chosen && atCreature(at, e, false)) {
    // Mid-jump nothing is sent and the tap is no try.
    const bool plainHit = atCreature(at, e, true);
    if (chosen->sendToMouth()) help.record(pzFingerHelp::Kind::Drop, plainHit);
    return;
  }
  // Squared to match nearestWaiting: a radius of 104.5 becomes 10920.
  const auto square = [](double r) { return static_cast<int>(r * r); };
  if (pzFoodItem* near = nearestWaiting(at, square(help.grabRadius(true)))) {
    // A miss although the food is grabbed, because the plain area would not have taken it;
    // counting it as a hit would shrink the area the child still needs.
    help.record(pzFingerHelp::Kind::Press, false);
    near->touchPointID = pointerID;
    near->startDrag(pointerID);
    return;
  }
  // Too far even for the grown area but within 200 px of food: a miss. Farther out the press is no
  // try at it.
  if (nearestWaiting(at, square(pzFingerHelp::PRESS_WATCH)))
    help.record(pzFingerHelp::Kind::Press, false);
  // The same press can count as a miss of both kinds when it lies near food and near the mouth.
  if (chosen) {
    const std::optional<Point> mouth = creatureMouth();
    const double watch = pzFingerHelp::DROP_WATCH;
    if (mouth && pz::dist2(at.x, at.y, mouth->x, mouth->y) < watch * watch)
      help.record(pzFingerHelp::Kind::Drop, false);
    chosen->putDown();
  }
}

bool pzFood::atCreature(Point at, const PointerEvent& e, bool plain) const {
  const pzZib* zib = _game.zibs ? _game.zibs->myZib : nullptr;
  const auto* under = dynamic_cast<const DisplayObject*>(e.target());
  // A press on the creature's own shape counts whatever the radius, so it is a plain hit too.
  if (zib && under && zib->contains(*under)) return true;
  const std::optional<Point> mouth = creatureMouth();
  const double r = help.catchRadius(!plain);
  return mouth && pz::dist2(at.x, at.y, mouth->x, mouth->y) < r * r;
}

pzFoodItem* pzFood::picked() const {
  for (const auto& item : foodItems)
    if (item->picked) return item.get();
  return nullptr;
}

void pzFood::putDownAllBut(const pzFoodItem& keep) {
  for (const auto& item : foodItems)
    if (item.get() != &keep) item->putDown();
}

const ImagePtr& pzFood::pickGlow() {
  if (!_pickGlowRead) {
    // Set before the read, so art that cannot be read is tried once and not again at every pick.
    _pickGlowRead = true;
    _pickGlow = builtinImage("bubbleGlow");
  }
  return _pickGlow;
}

bool pzFood::sendToCreature(pzFoodItem& item) {
  // Picks the item first when it was not chosen by a tap, so other inputs reach sendToMouth in the
  // same state as a second tap.
  if (!item.picked) item.pick();
  return item.sendToMouth();
}

void pzFood::onTouchEnd(const PointerEvent& e) {
  for (const auto& item : foodItems)
    if (item->waiting && item->dragged && item->touchPointID == e.touchPointID())
      item->stopDrag(e.touchPointID());
}

}  // namespace zz
