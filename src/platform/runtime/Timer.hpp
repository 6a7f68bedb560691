// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A wall-clock timer on the runtime's clock: after `start`, it sends TIMER every `delay`
// milliseconds, `repeatCount` times (0: for ever), and after the last TIMER of a counted run,
// TIMER_COMPLETE. Ticks keep their rhythm from the start: a tick served late does not push
// the next one back, and on real time a timer that fell more than a period behind skips the
// ticks it missed rather than firing them in a burst.
//
// A timer stopped by some other callback before its tick never sends it. Timers due at the
// same instant tick in the order their waits began. A timer must not outlive the runtime it
// was started on.

#include <string_view>

#include "core/EventSource.hpp"
#include "platform/runtime/DelayedCall.hpp"

namespace zz {

class Timer : public EventSource {
 public:
  static constexpr std::string_view TIMER = "timer";
  static constexpr std::string_view TIMER_COMPLETE = "timerComplete";
  // Shorter delays run at this period, so that virtual time always moves on.
  static constexpr double MIN_DELAY_MS = 1;

  // A stopped timer. A negative or non-finite delay is refused with zz::Error.
  explicit Timer(double delayMs, int repeatCount = 0);
  ~Timer() override;

  // Starts waiting a full delay from now; does nothing while running.
  void start();
  // Stops waiting; the count stays.
  void stop();
  // Stops and sets the count back to 0.
  void reset();
  bool running() const { return _next.pending(); }

  int currentCount() const { return _currentCount; }
  double delay() const { return _delay; }
  // Changes the delay; a running timer starts a new full wait from now. Refuses what the
  // constructor refuses.
  void setDelay(double ms);
  int repeatCount() const { return _repeatCount; }
  // A running timer that has already ticked n times (n > 0) stops at once.
  void setRepeatCount(int n);

 private:
  void waitUntil(double dueMs);
  void tick();

  double _delay;
  int _repeatCount;
  int _currentCount = 0;
  double _due = 0;
  DelayedCall _next;
};

}  // namespace zz
