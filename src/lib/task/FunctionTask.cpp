// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/FunctionTask.hpp"

#include <algorithm>
#include <memory>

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

// Copies of a few values on the stack, made only for as many as there are.
class FewValues {
 public:
  explicit FewValues(const List& values) : _size(values.size()) {
    std::uninitialized_copy(values.begin(), values.end(), data());
  }
  ~FewValues() { std::destroy_n(data(), _size); }
  FewValues(const FewValues&) = delete;
  FewValues& operator=(const FewValues&) = delete;

  Function::Args args() const { return {data(), _size}; }

 private:
  Value* data() const { return std::launder(reinterpret_cast<Value*>(_storage)); }

  alignas(Value) mutable unsigned char _storage[FEW_ARGS * sizeof(Value)];
  std::size_t _size;
};

}  // namespace

void FunctionTask::run() {
  const auto run = generation();
  // A function given as it is needs no evaluation; held here, since the call may change the
  // config.
  const Value* raw = findConfig(_funcKey);
  if (raw && raw->isCallable()) {
    const FunctionPtr f = raw->asCallable();
    callWithArgs(*f);
  } else if (Value f = getConfig(_funcKey, ValueKind::callable()); f.isCallable()) {
    callWithArgs(*f.asCallable());
  }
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
    const FewValues args(*raw->asList());
    f(args.args());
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
