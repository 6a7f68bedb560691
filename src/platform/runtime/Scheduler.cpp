// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/Scheduler.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/runtime/GuardedCall.hpp"

namespace zz {

ScheduleId Scheduler::at(double dueMs, std::function<void()> fn) {
  if (std::isnan(dueMs)) dueMs = -std::numeric_limits<double>::infinity();
  const ScheduleId id = ++_lastId;
  if (_spareNodes.empty()) {
    _callbacks.emplace(id, std::move(fn));
  } else {
    auto node = std::move(_spareNodes.back());
    _spareNodes.pop_back();
    node.key() = id;
    node.mapped() = std::move(fn);
    _callbacks.insert(std::move(node));
  }
  _heap.push_back({dueMs, id});
  std::push_heap(_heap.begin(), _heap.end(), later);
  return id;
}

bool Scheduler::cancel(ScheduleId id) {
  auto node = _callbacks.extract(id);
  if (node.empty()) return false;
  recycle(std::move(node));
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
  recycle(std::move(node));
  return true;
}

void Scheduler::recycle(Node node) {
  // Dropping the callback may release what it captured, and that may cancel other calls:
  // the node is out of the map by now, so that is safe.
  node.mapped() = nullptr;
  _spareNodes.push_back(std::move(node));
}

std::size_t Scheduler::runDue(double nowMs) {
  std::size_t count = 0;
  while (runNext(nowMs)) ++count;
  return count;
}

}  // namespace zz
