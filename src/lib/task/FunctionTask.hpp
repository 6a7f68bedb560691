// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Calls the config's "func" with the elements of "args" (evaluated against the token; a value
// that is not a list means no arguments) and ends at once. Without a callable it only ends.

#include "lib/task/Task.hpp"

namespace zz {

class FunctionTask : public Task {
 public:
  explicit FunctionTask(std::string type = "func") : Task(std::move(type)) {}

 protected:
  void run() override;
  bool indent() const override { return true; }

 private:
  void callWithArgs(const Function& f);

  ConfigKey _funcKey{"func"};
  ConfigKey _argsKey{"args"};
};

}  // namespace zz
