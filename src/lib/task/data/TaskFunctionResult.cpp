// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/data/TaskFunctionResult.hpp"

#include "core/Function.hpp"

namespace zz {

std::shared_ptr<TaskFunctionResult> TaskFunctionResult::create(Value func, Value args) {
  return std::shared_ptr<TaskFunctionResult>(
      new TaskFunctionResult(std::move(func), std::move(args)));
}

Value TaskFunctionResult::getValue(const RecordPtr& token) const {
  Value f = getValueFrom(_func, token, false);
  if (!f.isCallable()) return nonExistingValue("function. The specified object is not a function");
  Value a = getValueFrom(_args, token, true);
  Value result;
  if (a.isNone()) {
    result = (*f.asCallable())({});
  } else if (a.isList()) {
    // List elements become separate arguments: a list of 3 and 2 calls f(3, 2).
    result = (*f.asCallable())(*a.asList());
  } else {
    result = (*f.asCallable())(Function::Args(&a, 1));
  }
  return getValueFrom(result, token, false);
}

}  // namespace zz
