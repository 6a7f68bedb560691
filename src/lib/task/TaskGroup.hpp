// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A container of an ordered list of children, made from the record's "tasks" list; records
// that give no task are left out.

#include <vector>

#include "lib/task/TaskContainer.hpp"

namespace zz {

class TaskGroup : public TaskContainer {
 public:
  using TaskContainer::TaskContainer;

  const std::vector<TaskPtr>& tasks() const { return _tasks; }

 protected:
  void onInit() override;
  void onCleanup() override;
  // Resets every child; kinds that keep counters add theirs.
  void onReset() override;

 private:
  std::vector<TaskPtr> _tasks;
};

}  // namespace zz
