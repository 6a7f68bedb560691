// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/Runtime.hpp"

#include <cmath>
#include <stdexcept>

namespace zz {

Runtime::Runtime(std::unique_ptr<Clock> clock, std::uint64_t seed)
    : _clock(std::move(clock)), _random(seed), _previous(_current) {
  _current = this;
}

// Puts back the pointer saved at construction, so nested runtimes must end in reverse order;
// otherwise current() could return one already destroyed.
Runtime::~Runtime() { _current = _previous; }

Runtime& Runtime::current() {
  if (!_current)
    throw std::logic_error("no runtime: make a RealRuntime or a HeadlessRuntime first");
  return *_current;
}

ScheduleId Runtime::after(double delayMs, std::function<void()> fn) {
  // !(x > 0) also catches NaN.
  if (!(delayMs > 0)) delayMs = 0;
  // A zero delay is due at once, yet still waits until the scheduler is next run.
  return _scheduler.at(_clock->now() + delayMs, std::move(fn));
}

}  // namespace zz
