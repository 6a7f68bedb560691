// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A task that owns child tasks: it makes them from their records through the factory, listens
// to the end of each from its creation until cleanup, and indents in the debug trace.

#include "lib/task/Task.hpp"

namespace zz {

class TaskContainer : public Task {
 public:
  using Task::Task;

  // How a callable condition or selector takes the config's "args", when present: a list
  // gives its elements, another value is one argument, except that a null or a false-like
  // value gives no argument where the kind says so. Without "args", no argument.
  struct ArgsRule {
    bool nullIsArgument;
    bool falseLikeIsArgument;
  };

 protected:
  // The child made from definition (a task record, or a task object taken as it is), now listened
  // to; null when definition gives no task.
  TaskPtr initChildTask(const Value& definition);
  // A child's "taskEnd"; nothing in the container itself.
  virtual void onChildTaskEnd(const Event& event);
  // Stops listening to a child and cleans it up; nothing for null.
  void cleanupChild(const TaskPtr& task);

  // Calls a callable condition or selector with the config's "args" (see ArgsRule).
  Value callWithArgs(const Value& callable, ArgsRule rule) const;

  bool indent() const override { return true; }

 private:
  Listener childEndListener();
};

}  // namespace zz
