// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/pzChoose.hpp"

#include "constants/pz.hpp"
#include "game/pzButtons.hpp"
#include "game/pzScanner.hpp"
#include "game/zib/pzAllZibs.hpp"
#include "game/zib/pzZib.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

pzChoose::pzChoose(pzGameContext& game)
    : pzSimpleItem(game, game.clips.create("chooseMC"), &game.display) {
  mc->setX(pz::CHOOSE_X);
  mc->setY(pz::CHOOSE_Y);
  // The listeners are kept because `listen` hands the same ones back to take them off. They hold a
  // slot number, not a creature, so a tap looks up whoever is in that slot at that moment.
  for (std::size_t i = 0; i < 3; ++i) {
    _taps.push_back(Listener::of([this, i](const Event&) {
      if (auto& zib = _game.zibs->allZibs[i]) onTap(*zib);
    }));
  }
}

// `listen` reads `_game.zibs` without a check, so it may be called here only while the creatures
// still exist.
pzChoose::~pzChoose() {
  if (_game.zibs) listen(false);
}

void pzChoose::show() {
  add();
  if (!_game.zibs) {
    trace("ERROR - choose: no creatures to choose from");
    return;
  }
  for (auto& zib : _game.zibs->allZibs) {
    if (zib) zib->fall("choose");
  }
  listen(true);
}

void pzChoose::hide() { remove(); }

void pzChoose::listen(bool on) {
  // A repeated call changes nothing, so neither the tap listeners nor the scanner's offer is set
  // twice.
  if (on == _listening) return;
  _listening = on;
  const auto& zibs = _game.zibs->allZibs;
  if (_game.scanner) {
    if (on) {
      _game.scanner->offer(this, [this](std::vector<pzScanner::Target>& into) {
        // The creatures are gone through when the offer is called, not when it is made, so those
        // still falling are left out until they become choosable.
        for (auto& zib : _game.zibs->allZibs) {
          if (zib && zib->touch && zib->choosable)
            into.push_back({zib->touch, [this, at = zib.get()] { onTap(*at); }});
        }
      });
    } else {
      _game.scanner->withdraw(this);
    }
  }
  // `_taps` has three entries and is indexed by slot here, so `allZibs` must not grow beyond three
  // without it.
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
  // Listening ends before the event goes out, so a second tap cannot change the choice. `myZib` is
  // set before it too, for whoever handles ZIB_SELECTED to read.
  listen(false);
  pzButtons::click(_game);
  _game.zibs->myZib = &zib;
  trace(zib.name + " zibzib was selected.");
  dispatchEvent(pz::ZIB_SELECTED);
}

}  // namespace zz
