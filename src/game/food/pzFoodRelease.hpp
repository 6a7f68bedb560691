// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What letting go of a dragged food item does, from where the drag began and ended, how long
// it took, and where the creature's mouth is. Points are in the food layer's space.
//
// In order, the first that holds: a move shorter than 40 px returns the item (even over the
// mouth); a release within 180 px of the mouth feeds it, unless the creature is jumping
// sides; a drag longer than 600 ms returns it; otherwise it was a flick: aimed less than 40
// degrees off the direction to the mouth (with the creature standing still) it feeds, else it
// flies out along its own direction. Directions are compared as plain degrees in −180 … 180,
// with no wrap-around.

#include "platform/display/Point.hpp"

namespace zz {

struct pzFoodRelease {
  enum class Kind { Return, Feed, FlyOut };

  static constexpr double FLICK_TIME_MS = 600;
  static constexpr double FLICK_AIM_DEGREES = 40;

  Kind kind = Kind::Return;
  double angle = 0;  // the flick's direction in radians (for FlyOut)

  static pzFoodRelease classify(Point start, Point end, Point mouth, double durationMs,
                                bool creatureSwapping);
};

}  // namespace zz
