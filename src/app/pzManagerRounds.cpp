// SPDX-License-Identifier: GPL-3.0-or-later
// The manager's games and rounds: a game's reset, the request at a round's start and midway,
// a round's end and the script variables that steer what follows.
#include <algorithm>
#include <array>

#include "app/pzManager.hpp"
#include "constants/pz.hpp"
#include "game/bonus/pzBonuses.hpp"
#include "game/food/pzFood.hpp"
#include "game/food/pzFoodItem.hpp"
#include "game/hud/pzSidePanelGame.hpp"
#include "game/round/pzMeter.hpp"
#include "game/round/pzRound.hpp"
#include "game/tip/pzTip.hpp"
#include "game/zib/pzAllZibs.hpp"
#include "game/zib/pzBubble.hpp"
#include "game/zib/pzFaintStars.hpp"
#include "game/zib/pzZib.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Trace.hpp"
#include "sound/pzSoundManager.hpp"
#include "store/pzLearning.hpp"

namespace zz {

namespace {
// A linear search of the object names. randomizeColor uses it to tell which kind of request it has
// drawn, so a name present in both lists would count as an object.
bool isObjectName(std::string_view name) {
  const auto& objects = pz::BUBBLE_OBJECTS;
  return std::find(objects.begin(), objects.end(), name) != objects.end();
}

// Every request name, at most: the candidates of a draw are gathered on the stack, since a
// request changes midway in play.
struct Candidates {
  // Sized for both lists together, so add() needs no bounds check as long as each list is added at
  // most once per draw.
  std::array<std::string_view, pz::BUBBLE_COLORS.size() + pz::BUBBLE_OBJECTS.size()> names;
  std::size_t size = 0;

  template <class Range>
  void add(const Range& from, std::string_view excluded) {
    for (std::string_view name : from) {
      if (name != excluded) names[size++] = name;
    }
  }
};
}  // namespace

// Calls that are no longer pending are dropped on each new one, so the list does not grow with
// play. pauseGame holds _roundSteps but not these calls; endGame can use them because a game that
// has ended cannot be paused.
void pzManager::later(double seconds, std::function<void()> fn) {
  std::erase_if(_calls, [](const DelayedCall& c) { return !c.pending(); });
  _calls.push_back(DelayedCall::after(seconds, std::move(fn)));
}

pzZib* pzManager::myZib() const { return zibs ? zibs->myZib : nullptr; }

// Ends in gameReady by one of two ways: at once for a retry or when there is no zibs, otherwise
// when ALL_ZIB_READY arrives after afterSelect.
void pzManager::resetGame() {
  _game.state.inPause = false;
  _game.state.gameEnded = false;
  // Steps left from the last game would otherwise open play or speak a request in the new one.
  // This also ends a hold left by a pause.
  _roundSteps.cancel();
  if (soundsManager) soundsManager->gameStart();
  _game.state.inGame = true;
  if (food) {
    food->allFoodLeave(pzFoodLeave::Remove);
    food->poisonDoubleClick = false;
  }
  if (round) round->reset();
  if (bonuses) bonuses->reset();
  if (tip) {
    tip->reset();
    tip->remove();
  }
  if (faintStars) faintStars->hide();
  if (_game.vars->get("menuOption").toString() == "_retry" && myZib() != nullptr) {
    myZib()->fall("game");
    gameReady();
  } else if (zibs) {
    // Listening starts before afterSelect, so an event raised inside that call is not missed.
    zibs->addEventListener(pz::ALL_ZIB_READY, Listener::member(this, &pzManager::onAllZibReady));
    zibs->afterSelect();
  } else {
    gameReady();
  }
}

// The listener serves one game only. Left in place, a later ALL_ZIB_READY would announce the game
// as ready again.
void pzManager::onAllZibReady(const Event&) {
  zibs->removeEventListener(pz::ALL_ZIB_READY, Listener::member(this, &pzManager::onAllZibReady));
  gameReady();
}

void pzManager::gameReady() {
  if (round) round->reset();
  dispatchEvent(pz::GAME_READY);
}

void pzManager::nextLevel() {
  _game.state.ready = false;
  if (round) round->setRound(round->round() + 1);
}

// Starts a round in stages: the request is drawn and the creature jumps at once, the bubble and
// play follow after 0.4 seconds, and the request is spoken after 1 second. All the delays go
// through _roundSteps, so a pause stretches them.
void pzManager::roundChangeColor() {
  if (_game.state.inPause) {
    // The round starts only once the player plays on.
    _roundSteps.after(0, [this] { roundChangeColor(); });
    return;
  }
  // The corner may have changed the limit since the last round.
  _playTime.reload();
  // With the time up, the round is held rather than started. moreTime then calls this method
  // again, while sleepToMenu quits the held round's meter.
  if (_playTime.up()) {
    _roundHeld = true;
    windDown();
    return;
  }
  // Must come before randomizeColor, which reads this flag and clears it.
  if (round && round->round() == 1) _game.state.firstColorInGame = true;
  _game.state.ready = false;
  _game.state.prevColor.clear();
  randomizeColor();
  if (soundsManager) soundsManager->playEffect("happy");
  if (pzZib* zib = myZib()) zib->playLabel("jump");
  // The name is copied now, so the step speaks the request drawn here even if myColor changes
  // within the second.
  _roundSteps.after(1, [this, color = _game.state.myColor] {
    if (soundsManager) soundsManager->playColor(color);
  });
  if (_game.state.mode == pzMode::Classic) {
    if (pzZib* zib = myZib()) zib->waitDoubleClick();
  }
  _roundSteps.after(0.4, [this] {
    if (bubble) bubble->show();
    if (round) {
      round->meter->reset();
      round->resetTimer();
    }
    _game.state.ready = true;
    offerPlay();
  });
}

// The list is built when the lambda is called, from the food as it stands then, with the pause
// button last. The address of _game.state is the key that clearGame0 and checkPoint use to
// withdraw the offer.
void pzManager::offerPlay() {
  _scanner->offer(&_game.state, [this](std::vector<pzScanner::Target>& into) {
    if (!_game.state.ready || !food) return;
    for (const auto& item : food->foodItems) {
      if (item->inside && item->waiting && !item->dragged && !item->eaten)
        into.push_back({item->mc, [this, at = item.get()] { food->sendToCreature(*at); }});
    }
    if (round && round->panel) into.push_back(pzScanner::tapping(round->panel->pauseButton()));
  });
}

// Draws one name, evenly, from the lists that bubbleType allows: bit 1 adds colours and bit 2 adds
// objects, so 3 allows both. The first request of a game excludes the creature's own name, and
// later ones exclude the current request, so it does not repeat.
void pzManager::randomizeColor() {
  const pzZib* zib = myZib();
  const std::string excluded =
      _game.state.firstColorInGame ? (zib ? zib->name : std::string()) : _game.state.myColor;
  const int bubbleType = round ? round->bubbleType : 1;
  Candidates candidates;
  if ((bubbleType & 1) != 0) candidates.add(pz::BUBBLE_COLORS, excluded);
  // A game's first request is always a colour.
  if (!_game.state.firstColorInGame && (bubbleType & 2) != 0)
    candidates.add(pz::BUBBLE_OBJECTS, excluded);
  // Cleared before the empty case returns, so the first-request rules never carry over to the next
  // draw.
  _game.state.firstColorInGame = false;
  if (candidates.size == 0) {
    // The parameters file refuses such rounds; keep the request rather than show nothing.
    trace("ERROR - no request allowed by bubbleType " + std::to_string(bubbleType) + "; keeping '" +
          _game.state.myColor + "'");
    return;
  }
  const auto index =
      static_cast<std::size_t>(random().next() * static_cast<double>(candidates.size));
  // With 8 candidates a draw of 0.5 gives index 4 and 0.99 gives 7; min keeps a product that
  // reaches 8 inside the list. The subtraction cannot wrap, as an empty list has returned above.
  _game.state.myColor.assign(candidates.names[std::min(index, candidates.size - 1)]);
  _game.state.isObject = isObjectName(_game.state.myColor);
  _requestLine.assign("Selected Color: ").append(_game.state.myColor);
  trace(_requestLine.append(_game.state.isObject ? " true" : " false"));
  if (soundsManager) soundsManager->prepareColor(_game.state.myColor);
}

// The fixed refusals come before the draw, so they use up no random number. With changeColorProb
// at 0.25, about one call in four that gets as far as the draw changes the request.
void pzManager::changeColorMidway() {
  if (!round || round->changeColorProb == 0) return;
  const pzBonusFlags& bonus = _game.state.bonus;
  if (bonus.inFreeze || bonus.inRainbow || bonus.inMono) return;
  if (bubble && bubble->frameAge < pz::BUBBLE_MIN_FRAME_AGE) return;
  if (random().next() > round->changeColorProb) return;
  // Saved first, because randomizeColor overwrites myColor.
  _game.state.prevColor = _game.state.myColor;
  randomizeColor();
  if (soundsManager) {
    soundsManager->playColor(_game.state.myColor);
    soundsManager->playEffect("colorChange");
  }
  if (bubble) bubble->changeColorAnim();
  if (food) food->fixAllFood();
}

void pzManager::clearGame0() {
  _game.state.ready = false;
  _scanner->withdraw(&_game.state);
  _game.state.inPause = false;
  // A waiting opening step would otherwise show the bubble again and set ready back to true.
  _roundSteps.cancel();
  if (pzZib* zib = myZib()) zib->unswap();
  if (bubble) bubble->hide();
  if (tip) tip->hide();
  if (bonuses) bonuses->reset();
  if (food) food->allFoodLeave(pzFoodLeave::FadeAllButEaten);
  if (pzZib* zib = myZib()) zib->unwaitDoubleClick();
}

// Clears up in two stages: the round now, then the meter and the creature in clearGame2 three
// seconds later. The script variables set here steer what the flow shows next.
void pzManager::endGame(bool won) {
  _game.vars->set("stopGame", true);
  _game.vars->set("showGameOver", true);
  _game.vars->set("skipBackgroundEffect", false);
  _game.vars->set("showLevelUp", false);
  if (won) {
    if (soundsManager) {
      soundsManager->stopEffects();
      for (std::string_view effect : {"clock", "crowd", "happy"}) soundsManager->playEffect(effect);
    }
    if (pzZib* zib = myZib()) zib->playLabel("jump");
  } else {
    if (pzZib* zib = myZib()) zib->playLabel("faint");
    if (soundsManager) soundsManager->die();
    later(0.3, [this] {
      if (faintStars) faintStars->show();
    });
  }
  if (round) round->clear();
  // From here on pauseGame refuses, although inGame stays true until clearGame2 has run.
  _game.state.gameEnded = true;
  clearGame2done = false;
  later(3, [this] { clearGame2(); });
}

void pzManager::checkPoint() {
  const std::string result = round ? round->meter->result : std::string("none");
  trace("CheckPoint: " + result);
  pzLearning::save();
  // The play time is up: this round was the last (a quit is the player's, unless it was ours).
  const bool sleepNow = _playTime.up() && (result != "quit" || _endingForTime);
  // Cleared only after sleepNow has used it, so a later quit by the player is not taken for one
  // forced by the time limit.
  _endingForTime = false;
  if (result == "lose") {
    endGame(false);
  } else if (result == "win" && _game.state.mode == pzMode::Classic) {
    // When the play time is up, the level-up is left out and the sleeping screen comes instead.
    _game.vars->set("showLevelUp", !sleepNow);
    if (soundsManager) {
      soundsManager->stopEffects();
      soundsManager->playEffect("crowd");
      soundsManager->playEffect("level");
    }
    // Needs no null test: without a round the result is "none", which reaches no branch.
    round->panel->addStar();
  } else if (result == "win") {
    endGame(true);
  } else if (result == "quit") {
    _game.vars->set("skipBackgroundEffect", true);
    _game.vars->set("stopGame", true);
    _game.vars->set("showGameOver", false);
    _game.vars->set("showLevelUp", false);
    _game.state.ready = _game.state.inPause = _game.state.inGame = false;
    _scanner->withdraw(&_game.state);
    _roundSteps.cancel();
    _game.state.gameEnded = true;
    // A quit clears everything here and now, so a clearGame2 call still waiting finds nothing to
    // do.
    clearGame2done = true;
    if (bubble) bubble->remove();
    if (pzZib* zib = myZib()) zib->remove();
    round->clearFast();
    if (food) food->allFoodLeave(pzFoodLeave::Remove);
  }
  // Comes last because windDown stops the effects started above before it plays its own.
  if (sleepNow) windDown();
}

void pzManager::clearGame2() {
  if (clearGame2done) return;
  if (round) round->meter->hide();
  if (pzZib* zib = myZib()) zib->runaway();
  if (faintStars) faintStars->hide();
  clearGame2done = true;
  _game.state.inGame = false;
}

}  // namespace zz
