// SPDX-License-Identifier: GPL-3.0-or-later
// The food item flying in, landing and drifting, and leaving the play area.
#include <algorithm>

#include "constants/pz.hpp"
#include "game/bonus/pzBonuses.hpp"
#include "game/food/pzArrow.hpp"
#include "game/food/pzFoodItem.hpp"
#include "game/food/pzFoodItemShared.hpp"
#include "game/round/pzRound.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "store/pzLearning.hpp"

namespace zz {

using namespace foodItem;

// Runs one life of the item: thrown in, landed, drifting, faded out, removed. The throw's
// completion calls land(), which starts drift(), and each finished leg calls drift() again until a
// factor of 0, a cleared `ready` or stopMotions() breaks the chain. createAndThrow() may cut short
// an earlier life, so it ends the motions and the drag left from it. The item can be grabbed
// during the throw, but `ready` stays false until land(), so it does not age yet.
void pzFoodItem::createAndThrow(std::string_view kind, int life, int bonusNumber) {
  stopMotions();
  timeTo = life;
  mc->setScale(0);
  mc->setAlpha(1);
  mc->setX(draw() * pz::WIDTH);
  mc->setY(pz::FOOD_START_Y);
  endPointerDrag();
  if (!inside || insideZib) _game.layers.foodHolder->addChildAt(mc, 0);
  _game.round->foodIn();

  inside = true;
  insideZib = ready = eaten = false;
  waitForGrab(false);
  animCtr = 0;

  color = kind;
  isBonus = bonusNumber > 0;
  bonusID = isBonus ? bonusNumber : 0;
  // Number 3 turns the kind "bonus" into "bonus3", the name its tiles are looked up by.
  if (isBonus) color += std::to_string(bonusNumber);

  const pzGameContext& m = _game;
  const pz::FoodFrames* frames = pz::lookup(pz::FOOD_FRAMES, color);
  if (!frames) {
    trace("ERROR - food: no tiles for the kind '" + color + "', thrown as a dummy");
    color = "dummy";
    frames = pz::lookup(pz::FOOD_FRAMES, color);
  }
  if (frames->isList()) {
    curFrame = frameFrom = frameTo =
        frames->list[static_cast<std::size_t>(draw() * static_cast<double>(frames->list.size()))];
  } else {
    frameFrom = frames->from;
    frameTo = frames->to;
    // The added 1 brings the last tile in: from 10 to 13, a draw of 0.9 gives 3.6, cut to 3, so
    // tile 13.
    curFrame = frameFrom + static_cast<int>((frameTo - frameFrom + 1) * draw());
  }
  // Any coloured food may turn out to be the requested object.
  if (const pz::FoodFrames* wanted = pz::lookup(pz::FOOD_FRAMES, m.state.myColor);
      color == "allfood" && m.state.isObject && wanted && wanted->contains(curFrame))
    color = m.state.myColor;
  showTile(curFrame);

  const double landX = origX + spread();
  const double landY = origY + spread();
  _throwLeg.set("x", landX);
  _throwEnd->set("y", landY);
  Tween::restart(_throwMotion, mc, 0.4, _throwLeg);
  waitForGrab(true);
  arrow->createOutTarget();
}

void pzFoodItem::land() {
  ready = true;
  time = 0;
  drift();
}

void pzFoodItem::drift() {
  if (!ready || eaten) return;
  if (_driftMotion) _driftMotion->kill();
  const pzBonusFlags& b = _game.state.bonus;
  // Chaos wins over a freeze. At 0 no new leg starts, and the drifting rests until drift() is
  // called again.
  const int f = b.inChaos ? pz::CHAOS_DRIFT_FACTOR : b.inFreeze ? 0 : _game.round->driftFactor;
  if (f == 0) return;

  const double x = mc->x();
  const int d = x > origX ? -1 : x < origX ? 1 : (draw() < 0.5 ? 1 : 0);
  // Aims past home to the other side: with home at 100, the item at 110, `f` 2 and a draw of 0,
  // the target is 94.
  int targetX = static_cast<int>(origX + (draw() * pz::DRIFT_RANDOM_MULTIPLIER + 3 * f) * d);
  const double dyRandom = draw() * pz::DRIFT_RANDOM_MULTIPLIER * 0.25 + 3 * f;
  const int dy = static_cast<int>(dyRandom * (draw() < 0.5 ? 1 : -1));
  int targetY = static_cast<int>(origY + dy);
  const int midY = static_cast<int>(origY + dy / 2.0);
  targetX = std::clamp(targetX, pz::FOOD_DRIFT_MIN_X, pz::FOOD_DRIFT_MAX_X);
  targetY = std::clamp(targetY, pz::FOOD_DRIFT_MIN_Y, pz::FOOD_DRIFT_MAX_Y);
  _driftBend->set("x", origX);
  _driftBend->set("y", midY);
  _driftEnd->set("x", targetX);
  _driftEnd->set("y", targetY);
  // A higher factor makes shorter legs: `f` 1 lasts 4.1 s, 4 lasts 1.1 s. The return on 0 above
  // guards the division.
  Tween::restart(_driftMotion, mc, 0.1 + 4.0 / f, _driftLeg);
}

void pzFoodItem::leave(bool evenNotLanded) {
  if (!inside || !(ready || (evenNotLanded && !eaten))) return;
  endPick();
  stopMotions();
  endPointerDrag();
  // `waiting` is left as it was, so a fading item that took grabs can still be caught; startDrag()
  // then kills the fade.
  ready = false;
  Tween::restart(_leaveMotion, mc, 0.5, _leaveLeg);
  if (!evenNotLanded && color == _game.state.myColor) {
    _game.round->miss();
    if (_game.state.ready) pzLearning::missed(color);
  }
}

void pzFoodItem::remove(bool force) {
  if (!inside || (eaten && !force)) return;
  endPick();
  stopMotions();
  endPointerDrag();
  mc->removeFromParent();
  inside = insideZib = ready = eaten = false;
  waitForGrab(false);
  arrow->hide();
}

}  // namespace zz
