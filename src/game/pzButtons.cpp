// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/pzButtons.hpp"

#include <algorithm>

#include "constants/pz.hpp"
#include "game/pzGameContext.hpp"
#include "game/pzScanner.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/runtime/Trace.hpp"
#include "sound/pzSoundManager.hpp"

namespace zz {

// Gathers a screen's buttons by name and connects or disconnects them as one set. The constructor
// only collects them; nothing reacts until listen(true) subscribes the taps and, depending on
// `_scan`, tells the scanner what to do. A tap and a scanner choice both end in the same handler
// with the button's name. listen(false) undoes both connections, and the destructor relies on it.
pzButtons::pzButtons(pzGameContext& game, DisplayObjectContainer& in,
                     std::initializer_list<std::string_view> names, const Handler& onTap, Scan scan,
                     std::initializer_list<std::string_view> grownUps)
    : _game(game), _onTap(onTap), _scan(scan), _grownUps(grownUps) {
  for (std::string_view name : names) {
    DisplayObjectPtr object = in.getChildByName(name);
    if (!object) {
      trace(std::string("ERROR - screens: no button '").append(name).append("'"));
      continue;
    }
    std::string own(name);
    // The listener holds its own copies of the handler and the name. It is stored because listen()
    // needs the same one again to unsubscribe.
    _buttons.push_back({own, object, Listener::of([onTap, own](const Event&) { onTap(own); })});
  }
}

// The offer's callbacks hold `this`, so it has to be withdrawn before the object goes.
pzButtons::~pzButtons() { listen(false); }

void pzButtons::listen(bool on) {
  if (on == _on) return;
  _on = on;
  for (Button& b : _buttons) {
    if (on) {
      b.object->addEventListener(PointerEvent::TAP, b.listener);
    } else {
      b.object->removeEventListener(PointerEvent::TAP, b.listener);
    }
  }
  // With OwnOffer the scanner is left alone in both directions, so turning the buttons off does
  // not withdraw the screen's own offer.
  if (!_game.scanner || _scan == Scan::OwnOffer) return;
  if (!on) {
    _game.scanner->withdraw(this);
  } else if (_scan == Scan::GrownUpsScreen) {
    _game.scanner->offerNone(this);
  } else {
    offer();
  }
}

void pzButtons::offer() {
  std::vector<DisplayObjectPtr> grownUps;
  for (const Button& b : _buttons) {
    // `_grownUps` keeps views, not copies, so the names given to the constructor must outlive this
    // object, as string literals do.
    if (std::find(_grownUps.begin(), _grownUps.end(), b.name) != _grownUps.end())
      grownUps.push_back(b.object);
  }
  _game.scanner->offer(
      this,
      [this](std::vector<pzScanner::Target>& into) {
        // The list is built whenever this callback runs, in the order of the constructor's names,
        // leaving out the grown-ups' buttons, which are handed over separately.
        for (const Button& b : _buttons) {
          if (std::find(_grownUps.begin(), _grownUps.end(), b.name) != _grownUps.end()) continue;
          into.push_back({b.object, [this, name = b.name] { _onTap(name); }});
        }
      },
      std::move(grownUps));
}

DisplayObjectPtr pzButtons::get(std::string_view name) const {
  for (const Button& b : _buttons) {
    if (b.name == name) return b.object;
  }
  return nullptr;
}

void pzButtons::click(const pzGameContext& game) {
  if (game.sounds) game.sounds->playEffect("click");
}

}  // namespace zz
