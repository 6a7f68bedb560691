// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/TaskGroup.hpp"

namespace zz {

// Creates the children in list order, passes a reset to each, and at cleanup releases each before
// dropping the list; a "tasks" value that is not a list leaves the group empty.
void TaskGroup::onInit() {
  Value definitions = config()->get("tasks");
  if (!definitions.isList()) return;
  for (const Value& definition : *definitions.asList())
    if (TaskPtr task = initChildTask(definition)) _tasks.push_back(std::move(task));
}

void TaskGroup::onCleanup() {
  for (const TaskPtr& task : _tasks) cleanupChild(task);
  _tasks.clear();
}

void TaskGroup::onReset() {
  for (const TaskPtr& task : _tasks) task->reset();
}

}  // namespace zz
