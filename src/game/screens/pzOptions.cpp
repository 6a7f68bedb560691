// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/pzOptions.hpp"

#include <array>

#include "constants/pz.hpp"
#include "game/dialogs/pzGate.hpp"
#include "game/dialogs/pzPause.hpp"
#include "game/hud/pzScore.hpp"
#include "game/round/pzRound.hpp"
#include "game/screens/pzParentsCorner.hpp"
#include "game/tip/pzTip.hpp"
#include "platform/runtime/Trace.hpp"
#include "store/pzSO.hpp"

namespace zz {

namespace {
constexpr std::array<std::string_view, 3> CHECK_BOXES{"_music", "_effects", "_tutorial"};
}  // namespace

pzOptions::pzOptions(pzGameContext& game)
    : pzSimpleItem(game, game.clips.create("optionsMC"), &game.display),
      _controls(game, *mc, {"_back", "_reset", "_parents", "_music", "_effects", "_tutorial"},
                [this](const std::string& name) { onTap(name); }, pzButtons::Scan::Child,
                {"_parents"}) {
  // The tick lies over its box; a tap on it must reach the box.
  for (std::string_view box : CHECK_BOXES) {
    if (auto vi = tick(box)) vi->setMouseEnabled(false);
  }
}

// Null when the box is missing, is no container or has no "vi" child. `ticked` then says off and
// `setTick` does nothing.
DisplayObjectPtr pzOptions::tick(std::string_view box) const {
  auto clip = std::dynamic_pointer_cast<DisplayObjectContainer>(_controls.get(box));
  return clip ? clip->getChildByName("vi") : nullptr;
}

bool pzOptions::ticked(std::string_view box) const {
  auto vi = tick(box);
  return vi && vi->visible();
}

void pzOptions::setTick(std::string_view box, bool on) {
  if (auto vi = tick(box)) vi->setVisible(on);
}

// The ticks are set anew at each opening because `onCheckBox` later reads the settings back from
// them. Music and effects come from the store, the tutorial from the tip itself; without a tip it
// shows as off.
void pzOptions::show() {
  setTick("_music", pzSO::getPref("musicPref"));
  setTick("_effects", pzSO::getPref("effectsPref"));
  setTick("_tutorial", _game.tip && _game.tip->on);
  add();
  _controls.listen(true);
}

void pzOptions::hide() {
  remove();
  _controls.listen(false);
}

void pzOptions::onTap(const std::string& name) {
  pzButtons::click(_game);
  if (name == "_back") {
    hide();
  } else if (name == "_parents") {
    openCorner();
  } else if (name == "_reset") {
    resetBests(_game);
  } else {
    // The names handled above leave only the three check boxes.
    onCheckBox(name);
  }
}

void pzOptions::openCorner() {
  // The answer comes through a callback, which holds the game and not this screen, so it does not
  // depend on the screen. It looks at the corner again, since that may have gone in the meantime.
  pzGameContext& m = _game;
  if (!m.gate || !m.corner) {
    trace("ERROR - options: no parents' corner");
    return;
  }
  m.gate->ask("parents' corner", [&m](bool passed) {
    if (passed && m.corner) m.corner->show();
  });
}

void pzOptions::onCheckBox(const std::string& name) {
  // The tick turns first, for the lines below store what the ticks show. With both sounds on, a
  // tap on "_music" clears its tick and stores effects on, music off.
  setTick(name, !ticked(name));
  pzSO::setSoundPrefs(ticked("_effects"), ticked("_music"));
  // Only the tutorial's own box writes the tip count; a tap on a sound box must leave it as it is.
  if (name == "_tutorial") pzSO::tipSessionCount(ticked("_tutorial") ? -1 : pz::TIP_SHOW_SESSIONS);
}

void pzOptions::resetBests(pzGameContext& game) {
  // The store's keys are "score" or "level" followed by the mode's name. A score goes back to 0
  // but a level to 1. A new mode has to be added to this list, or its bests survive the reset.
  for (const pzMode mode : {pzMode::Baby, pzMode::Time, pzMode::Classic}) {
    pzSO::resetBestSO(std::string("score").append(pz::nameOf(mode)), 0);
    pzSO::resetBestSO(std::string("level").append(pz::nameOf(mode)), 1);
  }
  // A reset can come with no round, or with a round that has no score, so both are checked before
  // the flag is set.
  if (game.round && game.round->score) game.round->score->brokenHighscore = true;
  pzSO::resetBestSO("sessions", 0);
  // The pause screen shows the bests: it must not show the old ones after a reset.
  if (game.pauser) game.pauser->updateHighscores();
}

}  // namespace zz
