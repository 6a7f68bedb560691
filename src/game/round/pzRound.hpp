// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The round being played: its rules (pzRoundRules: working values, clocks, counters) set up
// from the parameters file, the player's scoring moves turned into meter percentages and
// points, the tick timer that drives the meter, and the round's display: meter, score, side
// panel and the combo popup. One object, made by the manager; the context reaches it as `round`
// (and its rules as `rules`).
//
// The file is read once, from the constructor; until it has arrived, and when it cannot be
// read, rounds take the fallback values. Every scoring move returns the points that reached
// the score (after the bonus multipliers), so callers can show them.

#include <memory>

#include "game/pzGameContext.hpp"
#include "game/pzParamsFile.hpp"
#include "game/pzRoundRules.hpp"
#include "platform/runtime/DelayedCall.hpp"
#include "platform/runtime/Timer.hpp"

namespace zz {

class pzMeter;
class pzScore;
class pzSidePanelGame;
class pzTextPopup;

class pzRound : public pzRoundRules {
 public:
  // Starts reading the parameters file and makes the meter, score, panel and combo popup;
  // the tick timer (1000 ms) is made stopped.
  explicit pzRound(pzGameContext& game);
  ~pzRound();

  // The round number; 0 after `reset`.
  int round() const { return _round; }
  // Sets round `n` up: meter and statistics start again, the background of the round shows,
  // the round's parameters (or the fallback values) are taken.
  void setRound(int n);

  // A new game: meter and score show, the panel's level is 1, round number 0.
  void reset();
  // End of a game: panel and score hide, the tick timer stops.
  void clear();
  // Quit: panel, score and meter go at once, the tick timer stops.
  void clearFast();

  void foodIn();
  // The tick period becomes framesForTimeTick frames; restarts the timer from zero.
  void resetTimer();
  void startTimer();
  void stopTimer();
  bool timerRunning() const { return _timer.running(); }

  // ---- Scoring moves ----
  // A mistake: meter and score lose the error price, the bubble blinks. The points added
  // (negative, or 0).
  int error();
  void miss();
  // A right food eaten: meter (unless poison was double-tapped) and score gain.
  int addFoodPoints();
  // A present: five times the food points.
  int addBonusPoints();
  // A promotion: the meter glides up by 100 (unless poison was double-tapped).
  void levelUpBonus();
  // A poison: the meter glides down by 100.
  void poisonBonus();
  // A wrong item swiped away.
  int addSwipePoints();
  // After a scoring move: within COMBO_MOVE_TIME of the previous one, combo points, the
  // "Combo: +n" popup (unless a tip shows), the "combo" tip done and its sound.
  void checkSpeedBonus();

  // ---- Level-up figures, in this order ----
  void calcTime();
  int getTimeBonus();
  int getStyleBonus();
  int getLevelGrade() const { return levelGrade(); }

  // Per frame from the frame loop: meter, score, then the live round's clocks.
  void update();
  void pause();
  void resume();

  // True once the parameters file has arrived (and read as XML or not).
  bool paramsRead() const { return _paramsRead; }
  // Replaces the parameters (tests, and the file's arrival).
  void setParams(pzParamsFile file);

  std::shared_ptr<pzMeter> meter;
  std::shared_ptr<pzScore> score;
  std::shared_ptr<pzSidePanelGame> panel;
  std::shared_ptr<pzTextPopup> comboPopup;

 private:
  void onTick(const Event&);
  int meterAndScore(int meterDelta, int points);
  // A poison was double-tapped this game: right food and promotions fill the meter no more.
  bool poisonDoubleClicked() const;

  pzGameContext& _game;
  pzParamsFile _params;
  bool _paramsRead = false;
  DelayedCall _reading;
  int _round = 0;
  Timer _timer{1000};
};

}  // namespace zz
