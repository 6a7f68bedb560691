// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/food/pzArrow.hpp"

#include <cmath>

#include "constants/pz.hpp"
#include "game/food/pzFood.hpp"
#include "game/food/pzFoodBonus.hpp"
#include "game/food/pzFoodItem.hpp"
#include "game/tip/pzTip.hpp"
#include "platform/runtime/Runtime.hpp"

namespace zz {

// Places a tip arrow anew each frame: update asks wanted whether the current tip applies to the
// item, then either hides the arrow or puts it on the line from the item to its target. Arrows
// share openArrowsCount on the context's food, which pzFood::update zeroes before the items update
// and each shown arrow raises. The clip ignores the mouse so that it takes no press meant for the
// food.
pzArrow::pzArrow(pzGameContext& game, const pzFood& spawner, pzFoodItem* foodItem_)
    : pzSimpleItem(game, game.clips.create("arrowMC"), game.layers.tipsHolder.get()),
      foodItem(foodItem_),
      _spawner(spawner) {
  mc->setMouseEnabled(false);
  mc->setMouseChildren(false);
  pz::cacheIt(*mc);
}

void pzArrow::createOutTarget() { outTarX = zz::random().next() * pz::WIDTH; }

bool pzArrow::wanted(bool& toMouth) const {
  const pzGameContext& m = _game;
  const pzTip* tip = m.tip;
  if (!tip || !tip->active || tip->hiding) return false;
  const bool right = foodItem->color == m.state.myColor;
  const bool goodBonus = foodItem->isBonus && foodItem->bonusID != pzFoodBonus::POISON;
  toMouth = tip->curTip != "swipe";
  if (tip->curTip == "eat") return right && m.food->openArrowsCount == 0;
  if (tip->curTip == "swipe") return !right && !goodBonus && !m.state.bonus.inRainbow;
  if (tip->curTip == "bonus") return goodBonus;
  return false;
}

void pzArrow::update() {
  bool toMouth = true;
  const std::optional<Point> mouth = _spawner.creatureMouth();
  // A swipe arrow needs no mouth; for the other tips this test also guards the dereference of the
  // mouth below.
  if (!wanted(toMouth) || (toMouth && !mouth)) {
    hide();
    return;
  }
  add();
  _game.food->openArrowsCount += 1;
  // Runs 1, 2 … ARROW_ANIM_FRAMES, then 0; the last step gives a share of 0.5.
  loc = loc >= pz::ARROW_ANIM_FRAMES ? 0 : loc + 1;

  const Point from = foodItem->mc->localToGlobal({});
  const Point to = toMouth ? *mouth : Point{outTarX, 0};
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  mc->setRotation(std::atan2(dy, dx) * pz::RAD_TO_DEG);
  // Halfway to the target over the cycle.
  const double share = loc / (2.0 * pz::ARROW_ANIM_FRAMES);
  const Point at = holder->globalToLocal({from.x + dx * share, from.y + dy * share});
  mc->setX(at.x);
  mc->setY(at.y);
}

void pzArrow::hide() {
  loc = 0;
  remove();
}

}  // namespace zz
