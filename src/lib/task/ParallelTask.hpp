// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starts all its children at once with its token and ends when every child that started has
// ended. Children that end while others are still being started are counted, but the group
// ends only after the last one was started; with no child that starts it ends inside start.

#include "lib/task/TaskGroup.hpp"

namespace zz {

class ParallelTask : public TaskGroup {
 public:
  explicit ParallelTask(std::string type = "parallel") : TaskGroup(std::move(type)) {}

 protected:
  void run() override;
  void onChildTaskEnd(const Event& event) override;
  void onCancel() override;
  // The counters are cleared here, not at start: the reset of autoReset precedes a restart.
  void onReset() override;

 private:
  void endTest();

  unsigned _startedCount = 0;
  unsigned _endedCount = 0;
  bool _starting = false;
};

}  // namespace zz
