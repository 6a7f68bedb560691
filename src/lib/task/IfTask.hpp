// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs "onTrue" when the condition "if" is true-like, else "onFalse"; either may be missing.
// The condition is read at every start: a value, a deferred value, or a callable called with
// the config's "args".

#include "lib/task/BranchTask.hpp"

namespace zz {

class IfTask : public BranchTask {
 public:
  explicit IfTask(std::string type = "if") : BranchTask(std::move(type)) {}

 protected:
  void onInit() override;
  void run() override;
  void onCleanup() override;

 private:
  TaskPtr _onTrue;
  TaskPtr _onFalse;
};

}  // namespace zz
