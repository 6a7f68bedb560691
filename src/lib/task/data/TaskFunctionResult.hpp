// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The result of calling a function when the value is read. The script's operators are values
// of this kind.

#include <memory>

#include "lib/task/data/TaskData.hpp"

namespace zz {

class TaskFunctionResult : public TaskData {
 public:
  // args: a list of arguments, a single argument, or none for a call without arguments.
  static std::shared_ptr<TaskFunctionResult> create(Value func, Value args = Value::none());

  // Calls the function (a failed access when it is not callable) with the deep-evaluated
  // arguments; a deferred value it returns is evaluated once. Errors of the function are not
  // caught.
  Value getValue(const RecordPtr& token) const override;

 protected:
  TaskFunctionResult(Value func, Value args) : _func(std::move(func)), _args(std::move(args)) {}

 private:
  Value _func;
  Value _args;
};

}  // namespace zz
