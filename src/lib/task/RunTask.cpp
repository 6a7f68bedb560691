// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/RunTask.hpp"

namespace zz {

void RunTask::run() {
  auto task = getConfig("task", ValueKind::instanceOf<Task>()).objectAs<Task>();
  if (!task) {
    onTaskEnded();
    return;
  }
  _task = task;
  // Listening precedes start because the task may end inside it.
  listenTo(task, END, Listener::member(this, &RunTask::onRunTaskEnd), TREE_PRIORITY);
  if (!task->start(token())) {
    release();
    onTaskEnded();
  }
}

void RunTask::onRunTaskEnd(const Event& event) {
  if (!started() || !_task || event.target() != _task.get()) return;
  release();
  onTaskEnded();
}

void RunTask::onCancel() {
  // The local copy keeps the task alive should its END or a cleanup clear _task during cancel.
  if (TaskPtr task = _task) {
    task->cancel();
    release();
  }
}

void RunTask::onCleanup() { release(); }

void RunTask::release() {
  if (!_task) return;
  unlisten(*_task, END, Listener::member(this, &RunTask::onRunTaskEnd));
  _task.reset();
}

}  // namespace zz
