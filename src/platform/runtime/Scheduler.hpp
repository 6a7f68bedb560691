// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs callbacks at the time they are due, in time order; callbacks due at the same time run
// in the order they were scheduled. Everything time-driven (timers, delayed calls, tweens,
// the frame ticker, load completions) goes through the runtime's one scheduler, so a run on
// virtual time gives exactly the order of a run on real time.
//
// The scheduler holds no clock: whoever drives it (the loop on real time, the headless
// runtime on virtual time) says what is due. A callback that throws does not stop the loop:
// its error is written to the debug log and the next callback runs.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zz {

// Names one scheduled callback; 0 names none.
using ScheduleId = std::uint64_t;

class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Schedules `fn` to run when time reaches `dueMs`. A time in the past runs at the next
  // chance, after what is already due. NaN counts as the earliest time.
  ScheduleId at(double dueMs, std::function<void()> fn);

  // Forgets a scheduled callback: it will not run. True when it was still waiting; cancelling
  // one that ran, was cancelled, or 0 does nothing.
  bool cancel(ScheduleId id);
  bool pending(ScheduleId id) const { return _callbacks.contains(id); }
  std::size_t size() const { return _callbacks.size(); }

  // The due time of the earliest waiting callback, if any.
  std::optional<double> nextDue() const;

  // Runs the earliest waiting callback if it is due at or before `limitMs`; false when none
  // was. The headless runtime steps with it, one callback at a time.
  bool runNext(double limitMs);

  // Runs every callback due at or before `nowMs`, including those the callbacks themselves
  // schedule at or before it; returns how many ran.
  std::size_t runDue(double nowMs);

 private:
  struct Slot {
    double due;
    ScheduleId id;
  };
  // Min-heap order: earlier due first, then the earlier id (ids only grow).
  static bool later(const Slot& a, const Slot& b) {
    return a.due > b.due || (a.due == b.due && a.id > b.id);
  }
  using Callbacks = std::unordered_map<ScheduleId, std::function<void()>>;
  using Node = Callbacks::node_type;
  void dropCancelledTop() const;
  void compact();
  void recycle(Node node);

  // The heap keeps cancelled slots until they surface (or until compact drops them); a slot
  // is live while its id has a callback.
  mutable std::vector<Slot> _heap;
  Callbacks _callbacks;
  // The nodes of calls that ran or were cancelled, reused by the next calls scheduled, so that
  // a steady rhythm of calls (every frame schedules the next) allocates nothing. There are
  // never more of them than the most calls ever waiting at once.
  std::vector<Node> _spareNodes;
  ScheduleId _lastId = 0;
};

}  // namespace zz
