#include "lib/task/TaskGroup.hpp"

namespace zz {

void TaskGroup::onInit() {
  Value specs = config()->get("tasks");
  if (!specs.isList()) return;
  for (const Value& spec : *specs.asList())
    if (TaskPtr task = initChildTask(spec)) _tasks.push_back(std::move(task));
}

void TaskGroup::onCleanup() {
  for (const TaskPtr& task : _tasks) cleanupChild(task);
  _tasks.clear();
}

void TaskGroup::onReset() {
  for (const TaskPtr& task : _tasks) task->reset();
}

}  // namespace zz
