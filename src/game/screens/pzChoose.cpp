/*
 * Puts up the backdrop, lets the creatures fall in and waits for a tap on one that can be chosen.
 * That tap ends the listening, records the creature in the manager and raises the event. The
 * creatures belong to the manager, so hide() takes away just the backdrop.
 */
#include "game/screens/pzChoose.hpp"

#include "app/pzManager.hpp"
#include "constants/pz.hpp"
#include "game/screens/pzButtons.hpp"
#include "game/zib/pzAllZibs.hpp"
#include "game/zib/pzZib.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

pzChoose::pzChoose() : pzSimpleItem(pz::screen->createClip("chooseMC"), pz::screen) {
  mc->setX(pz::CHOOSE_X);
  mc->setY(pz::CHOOSE_Y);
  for (std::size_t i = 0; i < 3; ++i) {
    // The creature is looked up by its index at tap time, so its slot may be filled after this
    // constructor has run.
    _taps.push_back(Listener::of([this, i](const Event&) {
      if (auto& zib = pz::screen->zibs->allZibs[i]) onTap(*zib);
    }));
  }
}

pzChoose::~pzChoose() {
  // listen() reads the manager's creatures, so it cannot run once either is gone.
  if (pz::screen && pz::screen->zibs) listen(false);
}

void pzChoose::show() {
  add();
  if (!pz::screen->zibs) {
    trace("ERROR - choose: no creatures to choose from");
    return;
  }
  for (auto& zib : pz::screen->zibs->allZibs) {
    if (zib) zib->fall("choose");
  }
  listen(true);
}

void pzChoose::hide() { remove(); }

void pzChoose::listen(bool on) {
  if (on == _listening) return;
  _listening = on;
  // _taps holds three listeners, so allZibs must not hold more than three creatures.
  const auto& zibs = pz::screen->zibs->allZibs;
  for (std::size_t i = 0; i < zibs.size(); ++i) {
    if (!zibs[i] || !zibs[i]->touch) continue;
    if (on) {
      zibs[i]->touch->addEventListener(PointerEvent::TAP, _taps[i]);
    } else {
      zibs[i]->touch->removeEventListener(PointerEvent::TAP, _taps[i]);
    }
  }
}

void pzChoose::onTap(pzZib& zib) {
  if (!zib.choosable) return;
  listen(false);
  pzButtons::click();
  // Set before the event, so that its handlers can already read the chosen creature.
  pz::screen->zibs->myZib = &zib;
  trace(zib.color + " zibzib was selected.");
  dispatchEvent(pz::ZIB_SELECTED);
}

}  // namespace zz
