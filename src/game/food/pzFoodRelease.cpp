// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/food/pzFoodRelease.hpp"

#include <cmath>

#include "constants/pz.hpp"

namespace zz {

pzFoodRelease pzFoodRelease::classify(Point start, Point end, Point mouth, double durationMs,
                                      bool creatureSwapping) {
  if (pz::dist2(start.x, start.y, end.x, end.y) < pz::DRAG_MIN_DIST) return {Kind::Return};
  if (!creatureSwapping && pz::dist2(end.x, end.y, mouth.x, mouth.y) < pz::DRAG_TOUCH_MOUTH)
    return {Kind::Feed};
  if (durationMs > FLICK_TIME_MS) return {Kind::Return};

  const double along = std::atan2(end.y - start.y, end.x - start.x);
  const double toMouth = std::atan2(mouth.y - start.y, mouth.x - start.x);
  // The plain difference: 179 and -179 degrees are 358 apart, so a flick just across the
  // left-pointing axis misses.
  const bool aimed = std::abs(toMouth - along) * pz::RAD_TO_DEG < FLICK_AIM_DEGREES;
  if (!creatureSwapping && aimed) return {Kind::Feed};
  return {Kind::FlyOut, along};
}

}  // namespace zz
