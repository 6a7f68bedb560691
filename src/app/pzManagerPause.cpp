// SPDX-License-Identifier: GPL-3.0-or-later
// The manager's pause and focus: pausing and resuming a game, and leaving and coming back to
// the front.
#include "app/pzManager.hpp"
#include "game/dialogs/pzPause.hpp"
#include "game/food/pzFood.hpp"
#include "game/round/pzRound.hpp"
#include "game/screens/pzSleeping.hpp"
#include "game/zib/pzZib.hpp"
#include "sound/pzSoundManager.hpp"
#include "store/pzLearning.hpp"
#include "store/pzLogger.hpp"
#include "store/pzSO.hpp"

namespace zz {

void pzManager::pauseGame() {
  // The one way into a pause, for the pause button, Escape, the close button and losing focus:
  // only a game in play holds still. A game that has ended (its game-over dialog, its clearing)
  // has sent its end report; pausing it would report it again.
  // Nor a game asleep once its play time is up: nothing under the night is live, and the
  // music stays faded out.
  if (!_game.state.inGame || _game.state.gameEnded || _game.state.inPause) return;
  if (sleeping && sleeping->asleep()) return;
  _game.state.inPause = true;
  if (soundsManager) {
    soundsManager->stopEffects();
    soundsManager->gamePause();
  }
  if (round) round->pause();
  if (food) food->pause();
  if (pauser) pauser->show();
  if (pzZib* zib = myZib()) zib->pause();
  if (round) round->stopTimer();
  pzLearning::save();
  _roundSteps.hold();
  if (logger) logger->onPauseGame();
}

void pzManager::resumeGame() {
  _game.state.inPause = false;
  if (soundsManager) soundsManager->gameStart();
  if (round) round->resume();
  if (food) food->resume();
  if (pzZib* zib = myZib()) zib->resume();
  if (round) round->startTimer();
  _roundSteps.release();
}

void pzManager::onDeactivate(const Event&) {
  pauseGame();
  pzSO::updateSoundsPref(false, false);
}

// Coming back reloads the sound preference but does not call resumeGame, so a game paused on
// leaving stays paused.
void pzManager::onActivate(const Event&) {
  pzSO::loadSoundPref();
  if (logger) logger->onStartApp(false);
}

}  // namespace zz
