// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/pzScanner.hpp"

#include <algorithm>

#include "constants/pz.hpp"
#include "game/pzGameContext.hpp"
#include "platform/display/DisplayEvent.hpp"
#include "platform/display/KeyEvent.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "store/pzSO.hpp"

namespace zz {

namespace {
// Gold on a dark edge: seen on the light menus and on the play's sky alike.
constexpr std::uint32_t RING_COLOR = 0xFFC400;
constexpr std::uint32_t RING_EDGE = 0x3A2A4A;

// On the screen and not hidden, nor inside something hidden.
bool shown(const DisplayObject* object) {
  // The null test lets callers pass a weak pointer's result directly. Having a stage is not
  // enough, because a hidden parent hides its children too, so the loop climbs to the root.
  if (!object || !object->stage()) return false;
  for (; object; object = object->parent())
    if (!object->visible()) return false;
  return true;
}
}  // namespace

pzScanner::pzScanner(pzGameContext& game)
    : _game(game), _cover(std::make_shared<Shape>()), _ring(std::make_shared<Shape>()) {
  // A transparent fill still takes presses: the whole screen is the switch.
  _cover->drawRect(0, 0, pz::WIDTH, pz::HEIGHT, 0, 0);
  // The ring lies above the cover, so it must let presses through, or a press on the frame would
  // miss the cover's listeners.
  _ring->setMouseEnabled(false);
  // Registered once for the scanner's life, because attach and detach only start and stop this
  // timer.
  _pace.addEventListener(Timer::TIMER, Listener::member(this, &pzScanner::onPace));
}

pzScanner::~pzScanner() { detach(); }

bool pzScanner::on() { return pzSO::getFlag(ON_KEY, false); }

void pzScanner::setOn(bool on) { pzSO::setFlag(ON_KEY, on); }

// A stored number outside PACES_MS, say 1700, gives 2000, so the timer only gets a listed delay.
int pzScanner::paceMs() {
  const auto ms = pzSO::getNumber(PACE_KEY, DEFAULT_PACE_MS);
  return std::find(PACES_MS.begin(), PACES_MS.end(), ms) != PACES_MS.end() ? static_cast<int>(ms)
                                                                           : DEFAULT_PACE_MS;
}

void pzScanner::setPaceMs(int ms) { pzSO::setNumber(PACE_KEY, ms); }

// 1500 gives 2000, 3000 wraps round to 1000, and an unlisted value also gives the first pace.
int pzScanner::nextPace(int ms) {
  const auto* at = std::find(PACES_MS.begin(), PACES_MS.end(), ms);
  return at == PACES_MS.end() || at + 1 == PACES_MS.end() ? PACES_MS.front() : *(at + 1);
}

// Erasing the owner's old entry first keeps one offer per owner, and the last in the list is the
// one in force. Clearing _on makes refresh take the new screen's first choice and start a full
// pace period.
void pzScanner::offer(const void* owner, Targets targets, std::vector<DisplayObjectPtr> grownUps) {
  std::erase_if(_offers, [owner](const Offer& o) { return o.owner == owner; });
  _offers.push_back({owner, std::move(targets), std::move(grownUps)});
  _on.reset();
  refresh();
}

// The entry has no targets function, which makes refresh detach. It still holds the top place, so
// the screen below gets the highlight back only once this owner withdraws.
void pzScanner::offerNone(const void* owner) { offer(owner, {}); }

void pzScanner::withdraw(const void* owner) {
  const auto before = _offers.size();
  std::erase_if(_offers, [owner](const Offer& o) { return o.owner == owner; });
  // An owner with no offer changes nothing, so the highlight keeps its place and its pace.
  if (_offers.size() == before) return;
  _on.reset();
  refresh();
}

// The choices are asked for afresh on each call, since food and creatures come and go between
// calls. Null objects drop out here as well, so callers can compare against an empty highlight
// without matching anything.
std::vector<pzScanner::Target> pzScanner::current() const {
  std::vector<Target> targets;
  if (_offers.empty() || !_offers.back().targets) return targets;
  _offers.back().targets(targets);
  // Only what a child can see is offered.
  std::erase_if(targets, [](const Target& t) { return !shown(t.object.get()); });
  return targets;
}

std::vector<DisplayObjectPtr> pzScanner::order() const {
  std::vector<DisplayObjectPtr> objects;
  if (!_active) return objects;
  for (const Target& t : current()) objects.push_back(t.object);
  return objects;
}

DisplayObjectPtr pzScanner::highlighted() const { return _active ? _on.lock() : nullptr; }

void pzScanner::refresh() {
  Stage* stage = _game.display.stage();
  // All of these must hold: a stage, the setting on, and a top offer that has a targets function.
  // Losing any one of them takes cover, ring and listeners away.
  const bool active = stage && on() && !_offers.empty() && _offers.back().targets;
  if (!active) {
    detach();
    return;
  }
  if (!_active) attach(*stage);
  // True after offer, withdraw or attach, or when the highlighted object has been destroyed. The
  // pace starts even with no choice yet, and a later frame or step picks up the first one that
  // appears.
  if (!_on.lock()) {
    const auto targets = current();
    if (!targets.empty()) _on = targets.front().object;
    restartPace();
  }
  drawRing();
}

void pzScanner::attach(Stage& stage) {
  _active = true;
  // Held weakly, so the scanner does not keep the stage alive, yet detach can still find the stage
  // it put its key listener on.
  _stage = std::static_pointer_cast<Stage>(stage.shared_from_this());
  // The cover goes on before the ring, so that the frame is drawn above it.
  stage.addChild(_cover);
  stage.addChild(_ring);
  stage.addEventListener(KeyEvent::KEY_DOWN, Listener::member(this, &pzScanner::onKey));
  _cover->addEventListener(PointerEvent::TOUCH_BEGIN, Listener::member(this, &pzScanner::onPress));
  _cover->addEventListener(PointerEvent::MOUSE_DOWN, Listener::member(this, &pzScanner::onPress));
  _ring->addEventListener(DisplayEvent::ENTER_FRAME, Listener::member(this, &pzScanner::onFrame));
}

void pzScanner::detach() {
  // Makes repeated calls harmless: refresh calls this whenever scanning is off, and the destructor
  // calls it whatever the state.
  if (!_active) return;
  _active = false;
  _pace.stop();
  _on.reset();
  _ring->removeEventListener(DisplayEvent::ENTER_FRAME,
                             Listener::member(this, &pzScanner::onFrame));
  _cover->removeEventListener(PointerEvent::TOUCH_BEGIN,
                              Listener::member(this, &pzScanner::onPress));
  _cover->removeEventListener(PointerEvent::MOUSE_DOWN,
                              Listener::member(this, &pzScanner::onPress));
  if (const auto stage = _stage.lock())
    stage->removeEventListener(KeyEvent::KEY_DOWN, Listener::member(this, &pzScanner::onKey));
  _cover->removeFromParent();
  _ring->removeFromParent();
  _stage.reset();
}

// The pace is read from the store at each restart, so a new setting takes effect here. Once Tab
// has been used the timer is only stopped and never started again.
void pzScanner::restartPace() {
  _pace.stop();
  if (_byHand) return;
  _pace.setDelay(paceMs());
  _pace.reset();
  _pace.start();
}

pzScanner::Target pzScanner::tapping(DisplayObjectPtr object) {
  // Taken before the move below empties `object`. The function keeps this plain pointer, so it may
  // be called only while the target's object is alive.
  DisplayObject* at = object.get();
  return {std::move(object), [at] {
            PointerEvent tap(PointerEvent::TAP, PointerEvent::MOUSE_ID, 0, 0);
            at->dispatchEvent(tap);
          }};
}

// With choices A, B, C the highlight goes from A to B, and from C back to A. With no choices it is
// cleared.
void pzScanner::step() {
  if (!_active) return;
  const auto targets = current();
  if (targets.empty()) {
    _on.reset();
  } else {
    const DisplayObjectPtr now = _on.lock();
    auto at = std::find_if(targets.begin(), targets.end(),
                           [&now](const Target& t) { return t.object == now; });
    // What was highlighted has gone (food eaten): the first choice again.
    _on =
        at == targets.end() || at + 1 == targets.end() ? targets.front().object : (at + 1)->object;
  }
  drawRing();
}

void pzScanner::choose() {
  if (!_active) return;
  const DisplayObjectPtr now = _on.lock();
  // The list is read again, so an object that is no longer offered is not chosen. It is a copy
  // apart from _offers, so the choice may itself offer or withdraw while `t` is in use.
  for (const Target& t : current()) {
    if (t.object == now) {
      // The highlight starts its round again on the screen the choice leads to.
      restartPace();
      t.choose();
      return;
    }
  }
}

void pzScanner::onKey(const Event& e) {
  const std::string& key = static_cast<const KeyEvent&>(e).key();
  if (key == "tab") {
    // Nothing in this class sets it back, so from here on restartPace leaves the timer stopped on
    // every screen.
    _byHand = true;
    _pace.stop();
    step();
  } else if (key == "space" || key == "enter") {
    choose();
  }
}

void pzScanner::onPress(const Event& e) {
  const auto& press = static_cast<const PointerEvent&>(e);
  if (!_offers.empty()) {
    // Grown-ups' controls are tried before the switch, since the cover has taken the press that
    // was meant for them. The tap carries the real position and touch id.
    for (const DisplayObjectPtr& grownUps : _offers.back().grownUps) {
      if (grownUps->stage() && grownUps->hitTestPoint(press.stageX(), press.stageY())) {
        PointerEvent tap(PointerEvent::TAP, press.touchPointID(), press.stageX(), press.stageY());
        grownUps->dispatchEvent(tap);
        // Leaves at once: the tap may change _offers, which this loop is walking, and the same
        // press must not also choose the highlighted target.
        return;
      }
    }
  }
  choose();
}

void pzScanner::onPace(const Event&) { step(); }

// Runs on the ring's frame event, so only while attached. The pace is not restarted here, so a
// replaced highlight rests only for what is left of the running period.
void pzScanner::onFrame(const Event&) {
  // What was highlighted is no longer a choice (eaten, hidden), or a first choice has come
  // (a creature landed): the highlight goes to the first.
  const auto targets = current();
  const DisplayObjectPtr now = _on.lock();
  if (std::none_of(targets.begin(), targets.end(),
                   [&now](const Target& t) { return t.object == now; })) {
    _on = targets.empty() ? std::weak_ptr<DisplayObject>() : targets.front().object;
  }
  drawRing();
}

void pzScanner::drawRing() {
  const DisplayObjectPtr now = _on.lock();
  if (!_active || !shown(now.get())) {
    _ring->setVisible(false);
    return;
  }
  _ring->setVisible(true);
  // Stays the top of the screen, over anything put on the stage since.
  if (const auto stage = _stage.lock();
      stage && stage->getChildIndex(*_ring) != stage->numChildren() - 1) {
    // Adding a child again moves it to the top. The cover goes first so that the ring ends up
    // above it.
    stage->addChild(_cover);
    stage->addChild(_ring);
  }
  const Rectangle b = now->getBounds(nullptr);
  // A still object costs no redraw, while a moving creature has its frame drawn anew as its bounds
  // change.
  if (b == _ringAround) return;
  _ringAround = b;
  _ring->clear();
  // Kept inside the screen, so that a choice at its edge (the pause button) is framed whole.
  const double edge = 2;
  // 4 + 6 + 2 = 12. For an object from 100 to 150, x is 90 and w is 70, so the gold runs from 90
  // to 160 and the dark edge from 88 to 162. An object at 5 would start at -7, so x is held at 2.
  const double out = RING_GAP + RING_WIDTH + edge;
  const double x = std::max(b.x - out, 0.0) + edge;
  const double y = std::max(b.y - out, 0.0) + edge;
  const double w = std::min(b.x + b.width + out, double{pz::WIDTH}) - edge - x;
  const double h = std::min(b.y + b.height + out, double{pz::HEIGHT}) - edge - y;
  // The dark frame is drawn first, 10 thick, then the gold, 6 thick and inset by 2, which leaves a
  // dark line of 2 on both sides of the gold.
  for (auto [inset, thick, color] : {std::tuple{0.0, RING_WIDTH + 2 * edge, RING_EDGE},
                                     std::tuple{edge, RING_WIDTH, RING_COLOR}}) {
    const double x0 = x - edge + inset;
    const double y0 = y - edge + inset;
    const double w0 = w + 2 * edge - 2 * inset;
    const double h0 = h + 2 * edge - 2 * inset;
    _ring->drawRect(x0, y0, w0, thick, color);
    _ring->drawRect(x0, y0 + h0 - thick, w0, thick, color);
    _ring->drawRect(x0, y0, thick, h0, color);
    _ring->drawRect(x0 + w0 - thick, y0, thick, h0, color);
  }
}

}  // namespace zz
