// SPDX-License-Identifier: GPL-3.0-or-later
// The manager's play time: the parents' limit counted over live rounds, the warning, the last
// round, the wind-down to the sleeping screen and the two ways on from it.
#include "app/pzManager.hpp"
#include "game/round/pzMeter.hpp"
#include "game/round/pzRound.hpp"
#include "game/screens/pzSleeping.hpp"
#include "game/zib/pzZib.hpp"
#include "platform/runtime/Trace.hpp"
#include "sound/pzSoundManager.hpp"

namespace zz {

namespace {
constexpr int SLEEPING_FRAME = 9;  // of "idle" in pz::ZIB_FRAMES
}  // namespace

void pzManager::playTimeFrame() {
  switch (_playTime.update(_game.state.ready && !_game.state.inPause)) {
    case pzPlayTime::Due::Warning:
      trace("Play time: one minute left.");
      if (soundsManager) soundsManager->playEffect("sleepy");
      break;
    case pzPlayTime::Due::Limit:
      trace("Play time: this round is the last.");
      break;
    case pzPlayTime::Due::EndRound:
      // A round that lasts on past the limit ends now, as the pause's Menu ends it.
      trace("Play time: the last round ends now.");
      _endingForTime = true;
      _game.vars->set("menuOption", "_menu");
      if (round) round->meter->quit();
      break;
    case pzPlayTime::Due::Nothing:
      break;
  }
}

void pzManager::windDown() {
  if (!sleeping || sleeping->asleep()) return;
  trace("Play time is up.");
  if (soundsManager) {
    soundsManager->stopEffects();
    soundsManager->playEffect("goodnight");
    soundsManager->sleep();
  }
  // The middle of the idle's blink is the one pose with its eyes shut: it sleeps there.
  // Its next animation (the jump at a round's start) wakes it.
  if (pzZib* zib = myZib()) {
    zib->gotoAndStop(SLEEPING_FRAME);
    zib->allowIdle = false;
  }
  sleeping->sleep([this] { moreTime(); }, [this] { sleepToMenu(); });
}

void pzManager::moreTime() {
  _playTime.giveMore();
  trace("Play time: more time given.");
  if (soundsManager) soundsManager->gameStart();
  if (_roundHeld) {
    _roundHeld = false;
    roundChangeColor();
  }
}

void pzManager::sleepToMenu() {
  trace("Play time: to the menu.");
  if (soundsManager) soundsManager->gamePause();
  if (!_roundHeld) return;
  // The flow waits for the held round's meter: quitting it ends the game, and the menu comes.
  _roundHeld = false;
  _game.vars->set("menuOption", "_menu");
  if (round) round->meter->quit();
}

}  // namespace zz
