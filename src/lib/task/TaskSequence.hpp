// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs its children one after another with its token; a child that does not start is
// skipped. Ends after the last child, or inside start when there is none to run.

#include "lib/task/StepChain.hpp"
#include "lib/task/TaskGroup.hpp"

namespace zz {

class TaskSequence : public TaskGroup {
 public:
  explicit TaskSequence(std::string type = "sequence") : TaskGroup(std::move(type)) {}

 protected:
  void run() override;
  void onChildTaskEnd(const Event& event) override;
  void onCancel() override;
  void onReset() override;

 private:
  void startNext();
  void startChildAtNextIndex();
  // The child at the current index; null before the first and after the last.
  const TaskPtr& currentChild() const;

  int _currentIndex = -1;
  StepChain _chain;
};

}  // namespace zz
