// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/food/pzFoodRelease.hpp"

#include <algorithm>
#include <cmath>

#include "constants/pz.hpp"

namespace zz {

// Sorts a finished drag into one of five outcomes through a chain of tests. The first match wins,
// so their order is part of the rules. Only the arguments count and no state is kept, and while
// the creature swaps sides neither a feed nor a roll can result.
pzFoodRelease pzFoodRelease::classify(Point start, Point end, Point mouth, double durationMs,
                                      bool creatureSwapping, const pzFoodReach& reach) {
  if (pz::dist2(start.x, start.y, end.x, end.y) < pz::DRAG_MIN_DIST)
    return {reach.taps ? Kind::Pick : Kind::Return};
  const double endToMouth2 = pz::dist2(end.x, end.y, mouth.x, mouth.y);
  if (!creatureSwapping && endToMouth2 < reach.catchRadius * reach.catchRadius) return {Kind::Feed};
  if (durationMs > FLICK_TIME_MS) {
    // With a catch radius of 180 and a margin of 60, a slow drag let go 200 px from the mouth
    // rolls on if it began farther away than that; at 250 px it returns.
    const double rollReach = reach.catchRadius + reach.rollMargin;
    const bool rolls = !creatureSwapping && reach.rollMargin > 0 &&
                       endToMouth2 < rollReach * rollReach &&
                       endToMouth2 < pz::dist2(start.x, start.y, mouth.x, mouth.y);
    return {rolls ? Kind::RollOn : Kind::Return};
  }

  const double along = std::atan2(end.y - start.y, end.x - start.x);
  const double toMouth = std::atan2(mouth.y - start.y, mouth.x - start.x);
  // The plain difference: 179 and -179 degrees are 358 apart, so a flick just across the
  // left-pointing axis misses.
  const double off = std::abs(toMouth - along) * pz::RAD_TO_DEG;
  // An `off` of 358 becomes 2 here, but this only counts when the reach asks for more than the
  // standard 40 degrees.
  const double offRound = std::min(off, 360 - off);
  const bool aimed = off < FLICK_AIM_DEGREES ||
                     (reach.aimDegrees > FLICK_AIM_DEGREES && offRound < reach.aimDegrees);
  if (!creatureSwapping && aimed) return {Kind::Feed};
  return {Kind::FlyOut, along};
}

}  // namespace zz
