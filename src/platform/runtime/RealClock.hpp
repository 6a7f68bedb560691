// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The machine's clock: a monotonic count from construction and the system's calendar time.
// Only the real runtime makes one; game and library code read it through Runtime.

#include <chrono>

#include "platform/runtime/Clock.hpp"

namespace zz {

class RealClock final : public Clock {
 public:
  RealClock();
  double now() const override;
  double wallTime() const override;

 private:
  std::chrono::steady_clock::time_point _start;
};

}  // namespace zz
