#include "lib/task/FunctionTask.hpp"

#include "core/Function.hpp"

namespace zz {

void FunctionTask::run() {
  const auto run = generation();
  Value f = getConfig("func", ValueKind::callable());
  if (f.isCallable()) {
    Value args = getConfig("args", ValueKind::list(), Value::list());
    (*f.asCallable())(*args.asList());
  }
  // The function may have restarted or cancelled this task (through its parent): that run
  // is over and must not end a second time.
  if (generation() == run) onTaskEnded();
}

}  // namespace zz
