// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the round being played, apart from what it shows: the working values set up from
// the parameters file (or the fallback values), the round's clocks and counters, the growth of
// the bonus share in "classic", the difficulty adjustment of the other modes, combo timing and
// the level-up figures. pzRound holds these rules beside its meter, score and panel; the food
// spawner, food items, bonuses, creature and tips read the fields directly. Times are
// milliseconds of the process clock, handed in by the caller.

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "constants/pz.hpp"
#include "game/pzParamsFile.hpp"

namespace zz {

class pzRoundRules {
 public:
  enum class Change { None, Small, Big };

  // Sets round `round` of `mode` up: frame age and statistics start again at `nowMs`, then the
  // round's parameters are applied (the shares made cumulative thresholds). Returns false, with
  // the trace "Can't find Data for round <n> on mode <mode>" (n is 0 when not positive), when the
  // file has no usable data for it and the fallback values are taken; `framesForChange` and
  // `comboPointsFactor` then keep their values.
  bool setUp(const pzParamsFile& file, pzMode mode, int round, double nowMs);

  // The background frame of round `round`: the 15 level backgrounds in turn from round 1
  // (LEVEL_FRAME_MIN) on, round 16 starting over; the first one for a round not positive.
  static int backgroundFrame(int round);

  // One live frame of the round. Counts it in `frameAge` unless a freeze is on; in "classic"
  // raises `bonusProbReal` by one step while it is below 0.9. True when a difficulty adjustment
  // is due now: in the other modes, on each counted frame that makes `frameAge` a multiple of
  // four tick periods.
  bool liveFrame(bool frozen);

  // The adjustment step: more than two good moves (right food and swipes, less errors and
  // misses) since the last step make the round harder, a big change on the first success and
  // every third after it. Writes the trace "Right,Swipe,Error,Miss: r,s,e,m => <Change>". The
  // caller then closes the window (calcTime, the usage report) and calls resetStatistics.
  Change adjustDifficulty();

  // Time, pause time and the eight counters start again; a pause still open is dropped.
  void resetStatistics(double nowMs);
  // totalTime = seconds played since the start, pauses left out, rounded half up.
  void calcTime(double nowMs);
  void pause(double nowMs);
  void resume(double nowMs);

  // True when a scoring move at `nowMs` comes less than COMBO_MOVE_TIME after the previous one;
  // the move becomes the previous one either way.
  bool comboMove(double nowMs);

  // The level-up figures, asked for in this order. The time bonus measures the time first
  // (calcTime) and is never negative; both bonuses are multiples of 10; the grade is 1 to 3.
  int timeBonus(double nowMs);
  int styleBonus() const;
  int levelGrade() const;

  // ---- The round's working values ----
  int foodCount = 0;
  int bubbleType = 0;
  int foodLife = 0;
  int framesForTimeTick = 0;
  int driftFactor = 0;
  double swapProb = 0;
  double changeColorProb = 0;
  double estimatedTime = 0;
  double bonusTime = 0;
  std::vector<std::string> bonusOptions;
  double goodProb = 0;       // a draw below it gives right food
  double dummyProb = 0;      // cumulative: right food and dummies
  double bonusProbReal = 0;  // the bonus threshold in force
  int meter_pointsForFood = 0;
  int game_pointsForFood = 0;
  int meter_errorPrice = 0;
  int game_errorPrice = 0;
  int game_pointsForSwipe = 0;
  int comboPointsFactor = 0;

  // ---- Clocks and counters ----
  int frameAge = 0;  // live frames of this round, not counted while frozen
  double startTime = 0;
  int totalTime = 0;  // seconds
  int totalFood = 0;
  int swipeCount = 0;
  int errorCount = 0;
  int missCount = 0;
  int rightCount = 0;
  int doubleClickCount = 0;
  int bonusCount = 0;
  int comboCount = 0;

 private:
  void apply(const pzRoundParams& params, bool classic);
  void applyFallback();

  double _bonusProb = 0;      // cumulative: right food, dummies and bonuses
  double _bonusProbStep = 0;  // growth of bonusProbReal per live frame ("classic")
  int _framesForChange = 0;   // adjustment period; 0 in "classic"
  int _changeCount = 0;       // successful adjustments in this round
  double _pauseTime = 0;
  double _pauseStartTime = 0;
  bool _paused = false;
  // No move yet: the first scoring move is never a combo.
  double _prevMoveTime = -std::numeric_limits<double>::infinity();
};

}  // namespace zz
