// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What letting go of a dragged food item does, from where the drag began and ended, how long
// it took, where the creature's mouth is, and how far the game reaches out to the child
// (`pzFoodReach`: its defaults are the plain game). Points are in the food layer's space.
//
// In order, the first that holds: a move shorter than 40 px returns the item (even over the
// mouth), or with taps on picks it; a release within the catch radius (180 px) of the mouth
// feeds it, unless the creature is jumping sides; a drag longer than 600 ms returns it, or
// rolls on to the mouth when it was let go heading there within the roll margin beyond the
// catch radius; otherwise it was a flick: aimed less than 40 degrees off the direction to the
// mouth (with the creature standing still) it feeds, else it flies out along its own
// direction. Directions are compared as plain degrees in −180 … 180, with no wrap-around;
// a wider aim (`pzFoodReach::aimDegrees`) is measured round the circle.

#include "platform/display/Point.hpp"

namespace zz {

struct pzFoodReach {
  double catchRadius = 180;
  double rollMargin = 0;
  double aimDegrees = 40;
  bool taps = false;  // a short move picks the item (the first of two taps)
};

struct pzFoodRelease {
  enum class Kind { Return, Feed, FlyOut, Pick, RollOn };

  static constexpr double FLICK_TIME_MS = 600;
  static constexpr double FLICK_AIM_DEGREES = 40;

  Kind kind = Kind::Return;
  double angle = 0;  // the flick's direction in radians (for FlyOut)

  static pzFoodRelease classify(Point start, Point end, Point mouth, double durationMs,
                                bool creatureSwapping, const pzFoodReach& reach = {});
};

}  // namespace zz
