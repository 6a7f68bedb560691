// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/RealClock.hpp"

namespace zz {

using Millis = std::chrono::duration<double, std::milli>;

RealClock::RealClock() : _start(std::chrono::steady_clock::now()) {}

// The steady clock ignores changes to the system's date, so this count never runs backwards.
double RealClock::now() const { return Millis(std::chrono::steady_clock::now() - _start).count(); }

// Can jump either way when the system's date is set.
double RealClock::wallTime() const {
  return Millis(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace zz
