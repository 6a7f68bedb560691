// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main loop of the one game thread. One iteration: collect the platform's events, run
// the calls posted from other threads, run everything the scheduler has due in time order,
// render. The real backend calls `iterate` with the real time and waits `msUntilNextDue`
// between iterations; the headless runtime steps the scheduler itself on virtual time and
// runs the posted calls before each step.
//
// `post` is the one entry point another thread may use (the audio thread queues its
// completions there); it is the only place in the game that locks.

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/runtime/Scheduler.hpp"

namespace zz {

class Loop {
 public:
  // What the backend plugs in; each hook may be empty.
  struct Hooks {
    std::function<void()> collectEvents;  // pump the platform's input and window events
    std::function<void()> render;         // draw the frame
    // Called on the posting thread after a post, so a backend blocked in its event wait
    // wakes up; it must itself be safe to call from any thread.
    std::function<void()> wake;
  };

  explicit Loop(Scheduler& scheduler) : _scheduler(scheduler) {}
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  // Set once, before any other thread may post.
  void setHooks(Hooks hooks);

  // Queues `fn` to run on the game thread at the next iteration. Safe from any thread.
  void post(std::function<void()> fn);

  // Runs the calls posted so far, in the order they were posted; returns how many ran. Calls
  // posted meanwhile wait for the next round. A call that throws is written to the debug log.
  std::size_t runPosted();

  // One iteration at time `nowMs`: collect events, posted calls, due callbacks, render.
  void iterate(double nowMs);

  // How long the backend may wait before the next iteration has work: 0 when calls are
  // posted or something is overdue, none when nothing at all is scheduled.
  std::optional<double> msUntilNextDue(double nowMs) const;

 private:
  Scheduler& _scheduler;
  Hooks _hooks;
  mutable std::mutex _postedLock;
  std::vector<std::function<void()>> _posted;  // guarded by _postedLock
  std::vector<std::function<void()>> _spare;   // the game thread's: storage for the next batch
};

}  // namespace zz
