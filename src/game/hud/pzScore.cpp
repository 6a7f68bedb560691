// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/hud/pzScore.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "constants/pz.hpp"
#include "game/hud/pzNewHighscore.hpp"
#include "game/pzGameContext.hpp"
#include "platform/display/TextField.hpp"
#include "platform/tween/Tween.hpp"
#include "sound/pzSoundManager.hpp"
#include "store/pzSO.hpp"

namespace zz {

// Keeps the score as two numbers: `val`, the real total, which addPoints() changes at once, and
// `showVal`, which update() moves toward it by `jump` on each call. The best-score check and the
// background both read `showVal`, so they follow what the player sees. `lastHighscore` doubles as
// the switch for the celebration, with 0 meaning off.
pzScore::pzScore(pzGameContext& game)
    : pzSimpleItem(game, game.clips.create("scoreMC"), &game.display),
      newHighscore(std::make_shared<pzNewHighscore>(game)),
      _score(std::dynamic_pointer_cast<TextField>(mc->getChildByName("score"))),
      _score2(std::dynamic_pointer_cast<TextField>(mc->getChildByName("score2"))) {
  mc->setX(pz::SCORE_X);
  mc->setY(pz::SCORE_Y);
  mc->setMouseEnabled(false);
  mc->setMouseChildren(false);
}

pzScore::~pzScore() = default;

void pzScore::reset() {
  val = showVal = 0;
  jump = 0;
  showNumber();
  // The mode is part of the key, so it must be set before reset() is called.
  lastHighscore = pzSO::getBestFromSO("score" + std::string(pz::nameOf(_game.state.mode)), 0);
  // With no best to beat, any score is a new best.
  brokenHighscore = lastHighscore == 0;
}

int pzScore::addPoints(int points, double time) {
  if (points > 0) {
    // The two multipliers stack: 5 points with both on become 40. Penalties pass unchanged.
    if (_game.state.bonus.inChaos) points *= 4;
    if (_game.state.bonus.inMushroom) points *= 2;
  }
  val = std::max(0, val + points);
  // 19 points from a settled display give 19 / 4.9, cut to a step of 3. Amounts no larger than
  // `time` are used as the step themselves.
  jump = std::abs(points) > time ? static_cast<int>((val - showVal) / time) : points;
  return points;
}

void pzScore::update() {
  if (_game.state.ready && lastHighscore > 0 && showVal > lastHighscore) celebrate();
  if (showVal == val) return;
  showVal += jump;
  if (jump > 0) {
    // Steps of 3 toward 19 reach 18 and then stop at 19 instead of 21.
    showVal = std::min(showVal, val);
  } else if (jump < 0) {
    showVal = std::max(showVal, val);
  } else {
    // The division in addPoints() can cut the step to 0, and the display would then never arrive.
    showVal = val;
  }
  showNumber();
  if (changesBackground) backgroundByPoints();
}

void pzScore::show() {
  mc->setX(_game.state.mode == pzMode::Baby ? pz::SCORE_X - pz::METER_WIDTH : pz::SCORE_X);
  add();
}

void pzScore::showNumber() {
  const std::string text = std::to_string(showVal);
  if (_score) _score->setText(text);
  if (_score2) _score2->setText(text);
}

void pzScore::celebrate() {
  newHighscore->show();
  for (const auto& label : {_score, _score2}) {
    if (!label) continue;
    Tween::to(label, 0.3, Record{{"scaleX", 1.7}, {"scaleY", 1.7}});
    // Without `overwrite` false this tween could cancel the growth just started. Growth ends at
    // 0.3 s and shrinking starts at 1.3 s, so the labels stay large for a second.
    Tween::to(label, 0.3,
              Record{{"scaleX", 1}, {"scaleY", 1}, {"delay", 1.3}, {"overwrite", false}});
  }
  if (_game.sounds) _game.sounds->playEffect("highscore");
  // Makes the test in update() fail from now on, so the burst comes once until the next reset().
  lastHighscore = 0;
  brokenHighscore = true;
}

void pzScore::backgroundByPoints() {
  int frame = showVal / pz::EASY_CHANGE_BG_POINTS + pz::LEVEL_FRAME_MIN;
  if (frame <= _game.state.bgFrame) return;
  if (frame >= pz::LEVEL_FRAME_MAX) {
    if (_game.state.mode == pzMode::Baby) {
      constexpr int levels = pz::LEVEL_FRAME_MAX - pz::LEVEL_FRAME_MIN + 1;
      // LEVEL_FRAME_MAX itself stays as it is, and the frame after it wraps round to
      // LEVEL_FRAME_MIN.
      frame = (frame - pz::LEVEL_FRAME_MIN) % levels + pz::LEVEL_FRAME_MIN;
    } else {
      // The last background of the game; a display that jumped past it still stops there.
      frame = pz::LEVEL_FRAME_MAX;
      // Stops update() from calling here again, as no later background exists.
      changesBackground = false;
    }
  }
  if (_game.flow.changeBackground(frame) && _game.sounds) {
    _game.sounds->playEffect("bgSwap");
  }
}

}  // namespace zz
