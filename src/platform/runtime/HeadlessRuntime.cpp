// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/HeadlessRuntime.hpp"

#include <algorithm>
#include <memory>

namespace zz {

namespace {

// Drives virtual time: advance and runUntil turn a duration into an absolute limit, and runTo
// steps from one due callback to the next up to it.
double limitFrom(double now, double ms) { return now + (ms > 0 ? ms : 0); }

}  // namespace

HeadlessRuntime::HeadlessRuntime(std::uint64_t seed)
    : Runtime(std::make_unique<VirtualClock>(), seed),
      _clock(static_cast<VirtualClock*>(&clock())) {}

void HeadlessRuntime::advance(double ms) { runTo(limitFrom(now(), ms), nullptr); }

bool HeadlessRuntime::runUntil(const std::function<bool()>& done, double maxMs) {
  return runTo(limitFrom(now(), maxMs), done);
}

bool HeadlessRuntime::runTo(double until, const std::function<bool()>& done) {
  for (;;) {
    loop().runPosted();
    if (done && done()) return true;
    const auto due = scheduler().nextDue();
    if (!due || *due > until) break;
    // A callback scheduled in the past runs now: time never goes back.
    _clock->set(std::max(*due, now()));
    scheduler().runNext(now());
  }
  // Nothing else is due by the limit, so the clock jumps there: with calls at 10 and 50,
  // advance(30) from 0 runs one and ends at 30.
  _clock->set(until);
  loop().runPosted();
  return done && done();
}

}  // namespace zz
