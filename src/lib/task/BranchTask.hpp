// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A container whose start runs one child, chosen by the kind, as its whole work: it ends when
// that child ends, or at once when there is none to run or it does not start. The base of the
// if-task and the switch.

#include "lib/task/TaskContainer.hpp"

namespace zz {

class BranchTask : public TaskContainer {
 public:
  using TaskContainer::TaskContainer;

 protected:
  // Runs the branch (null: none) with the token.
  void runBranch(const TaskPtr& branch);
  void onChildTaskEnd(const Event& event) override;
  void onCancel() override;
  void onCleanup() override;

 private:
  TaskPtr _task;  // the branch being run
};

}  // namespace zz
