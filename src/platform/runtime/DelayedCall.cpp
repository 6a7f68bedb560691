// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/DelayedCall.hpp"

#include "platform/runtime/Runtime.hpp"

namespace zz {

// Schedules calls on the current runtime's scheduler and returns that scheduler with the call's id
// as the handle. Seconds become milliseconds here: 0.5 is passed on as 500.
DelayedCall DelayedCall::after(double seconds, std::function<void()> fn) {
  Runtime& rt = Runtime::current();
  return DelayedCall(rt.scheduler(), rt.after(seconds * 1000.0, std::move(fn)));
}

DelayedCall DelayedCall::at(double dueMs, std::function<void()> fn) {
  Scheduler& scheduler = Runtime::current().scheduler();
  return DelayedCall(scheduler, scheduler.at(dueMs, std::move(fn)));
}

void DelayedCall::cancel() {
  if (_scheduler) _scheduler->cancel(_id);
  // With no scheduler kept, a second cancel does nothing.
  _scheduler = nullptr;
  _id = 0;
}

bool DelayedCall::pending() const { return _scheduler && _scheduler->pending(_id); }

}  // namespace zz
