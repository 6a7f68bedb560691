// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/VirtualClock.hpp"

#include <stdexcept>
#include <string>

namespace zz {

void VirtualClock::set(double ms) {
  // !(ms >= _now) also refuses NaN.
  if (!(ms >= _now))
    throw std::logic_error("VirtualClock: time cannot go back from " + std::to_string(_now) +
                           " to " + std::to_string(ms));
  _now = ms;
}

}  // namespace zz
