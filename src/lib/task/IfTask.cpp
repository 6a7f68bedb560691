// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/IfTask.hpp"

namespace zz {

namespace {
// "args" of a callable condition: none gives no argument, any other single value one.
constexpr TaskContainer::ArgsRule IF_ARGS{false, true};
}  // namespace

void IfTask::onInit() {
  _onTrue = initChildTask(config()->get("onTrue"));
  _onFalse = initChildTask(config()->get("onFalse"));
}

void IfTask::run() {
  Value c = getConfig("if");
  if (c.isCallable()) c = callWithArgs(c, IF_ARGS);
  runBranch(c.truthy() ? _onTrue : _onFalse);
}

void IfTask::onCleanup() {
  BranchTask::onCleanup();
  cleanupChild(_onTrue);
  cleanupChild(_onFalse);
  _onTrue.reset();
  _onFalse.reset();
}

}  // namespace zz
