#include "platform/runtime/Scheduler.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/GuardedCall.hpp"

namespace zz {

ScheduleId Scheduler::at(double dueMs, std::function<void()> fn) {
  if (std::isnan(dueMs)) dueMs = -std::numeric_limits<double>::infinity();
  const ScheduleId id = ++_lastId;
  _callbacks.emplace(id, std::move(fn));
  _heap.push_back({dueMs, id});
  std::push_heap(_heap.begin(), _heap.end(), later);
  return id;
}

bool Scheduler::cancel(ScheduleId id) {
  if (_callbacks.erase(id) == 0) return false;
  // Timers stopped and restarted far ahead of their due time would otherwise pile up.
  if (_heap.size() > 64 && _heap.size() > 2 * _callbacks.size()) compact();
  return true;
}

void Scheduler::compact() {
  std::erase_if(_heap, [this](const Slot& s) { return !_callbacks.contains(s.id); });
  std::make_heap(_heap.begin(), _heap.end(), later);
}

void Scheduler::dropCancelledTop() const {
  while (!_heap.empty() && !_callbacks.contains(_heap.front().id)) {
    std::pop_heap(_heap.begin(), _heap.end(), later);
    _heap.pop_back();
  }
}

std::optional<double> Scheduler::nextDue() const {
  dropCancelledTop();
  if (_heap.empty()) return std::nullopt;
  return _heap.front().due;
}

bool Scheduler::runNext(double limitMs) {
  dropCancelledTop();
  if (_heap.empty() || _heap.front().due > limitMs) return false;
  const ScheduleId id = _heap.front().id;
  std::pop_heap(_heap.begin(), _heap.end(), later);
  _heap.pop_back();
  // Taken out before it runs: while running it is no longer pending, and it may reschedule.
  auto node = _callbacks.extract(id);
  guardedCall(node.mapped(), "a scheduled call");
  return true;
}

std::size_t Scheduler::runDue(double nowMs) {
  std::size_t count = 0;
  while (runNext(nowMs)) ++count;
  return count;
}

}  // namespace zz
