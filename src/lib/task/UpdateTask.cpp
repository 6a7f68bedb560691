// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/UpdateTask.hpp"

#include "lib/task/data/WritableTaskData.hpp"

namespace zz {

void UpdateTask::run() {
  // The target is taken as it stands: evaluating it would read the variable, not name it.
  auto target = config()->get("target").objectAs<WritableTaskData>();
  if (target && configContains("value")) target->setValue(token(), getConfig("value"));
  onTaskEnded();
}

}  // namespace zz
