// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dialogs/pzPause.hpp"

#include "constants/pz.hpp"
#include "game/dialogs/pzLevelUp.hpp"
#include "game/hud/pzScore.hpp"
#include "game/hud/pzSidePanelGame.hpp"
#include "game/round/pzMeter.hpp"
#include "game/round/pzRound.hpp"
#include "platform/runtime/Trace.hpp"
#include "store/pzSO.hpp"

namespace zz {

// Shows the running game's score and level beside the mode's bests, and turns the buttons into
// resuming, leaving or opening another screen. It appears and goes without a fade. Leaving stores
// the choice and then ends whatever the flow is waiting for, the meter or the level-up dialog.
pzPause::pzPause(pzGameContext& game)
    : pzDialog(game, "pauseMC", {"_resume", "_retry", "_menu", "_help", "_options"}, false) {}

pzPause::~pzPause() = default;

void pzPause::show() {
  pzGameContext& m = _game;
  add();
  mc->gotoAndStop(pz::nameOf(m.state.mode));
  const int score = m.round ? m.round->score->val : 0;
  const int level = m.round ? m.round->panel->val : 1;
  showNumber("lastScore", score);
  showNumber("lastLevel", level, "level");
  showBests(score, level);
  if (auto box = mc->getChildByName("level")) box->setVisible(m.state.mode == pzMode::Classic);
  buttonTaps(true);
}

void pzPause::hide() {
  buttonTaps(false);
  remove();
}

// Passes the starting values, 0 and 1, so the bests are read again without this game's score or
// level counting towards them.
void pzPause::updateHighscores() { showBests(0, 1); }

void pzPause::showBests(int score, int level) {
  const std::string mode(pz::nameOf(_game.state.mode));
  showNumber("bestScore", pzSO::getBestFromSO("score" + mode, score));
  showNumber("bestLevel", pzSO::getBestFromSO("level" + mode, level), "level");
}

void pzPause::leaveGame(const std::string& option) {
  pzGameContext& m = _game;
  hide();
  // Stored before the meter or the level-up dialog is ended, so the choice is in place when the
  // flow goes on.
  m.vars->set("menuOption", option);
  if (m.round) m.round->meter->quit();
  // During the level-up dialog the flow waits for that dialog, not for the meter.
  if (m.levelUp && m.levelUp->active) {
    m.flow.checkPoint();
    // Called without a tap, so the level-up dialog removes itself at once and then raises its
    // event.
    m.levelUp->skip();
  }
}

void pzPause::onButton(const std::string& name) {
  pzGameContext& m = _game;
  if (name == "_resume") {
    // Hidden before the flow resumes, so the buttons are off by the time play goes on.
    hide();
    click();
    m.flow.resumeGame();
  } else if (name == "_retry" || name == "_menu") {
    click();
    leaveGame(name);
  } else {
    click();
    // Help and options leave the pause dialog up, since neither hides it; `_options` is what
    // remains once the other names are ruled out.
    pzSimpleItem* screen = name == "_help" ? m.info : m.options;
    if (screen) {
      screen->show();
    } else {
      trace("ERROR - pause: no screen for " + name);
    }
  }
}

}  // namespace zz
