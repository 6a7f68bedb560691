// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clock that stands still until it is moved. It starts at 0; its calendar time is a fixed
// base plus `now`, so a headless run gives the same dates on every machine.

#include "platform/runtime/Clock.hpp"

namespace zz {

class VirtualClock final : public Clock {
 public:
  // 2026-01-01 00:00 UTC: any fixed instant serves; this one is recent enough to look real.
  static constexpr double DEFAULT_WALL_BASE = 1767225600000.0;

  explicit VirtualClock(double wallBase = DEFAULT_WALL_BASE) : _wallBase(wallBase) {}

  double now() const override { return _now; }
  double wallTime() const override { return _wallBase + _now; }

  // Moves the clock to `ms`. Time never goes back: moving it backwards is a programming
  // error (std::logic_error).
  void set(double ms);

 private:
  double _now = 0;
  double _wallBase;
};

}  // namespace zz
