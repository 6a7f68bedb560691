// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dialogs/pzRate.hpp"

#include <algorithm>

#include "constants/pz.hpp"
#include "game/dialogs/pzGate.hpp"
#include "platform/runtime/Trace.hpp"
#include "store/pzSO.hpp"

namespace zz {

pzRate::pzRate(pzGameContext& game)
    : pzDialog(game, "rateMC", {"_no", "_sure"}, true, pzButtons::Scan::Child, {"_sure"}) {}

pzRate::~pzRate() = default;

void pzRate::show() {
  const int count = pzSO::sessionCount(1);
  trace("sessionCount: " + std::to_string(count));
  if (std::find(pz::RATE_SESSIONS.begin(), pz::RATE_SESSIONS.end(), count) ==
      pz::RATE_SESSIONS.end()) {
    dispatchEvent(pz::RATE_SELECTION);
    return;
  }
  trace("Rate Screen.");
  buttonTaps(true);
  fadeIn(FADE_SECONDS);
}

void pzRate::hide() { fadeOut(); }

void pzRate::onButton(const std::string& name) {
  if (name == "_sure") {
    // A web link: no click. Whatever the grown-up answers, the player goes back to the menu
    // and the flow hears the answer once the gate has closed.
    _game.vars->set("menuOption", "_menu");
    hide();
    pzGate::guardedLink(_game, "_rate", [this] { dispatchEvent(pz::RATE_SELECTION); });
    return;
  }
  click();
  hide();
  dispatchEvent(pz::RATE_SELECTION);
}

}  // namespace zz
