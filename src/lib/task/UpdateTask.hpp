// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes the config's "value" (evaluated) through its "target", a writable deferred value
// such as a script variable, and ends at once. Without a writable target or a "value" key it
// only ends; a "value" of none writes none.

#include "lib/task/Task.hpp"

namespace zz {

class UpdateTask : public Task {
 public:
  explicit UpdateTask(std::string type = "update") : Task(std::move(type)) {}

 protected:
  void run() override;
};

}  // namespace zz
