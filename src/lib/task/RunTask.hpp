// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs another task (the config's "task": a task object, or a deferred value giving one) with
// its own token and ends when that task ends. It does not own the task: it never cleans it up,
// and a later start runs the same task again. This is how one script runs another.

#include "lib/task/Task.hpp"

namespace zz {

class RunTask : public Task {
 public:
  explicit RunTask(std::string type = "run") : Task(std::move(type)) {}

 protected:
  void run() override;
  void onCancel() override;
  void onCleanup() override;

 private:
  void onRunTaskEnd(const Event& event);
  void release();

  TaskPtr _task;
};

}  // namespace zz
