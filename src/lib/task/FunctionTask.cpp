#include "lib/task/FunctionTask.hpp"

#include "lib/core/Function.hpp"

namespace zz {

void FunctionTask::run() {
  Value f = getConfig("func", ValueKind::callable());
  if (f.isCallable()) {
    Value args = getConfig("args", ValueKind::list(), Value::list());
    (*f.asCallable())(*args.asList());
  }
  onTaskEnded();
}

}  // namespace zz
