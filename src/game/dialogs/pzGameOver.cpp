// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dialogs/pzGameOver.hpp"

#include "constants/pz.hpp"
#include "game/hud/pzScore.hpp"
#include "game/hud/pzSidePanelGame.hpp"
#include "game/round/pzRound.hpp"
#include "store/pzSO.hpp"

namespace zz {

// Fills the end-of-game dialog from the round and the stored bests, then reports the tapped button
// through a shared variable and an event. Without a round it falls back to score 0 and level 1.
pzGameOver::pzGameOver(pzGameContext& game)
    : pzDialog(game, "gameOverMC", {"_retry", "_menu"}, true) {}

pzGameOver::~pzGameOver() = default;

void pzGameOver::show() {
  const pzGameContext& m = _game;
  const bool classic = m.state.mode == pzMode::Classic;
  const int score = m.round ? m.round->score->val : 0;
  fadeIn();
  mc->gotoAndStop(pz::nameOf(classic ? pzMode::Classic : pzMode::Time));
  // Modes other than classic share the "time" frame, but the store keys use the real mode's name,
  // so each keeps its own best.
  const std::string mode(pz::nameOf(m.state.mode));
  showNumber("lastScore", score);
  showNumber("bestScore", pzSO::getBestFromSO("score" + mode, score));
  if (auto badge = mc->getChildByName("newHighscore")) {
    // Asks the score object rather than comparing with the best, which was raised to this score
    // just above.
    badge->setVisible(score != 0 && m.round && m.round->score->brokenHighscore);
  }
  if (auto box = mc->getChildByName("level")) box->setVisible(classic);
  if (classic) {
    const int level = m.round ? m.round->panel->val : 1;
    showNumber("lastLevel", level, "level");
    showNumber("bestLevel", pzSO::getBestFromSO("level" + mode, level), "level");
  }
  buttonTaps(true);
}

void pzGameOver::hide() { fadeOut(); }

void pzGameOver::onButton(const std::string& name) {
  click();
  // Set before the event, so a listener already finds the choice there.
  _game.vars->set("menuOption", name);
  dispatchEvent(pz::GAME_OVER_SELECTION);
}

}  // namespace zz
