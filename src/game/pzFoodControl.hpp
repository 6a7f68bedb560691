// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The food as the floors below it see it (the round, the tips, the creatures, the bonuses):
// the census of the food on screen, taken by the spawner every live frame, and the moves that
// act on every item at once. The spawner (food/pzFood) is the one implementation.

namespace zz {

// How items leave when made to.
enum class pzFoodLeave {
  Remove,           // at once, even while eaten
  FadeReady,        // landed items fade; right ones count as missed
  FadeReadyProb,    // the same, each with chance 0.15
  FadeAllButEaten,  // every item not being eaten, no misses
};

class pzFoodControl {
 public:
  virtual void allFoodLeave(pzFoodLeave kind) = 0;
  // The creature's double tap: every landed item is judged as if dropped on the mouth; a
  // landed poison sets `poisonDoubleClick`.
  virtual void allFoodEat() = 0;
  // Landed items take a new drift leg under the bonuses now on.
  virtual void redrift() = 0;
  // Every item takes a random tint (the mushroom), or loses it.
  virtual void tint() = 0;
  virtual void untint() = 0;

  // ---- The census ----
  int legalCount = 0;    // right items on screen
  int illegalCount = 0;  // wrong ones
  bool bonusIn = false;
  bool poisonIn = false;
  bool poisonDoubleClick = false;  // cleared only by the game reset
  int openArrowsCount = 0;         // tip arrows shown this frame

 protected:
  ~pzFoodControl() = default;
};

}  // namespace zz
