/*
 * Moves a tip arrow from one food item toward the creature's mouth or, for the swipe tip, toward a
 * point on the top edge. Each update asks wanted whether the current tip concerns this food, then
 * either hides the arrow or advances it one step. Shown arrows raise the food's shared
 * openArrowsCount, and the eat tip needs that count at 0, so one counted arrow holds back the
 * next.
 */
#include "game/food/pzArrow.hpp"

#include <cmath>

#include "app/pzManager.hpp"
#include "constants/pz.hpp"
#include "game/bonus/pzBonuses.hpp"
#include "game/food/pzFood.hpp"
#include "game/food/pzFoodBonus.hpp"
#include "game/food/pzFoodItem.hpp"
#include "game/tip/pzTip.hpp"
#include "platform/runtime/Runtime.hpp"

namespace zz {

pzArrow::pzArrow(pzFoodItem* foodItem_)
    : pzSimpleItem(pz::screen->createClip("arrowMC"), pz::screen->tipsHolder.get()),
      foodItem(foodItem_) {
  mc->setMouseEnabled(false);
  mc->setMouseChildren(false);
  pz::cacheIt(*mc);
}

void pzArrow::createOutTarget() { outTarX = zz::random().next() * pz::WIDTH; }

bool pzArrow::wanted(bool& toMouth) const {
  const pzManager& m = *pz::screen;
  const pzTip* tip = m.tip.get();
  if (!tip || !tip->active || tip->hiding) return false;
  const bool right = foodItem->color == m.myColor;
  const bool goodBonus = foodItem->isBonus && foodItem->bonusID != pzFoodBonus::POISON;
  toMouth = tip->curTip != "swipe";
  if (tip->curTip == "eat") return right && m.food->openArrowsCount == 0;
  // During a rainbow every food is right, so there is nothing to swipe away.
  if (tip->curTip == "swipe") return !right && !goodBonus && !m.bonuses->inRainbow;
  if (tip->curTip == "bonus") return goodBonus;
  return false;
}

void pzArrow::update() {
  bool toMouth = true;
  const std::optional<Point> mouth = pzFood::creatureMouth();
  if (!wanted(toMouth) || (toMouth && !mouth)) {
    hide();
    return;
  }
  add();
  pz::screen->food->openArrowsCount += 1;
  // Counts up to and including ARROW_ANIM_FRAMES, then returns to 0; after hide the first step
  // shown is 1.
  loc = loc >= pz::ARROW_ANIM_FRAMES ? 0 : loc + 1;

  const Point from = foodItem->mc->localToGlobal({});
  const Point to = toMouth ? *mouth : Point{outTarX, 0};
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  mc->setRotation(std::atan2(dy, dx) * pz::RAD_TO_DEG);
  // Halfway to the target over the cycle.
  const double share = loc / (2.0 * pz::ARROW_ANIM_FRAMES);
  // The path is worked out in global coordinates because food and arrow sit in different parents.
  // With the target 200 right and 100 down, the last step is offset by 100 and 50.
  const Point at = holder->globalToLocal({from.x + dx * share, from.y + dy * share});
  mc->setX(at.x);
  mc->setY(at.y);
}

void pzArrow::hide() {
  loc = 0;
  remove();
}

}  // namespace zz
