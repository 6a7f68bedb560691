// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/BranchTask.hpp"

namespace zz {

// Runs one branch as the whole task. _task is set before the start, so that onChildTaskEnd can
// recognise a child that ends during it.
void BranchTask::runBranch(const TaskPtr& branch) {
  if (!started()) return;  // the condition or selector cancelled this task
  _task = branch;
  if (!branch) {
    onTaskEnded();
  } else if (!branch->start(token())) {
    _task.reset();
    onTaskEnded();
  }
}

void BranchTask::onChildTaskEnd(const Event& event) {
  if (!started() || !_task || event.target() != _task.get()) return;
  _task.reset();
  onTaskEnded();
}

void BranchTask::onCancel() {
  // Moved out first, so an end event sent during the cancel finds _task empty and is ignored.
  if (TaskPtr task = std::move(_task)) task->cancel();
}

void BranchTask::onCleanup() { _task.reset(); }

}  // namespace zz
