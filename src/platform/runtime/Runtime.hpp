// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one runtime the process runs on: its clock, its source of chance, its scheduler and
// its loop. A backend makes one (RealRuntime for the window, HeadlessRuntime for tests and
// the simulator); while it lives it is `Runtime::current()`, and game and library code reach
// time and chance only through it.

#include <cstdint>
#include <memory>

#include "platform/runtime/Clock.hpp"
#include "platform/runtime/Loop.hpp"
#include "platform/runtime/Random.hpp"
#include "platform/runtime/Scheduler.hpp"

namespace zz {

class Runtime {
 public:
  // Installs the new runtime as current; the one it replaces comes back when it ends.
  Runtime(std::unique_ptr<Clock> clock, std::uint64_t seed);
  virtual ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime in place. Calling it with none is a programming error (std::logic_error).
  static Runtime& current();
  static bool exists() { return _current != nullptr; }

  Clock& clock() { return *_clock; }
  Random& random() { return _random; }
  Scheduler& scheduler() { return _scheduler; }
  Loop& loop() { return _loop; }

  // Schedules `fn` `delayMs` from now (negative or NaN delays count as 0).
  ScheduleId after(double delayMs, std::function<void()> fn);

 private:
  std::unique_ptr<Clock> _clock;
  Random _random;
  Scheduler _scheduler;
  Loop _loop{_scheduler};
  Runtime* _previous;
  static inline Runtime* _current = nullptr;
};

// Milliseconds since the runtime started: the process clock.
inline double getTimer() { return Runtime::current().clock().now(); }
// The one source of chance.
inline Random& random() { return Runtime::current().random(); }

}  // namespace zz
