// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/Loop.hpp"

#include <algorithm>

#include "platform/runtime/GuardedCall.hpp"

namespace zz {

void Loop::setHooks(Hooks hooks) { _hooks = std::move(hooks); }

void Loop::post(std::function<void()> fn) {
  {
    std::lock_guard lock(_postedLock);
    _posted.push_back(std::move(fn));
  }
  if (_hooks.wake) _hooks.wake();
}

std::size_t Loop::runPosted() {
  // The batch takes the last batch's storage and leaves it to the queue, so that calls posted
  // round after round (the sounds' ends) allocate nothing; a run inside a run takes fresh storage.
  std::vector<std::function<void()>> batch;
  batch.swap(_spare);
  {
    std::lock_guard lock(_postedLock);
    batch.swap(_posted);
  }
  // Run outside the lock: a posted call may post again.
  for (const auto& fn : batch) guardedCall(fn, "a posted call");
  const std::size_t ran = batch.size();
  batch.clear();
  _spare.swap(batch);
  return ran;
}

void Loop::iterate(double nowMs) {
  if (_hooks.collectEvents) _hooks.collectEvents();
  runPosted();
  _scheduler.runDue(nowMs);
  if (_hooks.render) _hooks.render();
}

std::optional<double> Loop::msUntilNextDue(double nowMs) const {
  {
    std::lock_guard lock(_postedLock);
    if (!_posted.empty()) return 0.0;
  }
  const auto due = _scheduler.nextDue();
  if (!due) return std::nullopt;
  return std::max(0.0, *due - nowMs);
}

}  // namespace zz
