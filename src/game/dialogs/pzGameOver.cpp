/*
 * Shows the result of a finished game and reports what the player chose next. Score and level come
 * from the round, or are 0 and 1 without one, and go to the store under keys that end in the mode,
 * such as "scoreclassic".
 */
#include "game/dialogs/pzGameOver.hpp"

#include "app/pzManager.hpp"
#include "constants/pz.hpp"
#include "game/hud/pzScore.hpp"
#include "game/hud/pzSidePanelGame.hpp"
#include "game/pzRound.hpp"
#include "store/pzSO.hpp"

namespace zz {

pzGameOver::pzGameOver() : pzDialog("gameOverMC", {"_retry", "_menu"}, true) {}

pzGameOver::~pzGameOver() = default;

void pzGameOver::show() {
  const pzManager& m = *pz::screen;
  const bool classic = m.mode == "classic";
  const int score = m.round ? m.round->score->val : 0;
  fadeIn();
  // The frame is set first, so the lookups below search the frame the player will see.
  mc->gotoAndStop(classic ? "classic" : "time");
  showNumber("lastScore", score);
  showNumber("bestScore", pzSO::getBestFromSO("score" + m.mode, score));
  if (auto badge = mc->getChildByName("newHighscore")) {
    badge->setVisible(score != 0 && m.round && m.round->score->brokenHighscore);
  }
  if (auto box = mc->getChildByName("level")) box->setVisible(classic);
  if (classic) {
    const int level = m.round ? m.round->panel->val : 1;
    showNumber("lastLevel", level, "level");
    showNumber("bestLevel", pzSO::getBestFromSO("level" + m.mode, level), "level");
  }
  buttonTaps(true);
}

void pzGameOver::hide() { fadeOut(); }

void pzGameOver::onButton(const std::string& name) {
  click();
  // Stored before the event, so a listener can already read which button was tapped.
  pz::screen->vars->set("menuOption", name);
  dispatchEvent(pz::GAME_OVER_SELECTION);
}

}  // namespace zz
