// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runtime of tests and the simulator: virtual time, starting at 0, that moves only when
// it is driven and then jumps from one due callback to the next. An hour of play costs only
// the work of its callbacks, and every run with the same seed and the same input runs the
// same callbacks in the same order.
//
// Calls posted to the loop run before each step, at the virtual time of that moment.

#include <cstdint>
#include <functional>

#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/VirtualClock.hpp"

namespace zz {

class HeadlessRuntime final : public Runtime {
 public:
  explicit HeadlessRuntime(std::uint64_t seed = 0);

  // Runs everything due within the next `ms` (each callback at its due time), then leaves
  // the clock at now + ms. Negative or NaN counts as 0, which still runs what is due now.
  void advance(double ms);

  // Runs as advance does until `done()` holds (checked before the first step and after
  // each callback) or `maxMs` have passed. True when `done()` held; the clock stays at the
  // time it held, or at now + maxMs.
  bool runUntil(const std::function<bool()>& done, double maxMs);

  double now() const { return _clock->now(); }

 private:
  bool runTo(double until, const std::function<bool()>& done);
  VirtualClock* _clock;
};

}  // namespace zz
