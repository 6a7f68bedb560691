// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The double tap of the creature and of the bubble: a tap less than DOUBLE_CLICK_TIME after
// the previous one. Every tap becomes the previous one, so a third quick tap is a second
// double tap. Times are milliseconds of the process clock.

#include "constants/pz.hpp"

namespace zz {

class pzDoubleTap {
 public:
  // Records a tap at `nowMs`; true when it completes a double tap.
  bool tap(double nowMs) {
    bool isDouble = nowMs - prevClickTime < pz::DOUBLE_CLICK_TIME;
    prevClickTime = nowMs;
    return isDouble;
  }

  // The time of the last tap. It starts a full double-tap time before the clock's zero, so
  // that the first tap of the run is never taken for the second of a pair.
  double prevClickTime = -pz::DOUBLE_CLICK_TIME;
};

}  // namespace zz
