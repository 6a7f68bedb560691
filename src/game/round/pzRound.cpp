// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/round/pzRound.hpp"

#include <string>

#include "constants/pz.hpp"
#include "game/hud/pzScore.hpp"
#include "game/hud/pzSidePanelGame.hpp"
#include "game/hud/pzTextPopup.hpp"
#include "game/pzFoodControl.hpp"
#include "game/round/pzMeter.hpp"
#include "game/tip/pzTip.hpp"
#include "game/zib/pzBubble.hpp"
#include "lib/utils/Words.hpp"
#include "platform/runtime/Random.hpp"
#include "platform/runtime/Runtime.hpp"
#include "sound/pzSoundManager.hpp"
#include "store/pzLogger.hpp"

namespace zz {

namespace {
constexpr double FRAME_MS = 1000.0 / pz::FRAME_RATE;
// A promotion fills the meter and a poison empties it, whatever it stood at.
constexpr int WHOLE_METER = 100;
constexpr int PRESENT_FACTOR = 5;

}  // namespace

pzRound::pzRound(pzGameContext& game)
    : meter(std::make_shared<pzMeter>(game)),
      score(std::make_shared<pzScore>(game)),
      panel(std::make_shared<pzSidePanelGame>(game)),
      comboPopup(std::make_shared<pzTextPopup>(game)),
      _game(game) {
  // The handle is kept so that the destructor can cancel the reading, whose callback writes into
  // this object.
  _reading = pzParamsFile::load([this](pzParamsFile file) { setParams(std::move(file)); });
  _timer.addEventListener(Timer::TIMER, Listener::member(this, &pzRound::onTick));
}

pzRound::~pzRound() {
  _reading.cancel();
  _timer.stop();
}

void pzRound::setParams(pzParamsFile file) {
  _params = std::move(file);
  _paramsRead = true;
}

void pzRound::setRound(int n) {
  // Only the stored number is held at 0 or above; the background and the rules get `n` as it came.
  _round = n > 0 ? n : 0;
  meter->reset();
  _game.flow.changeBackground(backgroundFrame(n));
  if (setUp(_params, _game.state.mode, n, getTimer())) {
    score->changesBackground = _game.state.mode != pzMode::Classic;
  }
}

void pzRound::reset() {
  // The meter's show also resets it, so no separate reset is needed here.
  meter->show();
  _round = 0;
  panel->reset();
  score->reset();
  score->show();
}

// The meter is left as it stands; only clearFast takes it away as well.
void pzRound::clear() {
  panel->hide();
  score->hide();
  _timer.stop();
}

void pzRound::clearFast() {
  panel->remove();
  score->remove();
  meter->remove();
  _timer.stop();
}

void pzRound::foodIn() { ++totalFood; }

void pzRound::resetTimer() {
  _timer.reset();
  // The rules give the period in frames and the timer wants milliseconds. startTimer, in contrast,
  // goes on with the delay already set.
  _timer.setDelay(framesForTimeTick * FRAME_MS);
  _timer.start();
}

void pzRound::startTimer() { _timer.start(); }

void pzRound::stopTimer() { _timer.stop(); }

void pzRound::onTick(const Event&) { meter->timeTick(); }

// The meter goes first, so a change that ends the round has set the result before the points are
// added. A zero leaves its part untouched, and only the points are returned.
int pzRound::meterAndScore(int meterDelta, int points) {
  if (meterDelta != 0) meter->addPercent(meterDelta);
  return points != 0 ? score->addPoints(points) : 0;
}

int pzRound::error() {
  ++errorCount;
  if (_game.bubble) _game.bubble->blink();
  // The prices are amounts to lose, hence the minus signs: a price of 5 takes 5 % off the meter.
  return meterAndScore(-meter_errorPrice, -game_errorPrice);
}

bool pzRound::poisonDoubleClicked() const { return _game.food && _game.food->poisonDoubleClick; }

void pzRound::miss() { ++missCount; }

int pzRound::addFoodPoints() {
  ++rightCount;
  if (_game.tip) _game.tip->hideTip("eat");
  // After a double-tapped poison only the meter's gain is dropped; the points still count.
  return meterAndScore(poisonDoubleClicked() ? 0 : meter_pointsForFood, game_pointsForFood);
}

// Food worth 10 points makes a present of 50, before whatever the score does with it. The meter
// and rightCount stay as they are.
int pzRound::addBonusPoints() { return score->addPoints(PRESENT_FACTOR * game_pointsForFood); }

void pzRound::levelUpBonus() {
  if (poisonDoubleClicked()) return;
  // Must be set before addPercent, which works out the step of the glide from it. It stays set
  // until the meter's next reset.
  meter->jumpFix = true;
  meter->addPercent(WHOLE_METER);
}

void pzRound::poisonBonus() {
  meter->jumpFix = true;
  meter->addPercent(-WHOLE_METER);
}

int pzRound::addSwipePoints() {
  ++swipeCount;
  if (_game.tip) _game.tip->hideTip("swipe");
  return score->addPoints(game_pointsForSwipe);
}

void pzRound::checkSpeedBonus() {
  // The rules judge from the time whether this move follows the last one closely enough; if not,
  // nothing is added, shown or counted.
  if (!comboMove(getTimer())) return;
  const int points = score->addPoints(game_pointsForFood * comboPointsFactor);
  // Read before the "combo" tip is hidden below, so the popup does not appear over a tip that this
  // very move closes. The points are added either way.
  const bool tipShown = _game.tip && _game.tip->active;
  if (!tipShown) {
    const int x = static_cast<int>(pz::COMBO_POPUP_X + random().next() * pz::COMBO_POPUP_X_RAND);
    const int y = static_cast<int>(pz::COMBO_POPUP_Y + random().next() * pz::COMBO_POPUP_Y_RAND);
    comboPopup->show(
        Words::filled(Words::of("Combo: +{points}"), "{points}", std::to_string(points)),
        pzTextPopup::COMBO, x, y);
  }
  if (_game.tip) _game.tip->hideTip("combo");
  if (_game.sounds) _game.sounds->playEffect("combo");
  ++comboCount;
}

// The base must be named: this method without arguments hides the base's calcTime, which takes the
// time.
void pzRound::calcTime() { pzRoundRules::calcTime(getTimer()); }

int pzRound::getTimeBonus() {
  return score->addPoints(timeBonus(getTimer()), pzScore::BONUS_SPREAD);
}

int pzRound::getStyleBonus() { return score->addPoints(styleBonus(), pzScore::BONUS_SPREAD); }

void pzRound::update() {
  meter->update();
  score->update();
  // Checked after the meter and score have moved, so they finish their glides while play is not
  // live. The meter's step may also have just ended the round.
  if (!_game.state.ready) return;
  const bool frozen = _game.state.bonus.inFreeze;
  if (!liveFrame(frozen)) return;
  adjustDifficulty();
  calcTime();
  if (_game.logger) _game.logger->onLevelEnd();
  // Comes last, so that the difficulty, the time figures and the logger all work on the counters
  // before they start again.
  resetStatistics(getTimer());
}

void pzRound::pause() { pzRoundRules::pause(getTimer()); }

void pzRound::resume() { pzRoundRules::resume(getTimer()); }

}  // namespace zz
