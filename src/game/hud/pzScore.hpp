// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The score at the top left. The number shown counts toward the score over a few frames
// instead of jumping; the moment it passes the stored best of the mode a burst applauds (once a
// game); outside "classic" every EASY_CHANGE_BG_POINTS shown points move the background on.

#include <memory>

#include "game/pzGameContext.hpp"
#include "game/pzSimpleItem.hpp"

namespace zz {

class TextField;
class pzNewHighscore;

class pzScore : public pzSimpleItem {
 public:
  // Spread in frames of ordinary points, and of the level-end bonuses.
  static constexpr double SPREAD = 4.9;
  static constexpr double BONUS_SPREAD = 24.9;

  // The clip `scoreMC` (texts `score` and `score2`) at (SCORE_X, SCORE_Y), taking no taps.
  explicit pzScore(pzGameContext& game);
  ~pzScore() override;

  // A new game: score and display 0, the mode's stored best read ("score" + mode).
  void reset();
  // Adds `points` (positive ones × 4 in chaos, × 2 with the mushroom), never below 0, counted
  // on the display over about `time` frames. Returns the points after the multipliers.
  int addPoints(int points, double time = SPREAD);
  // Per frame: the best passed, the display's step, the background by points.
  void update();
  // Left of the usual place in "baby", where the meter is invisible.
  void show() override;

  int val = 0;
  int showVal = 0;
  int jump = 0;
  int lastHighscore = 0;
  bool changesBackground = false;
  bool brokenHighscore = false;
  std::shared_ptr<pzNewHighscore> newHighscore;

 private:
  void showNumber();
  void celebrate();
  void backgroundByPoints();

  std::shared_ptr<TextField> _score, _score2;
};

}  // namespace zz
