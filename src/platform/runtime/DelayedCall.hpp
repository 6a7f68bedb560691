// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A call that runs once, later, on the game thread, and the handle that can cancel it.
// Dropping the handle does not cancel the call: a delayed call scheduled and forgotten still
// runs (the game relies on that while it is paused). The handle is a plain value; copies
// name the same call.

#include <functional>

#include "platform/runtime/Scheduler.hpp"

namespace zz {

class DelayedCall {
 public:
  DelayedCall() = default;  // names no call

  // Runs `fn` after `seconds` of the current runtime's clock (negative or NaN: as soon as
  // possible, after what is already due).
  static DelayedCall after(double seconds, std::function<void()> fn);
  // Runs `fn` when the current runtime's clock reaches `dueMs`.
  static DelayedCall at(double dueMs, std::function<void()> fn);

  // The call will not run. Harmless when it already ran or was cancelled.
  void cancel();
  // True until the call starts running or is cancelled.
  bool pending() const;

 private:
  DelayedCall(Scheduler& scheduler, ScheduleId id) : _scheduler(&scheduler), _id(id) {}
  Scheduler* _scheduler = nullptr;
  ScheduleId _id = 0;
};

}  // namespace zz
