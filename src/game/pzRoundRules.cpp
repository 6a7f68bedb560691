// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/pzRoundRules.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "constants/pz.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {
namespace {

// In "classic" the bonus share grows from none to its configured size over this many live
// frames, and on at the same pace up to the threshold cap.
constexpr int BONUS_GROWTH_FRAMES = 200;
constexpr double BONUS_THRESHOLD_MAX = 0.9;
// The other modes adjust their difficulty every this many tick periods.
constexpr int TICKS_PER_ADJUSTMENT = 4;
constexpr int ADJUST_MAX_DRIFT = 10;
constexpr int ADJUST_MIN_FOOD_LIFE = 3;
constexpr double ADJUST_MIN_BONUS_TIME = 2.5;
// The time bonus runs out 50 / 5 = 10 seconds after the estimated time.
constexpr double TIME_BONUS_STEPS = 50;
constexpr double TIME_BONUS_STEPS_PER_SECOND = 5;

// Truncation towards zero, saturating where the value does not fit an int; NaN gives 0.
int truncated(double value) {
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp(std::trunc(value),
                                     static_cast<double>(std::numeric_limits<int>::min()),
                                     static_cast<double>(std::numeric_limits<int>::max())));
}

int toTens(int value) { return value / 10 * 10; }

const char* changeName(pzRoundRules::Change change) {
  switch (change) {
    case pzRoundRules::Change::Big:
      return "Big Change";
    case pzRoundRules::Change::Small:
      return "Small Change";
    case pzRoundRules::Change::None:
      break;
  }
  return "No Change";
}

}  // namespace

bool pzRoundRules::setUp(const pzParamsFile& file, pzMode mode, int round, double nowMs) {
  frameAge = 0;
  resetStatistics(nowMs);
  const pzRoundParams* params = file.find(pz::nameOf(mode), round);
  if (params == nullptr) {
    trace("Can't find Data for round " + std::to_string(std::max(round, 0)) + " on mode " +
          std::string(pz::nameOf(mode)));
    applyFallback();
    return false;
  }
  apply(*params, mode == pzMode::Classic);
  return true;
}

void pzRoundRules::apply(const pzRoundParams& p, bool classic) {
  foodCount = p.foodCount;
  foodLife = p.foodLife;
  framesForTimeTick = p.framesForTimeTick;
  game_pointsForSwipe = p.pointsForSwipe;
  driftFactor = p.driftFactor;
  swapProb = p.swapProb;
  // A round without bonuses keeps the previous round's bonus options and time.
  if (p.bonusProb != 0) {
    bonusOptions = p.bonusOptions;
    bonusTime = p.bonusTime;
  }
  goodProb = p.goodProb;
  dummyProb = goodProb + p.dummyProb;
  _bonusProb = dummyProb + p.bonusProb;
  bonusProbReal = dummyProb;
  if (classic) {
    _bonusProbStep = std::abs(_bonusProb - bonusProbReal) / BONUS_GROWTH_FRAMES;
    _framesForChange = 0;
    comboPointsFactor = 3;
  } else {
    bonusProbReal = _bonusProb;
    _framesForChange = truncated(framesForTimeTick * static_cast<double>(TICKS_PER_ADJUSTMENT));
    comboPointsFactor = 1;
  }
  _changeCount = 0;
  meter_pointsForFood = p.meter_pointsForFood;
  game_pointsForFood = p.game_pointsForFood;
  meter_errorPrice = p.meter_errorPrice;
  game_errorPrice = p.game_errorPrice;
  changeColorProb = p.changeColorProb;
  bubbleType = p.bubbleType;
  estimatedTime = p.estimatedTime;
}

void pzRoundRules::applyFallback() {
  foodCount = 3;
  foodLife = 25;
  meter_pointsForFood = 10;
  meter_errorPrice = 10;
  game_pointsForFood = 100;
  game_errorPrice = 100;
  game_pointsForSwipe = 50;
  framesForTimeTick = 25;
  driftFactor = 1;
  swapProb = 0;
  // Thresholds as they stand: right food below 0.2, dummies up to 0.35, no bonuses.
  goodProb = 0.2;
  dummyProb = 0.35;
  _bonusProb = 0;
  bonusProbReal = 0;
  _bonusProbStep = 0;
  bonusOptions.clear();
  bonusTime = 5;
  changeColorProb = 0;
  bubbleType = 1;
  estimatedTime = 5;
  _changeCount = 0;
}

int pzRoundRules::backgroundFrame(int round) {
  constexpr int levels = pz::LEVEL_FRAME_MAX - pz::LEVEL_FRAME_MIN + 1;
  return pz::LEVEL_FRAME_MIN + (round <= 0 ? 0 : (round - 1) % levels);
}

bool pzRoundRules::liveFrame(bool frozen) {
  if (!frozen) ++frameAge;
  if (_framesForChange != 0) {
    // Only a frame that was counted can reach the next multiple: a freeze holds frameAge
    // still, and must not repeat the step on every frozen frame.
    return !frozen && frameAge % _framesForChange == 0;
  }
  if (bonusProbReal < BONUS_THRESHOLD_MAX) bonusProbReal += _bonusProbStep;
  return false;
}

pzRoundRules::Change pzRoundRules::adjustDifficulty() {
  Change change = Change::None;
  if (rightCount + swipeCount - errorCount - missCount > 2) {
    change = _changeCount % 3 == 0 ? Change::Big : Change::Small;
    if (change == Change::Big) {
      if (foodCount < pz::FOOD_NUM) ++foodCount;
      if (driftFactor < ADJUST_MAX_DRIFT) ++driftFactor;
    }
    if (foodLife > ADJUST_MIN_FOOD_LIFE) --foodLife;
    changeColorProb += 0.0009;
    swapProb += 0.0007;
    if (bonusTime > ADJUST_MIN_BONUS_TIME) bonusTime -= 0.5;
    ++_changeCount;
  }
  trace("Right,Swipe,Error,Miss: " + std::to_string(rightCount) + "," + std::to_string(swipeCount) +
        "," + std::to_string(errorCount) + "," + std::to_string(missCount) + " => " +
        changeName(change));
  return change;
}

void pzRoundRules::resetStatistics(double nowMs) {
  totalTime = 0;
  startTime = nowMs;
  totalFood = swipeCount = errorCount = missCount = 0;
  rightCount = doubleClickCount = bonusCount = comboCount = 0;
  _pauseTime = 0;
  // A pause still open belongs to the round that ended (a quit from the pause screen never
  // resumes); left open, the next pause would be counted from its start.
  _paused = false;
}

void pzRoundRules::calcTime(double nowMs) {
  totalTime = truncated(std::floor((nowMs - startTime - _pauseTime) / 1000 + 0.5));
}

void pzRoundRules::pause(double nowMs) {
  if (_paused) return;
  _paused = true;
  _pauseStartTime = nowMs;
}

void pzRoundRules::resume(double nowMs) {
  // A resume without a pause has no span to add.
  if (!_paused) return;
  _paused = false;
  _pauseTime += nowMs - _pauseStartTime;
}

bool pzRoundRules::comboMove(double nowMs) {
  const bool combo = nowMs - _prevMoveTime < pz::COMBO_MOVE_TIME;
  _prevMoveTime = nowMs;
  return combo;
}

int pzRoundRules::timeBonus(double nowMs) {
  calcTime(nowMs);
  const double late = (totalTime - estimatedTime) * TIME_BONUS_STEPS_PER_SECOND;
  return toTens(std::max(0, truncated(game_pointsForFood * (TIME_BONUS_STEPS - late))));
}

int pzRoundRules::styleBonus() const {
  const double style = game_pointsForFood * 4.0 *
                       (2.0 * doubleClickCount + comboCount + swipeCount + 1) / (errorCount + 1.0);
  return toTens(truncated(style));
}

int pzRoundRules::levelGrade() const {
  return 1 + (totalTime <= estimatedTime ? 1 : 0) + (errorCount <= 2 ? 1 : 0);
}

}  // namespace zz
