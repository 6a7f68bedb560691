#include "lib/task/FunctionTask.hpp"

#include <algorithm>
#include <array>

#include "core/Function.hpp"
#include "lib/task/data/TaskData.hpp"

namespace zz {

namespace {

// Most calls pass a few numbers or texts: those are handed over from a buffer on the stack.
constexpr std::size_t FEW_ARGS = 4;

// A value that evaluation hands back as it is: no deferred value, no list or record to copy.
bool evaluatesToItself(const Value& v) {
  return !v.isList() && !v.isRecord() && !v.objectAs<TaskData>();
}

}  // namespace

void FunctionTask::run() {
  const auto run = generation();
  Value f = getConfig(_funcKey, ValueKind::callable());
  if (f.isCallable()) callWithArgs(*f.asCallable());
  // The function may have restarted or cancelled this task (through its parent): that run
  // is over and must not end a second time.
  if (generation() == run) onTaskEnded();
}

void FunctionTask::callWithArgs(const Function& f) {
  // A short list of plain values evaluates to a copy of itself: the copy goes on the stack
  // (the function may change the original while it runs) instead of into a fresh list.
  const Value* raw = findConfig(_argsKey);
  if (raw && raw->isList() && raw->asList()->size() <= FEW_ARGS &&
      std::all_of(raw->asList()->begin(), raw->asList()->end(), evaluatesToItself)) {
    const List& given = *raw->asList();
    std::array<Value, FEW_ARGS> args;
    std::copy(given.begin(), given.end(), args.begin());
    f(Function::Args(args.data(), given.size()));
    return;
  }
  // Anything but a list means no arguments.
  Value args = getConfig(_argsKey, ValueKind::list());
  if (args.isList()) {
    f(*args.asList());
  } else {
    f({});
  }
}

}  // namespace zz
