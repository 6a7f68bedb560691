// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pzGameScript.hpp"

#include "app/pzManager.hpp"
#include "constants/pz.hpp"
#include "game/dialogs/pzGameOver.hpp"
#include "game/dialogs/pzLevelUp.hpp"
#include "game/dialogs/pzRate.hpp"
#include "game/round/pzMeter.hpp"
#include "game/round/pzRound.hpp"
#include "game/screens/pzChoose.hpp"
#include "game/screens/pzModer.hpp"
#include "store/pzLogger.hpp"

namespace zz {

pzGameScript::pzGameScript(pzManager& manager) : pzFlowScript("gameScript", manager) {
  IF(NEQ(var("menuOption"), "_retry"));
  chooseModeAndCreature();
  END_IF();
  // The game's report opens before the game is reset: from then on a pause (the player
  // leaving while the creature comes in) reports with the game's mode, creature and number.
  CALL([this] { _m.logger->onStartGame(); });
  // The wait is in place first: on a retry GAME_READY comes from inside resetGame.
  CALL_AND_WAIT(managerSource(), pz::GAME_READY, [this] { _m.resetGame(); });
  SET(var("stopGame"), false);
  playRounds();
  IF(var("showGameOver"));
  endOfGame();
  END_IF();
  END_SCRIPT();
}

void pzGameScript::chooseModeAndCreature() {
  CALL([this] { _m.changeBackground(pz::LEVEL_FRAME_MIN); });
  WAIT(0.5);
  TRACE("Choose Mode Screen.");
  CALL([this] { _m.moder->show(); });
  WAIT_FOR_EVENT(_m.moder, pz::MODE_SELECTED);
  CALL([this] { _m.moder->hide(); });
  TRACE("Choose Zibzib Screen.");
  CALL([this] { _m.chooser->show(); });
  WAIT_FOR_EVENT(_m.chooser, pz::ZIB_SELECTED);
  CALL([this] { _m.chooser->hide(); });
}

void pzGameScript::playRounds() {
  LOOP_UNTIL(var("stopGame"));
  CALL([this] { _m.nextLevel(); });
  WAIT(0.6);
  CALL([this] { _m.roundChangeColor(); });
  WAIT_FOR_EVENT(_m.round->meter, pz::METER_END);
  CALL([this] { _m.checkPoint(); });
  IF(var("showLevelUp"));
  CALL([this] { _m.levelUp->show(); });
  WAIT_FOR_EVENT(_m.levelUp, pz::LEVEL_UP_SELECTION);
  CALL([this] { _m.levelUp->hide(); });
  CALL([this] { _m.logger->onLevelEnd(); });
  END_IF();
  END_LOOP();
}

void pzGameScript::endOfGame() {
  TRACE("Game Over Screen.");
  CALL([this] { _m.gameOver->show(); });
  CALL([this] { _m.logger->onEndGame(); });
  WAIT_FOR_EVENT(_m.gameOver, pz::GAME_OVER_SELECTION);
  CALL([this] { _m.gameOver->hide(); });
  // When the request is not due, RATE_SELECTION comes from inside show.
  CALL_AND_WAIT(_m.rate, pz::RATE_SELECTION, [this] { _m.rate->show(); });
  CALL([this] { _m.clearGame2(); });
  WAIT(1);
}

}  // namespace zz
