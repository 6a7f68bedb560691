// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text built from variables: the placeholders ${1}, ${2}, ... of the expression are
// replaced, in that order, by the texts of the arguments, nested lists of arguments counting
// as their elements.

#include <memory>

#include "lib/task/data/TaskData.hpp"

namespace zz {

class TaskDataExpression : public TaskData {
 public:
  // args: a list (copied), a single argument, or none.
  static std::shared_ptr<TaskDataExpression> create(Value exp, const Value& args);

  // Each pass works on the result of the previous one, so a placeholder brought in by an
  // earlier argument is filled by a later pass; ${0} and numbers beyond the arguments stay.
  Value getValue(const RecordPtr& token) const override;

 protected:
  TaskDataExpression(Value exp, ListPtr args) : _exp(std::move(exp)), _args(std::move(args)) {}

 private:
  Value _exp;
  ListPtr _args;
};

}  // namespace zz
