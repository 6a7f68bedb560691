// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tip arrow of one food item: while the tip strip teaches eating, swiping or bonus food,
// it slides from its item halfway toward the creature's mouth (or toward a point on the top
// edge, for a swipe) in ARROW_ANIM_FRAMES steps and starts again, one cycle every 13 frames.
// The "eat" tip has one arrow at a time, on the first right item in the spawner's order. The
// clip "arrowMC" points along its own x axis and lives in the tips layer.

#include "game/pzGameContext.hpp"
#include "game/pzSimpleItem.hpp"

namespace zz {

class pzFood;
class pzFoodItem;

class pzArrow : public pzSimpleItem {
 public:
  pzArrow(pzGameContext& game, const pzFood& spawner, pzFoodItem* foodItem);

  // A new swipe target on the top edge; called when the item is thrown in.
  void createOutTarget();
  // Once a frame while the item is landed: shows and moves the arrow, or hides it.
  void update();
  // Back to the first step, off the screen.
  void hide() override;

  pzFoodItem* foodItem;
  int loc = 0;  // animation step, 0 … ARROW_ANIM_FRAMES
  double outTarX = 0;

 private:
  // Whether the current tip wants an arrow on this item, and whether it points at the mouth.
  bool wanted(bool& toMouth) const;

  const pzFood& _spawner;
};

}  // namespace zz
