// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/Timer.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/Error.hpp"
#include "core/Value.hpp"
#include "platform/runtime/Runtime.hpp"

namespace zz {

namespace {

double checkedDelay(double ms) {
  if (!std::isfinite(ms) || ms < 0)
    throw Error("Timer: the delay must be a finite number of milliseconds, not " +
                numberToString(ms));
  return ms;
}

}  // namespace

Timer::Timer(double delayMs, int repeatCount)
    : _delay(checkedDelay(delayMs)), _repeatCount(repeatCount) {}

Timer::~Timer() { _next.cancel(); }

void Timer::start() {
  if (running()) return;
  waitUntil(getTimer() + std::max(_delay, MIN_DELAY_MS));
}

void Timer::stop() { _next.cancel(); }

void Timer::reset() {
  stop();
  _currentCount = 0;
}

void Timer::setDelay(double ms) {
  _delay = checkedDelay(ms);
  if (running()) {
    stop();
    start();
  }
}

void Timer::setRepeatCount(int n) {
  _repeatCount = n;
  if (_repeatCount > 0 && _currentCount >= _repeatCount) stop();
}

void Timer::waitUntil(double dueMs) {
  _due = dueMs;
  _next = DelayedCall::at(dueMs, [this] { tick(); });
}

void Timer::tick() {
  // A listener may drop the last owner of this timer; it must live until the tick is over.
  const auto keepAlive = weak_from_this().lock();
  ++_currentCount;
  const bool last = _repeatCount > 0 && _currentCount >= _repeatCount;
  if (!last) {
    // The next wait starts before the listeners run, so that one of them can stop it.
    const double period = std::max(_delay, MIN_DELAY_MS);
    const double now = getTimer();
    const double next = _due + period;
    waitUntil(next > now ? next : now + period);
  }
  dispatchEvent(TIMER);
  if (last) dispatchEvent(TIMER_COMPLETE);
}

}  // namespace zz
