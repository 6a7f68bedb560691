// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs one callback of the loop so that its error stays in the loop: a child's game writes
// the error to the debug log and goes on rather than stopping. Used by the scheduler and by
// the queue of posted calls.

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/Trace.hpp"

namespace zz {

inline void guardedCall(const std::function<void()>& fn, std::string_view where) {
  try {
    fn();
  } catch (const std::exception& e) {
    trace(std::string("ERROR - uncaught in ") + std::string(where) + ": " + e.what());
  }
}

}  // namespace zz
