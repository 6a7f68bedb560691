// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/TaskSequence.hpp"

namespace zz {

void TaskSequence::run() { startNext(); }

void TaskSequence::startNext() {
  _chain.request(
      generation(), [this] { startChildAtNextIndex(); }, [this] { return generation(); });
}

void TaskSequence::startChildAtNextIndex() {
  if (!started()) return;  // a child's condition or start may have cancelled the sequence
  ++_currentIndex;
  TaskPtr child = currentChild();
  if (!child) {
    onTaskEnded();
  } else if (!child->start(token())) {
    startNext();  // skipped
  }
}

const TaskPtr& TaskSequence::currentChild() const {
  static const TaskPtr none;
  auto i = static_cast<std::size_t>(_currentIndex);
  return _currentIndex >= 0 && i < tasks().size() ? tasks()[i] : none;
}

void TaskSequence::onChildTaskEnd(const Event& event) {
  // Only the running child moves the sequence on: a child object may also be run elsewhere.
  const TaskPtr& child = currentChild();
  if (started() && child && event.target() == child.get()) startNext();
}

void TaskSequence::onCancel() {
  if (TaskPtr child = currentChild()) child->cancel();
}

void TaskSequence::onReset() {
  TaskGroup::onReset();
  _currentIndex = -1;
}

}  // namespace zz
