// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every part of the food item's source reaches for: the one random source and the popups'
// texts. Private to the food item's sources.

#include <string>

#include "constants/pz.hpp"
#include "platform/runtime/Runtime.hpp"

namespace zz::foodItem {

inline double draw() { return zz::random().next(); }
// An offset in [-10.5, 10.5): the spread of landing and return places.
inline double spread() {
  return draw() * pz::FOOD_START_RANDOM_RANGE - pz::FOOD_START_RANDOM_RANGE / 2.0;
}
inline std::string points(int p) { return "+" + std::to_string(p); }

}  // namespace zz::foodItem
