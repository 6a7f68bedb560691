// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one clock the game reads. `now` counts milliseconds since the runtime started (the
// process clock that taps, drags and combos measure with); `wallTime` is milliseconds since
// the Unix epoch. The real clock follows the machine, the virtual one moves only when the
// headless runtime moves it, so a test sees exactly the times it asked for.

namespace zz {

class Clock {
 public:
  Clock() = default;
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;
  virtual ~Clock() = default;

  // Milliseconds since the runtime started; never goes back.
  virtual double now() const = 0;
  // Milliseconds since 1970-01-01 00:00 UTC.
  virtual double wallTime() const = 0;
};

}  // namespace zz
