// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/ParallelTask.hpp"

namespace zz {

void ParallelTask::run() {
  const auto run = generation();
  _starting = true;
  for (std::size_t i = 0; i < tasks().size(); ++i) {
    TaskPtr child = tasks()[i];
    // Counted before start, since a child may end inside it; a refusal is taken back, so three
    // children with one refusing leave 2 to wait for.
    ++_startedCount;
    if (!child->start(token())) --_startedCount;
    if (generation() != run) return;  // a child cancelled or restarted the group
  }
  _starting = false;
  endTest();
}

void ParallelTask::onChildTaskEnd(const Event& /*event*/) {
  if (!started()) return;
  ++_endedCount;
  endTest();
}

void ParallelTask::endTest() {
  if (!_starting && _endedCount == _startedCount) onTaskEnded();
}

void ParallelTask::onCancel() {
  for (std::size_t i = 0; i < tasks().size(); ++i) {
    TaskPtr child = tasks()[i];
    child->cancel();
  }
}

void ParallelTask::onReset() {
  TaskGroup::onReset();
  _startedCount = 0;
  _endedCount = 0;
}

}  // namespace zz
