// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/TaskContainer.hpp"

#include "core/Function.hpp"
#include "lib/task/TaskFactory.hpp"

namespace zz {

// Handles the child side of a task that contains others: a child comes from the factory, is
// listened to for its end, and at cleanup is unlistened first, so an end sent while it cleans up
// no longer reaches the container. Adding and removing the listener both go through
// childEndListener, so the two name the same object and method.
Listener TaskContainer::childEndListener() {
  return Listener::member(this, &TaskContainer::onChildTaskEnd);
}

TaskPtr TaskContainer::initChildTask(const Value& definition) {
  TaskPtr task = TaskFactory::create(definition);
  if (task) listenTo(task, END, childEndListener(), TREE_PRIORITY);
  return task;
}

void TaskContainer::onChildTaskEnd(const Event& /*event*/) {}

void TaskContainer::cleanupChild(const TaskPtr& task) {
  if (!task) return;
  unlisten(*task, END, childEndListener());
  task->cleanup();
}

Value TaskContainer::callWithArgs(const Value& callable, ArgsRule rule) const {
  List args;
  if (configContains("args")) {
    Value a = getConfig("args");
    // A list is copied, so the callee gets its own argument list. For a null only nullIsArgument
    // decides; falseLikeIsArgument is not consulted.
    if (a.isList()) {
      args = *a.asList();
    } else if (a.isNull() ? rule.nullIsArgument : (a.truthy() || rule.falseLikeIsArgument)) {
      args.push_back(a);
    }
  }
  return (*callable.asCallable())(args);
}

}  // namespace zz
