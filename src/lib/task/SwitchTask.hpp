// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs the case named by the selector "by" (a value, a deferred value, or a callable called
// with the config's "args"), else the case "default", else nothing. Every other key of the
// record whose value is a task record is a case of that name. A selector that is not callable
// and is false-like always selects "default"; a callable's result is taken by its text, so a
// callable returning 0 selects the case "0".

#include <string>
#include <utility>
#include <vector>

#include "lib/task/BranchTask.hpp"

namespace zz {

class SwitchTask : public BranchTask {
 public:
  explicit SwitchTask(std::string type = "switch") : BranchTask(std::move(type)) {}

  // The keys of a switch record that never name a case.
  static bool isReservedKey(std::string_view key);

 protected:
  void onInit() override;
  void run() override;
  void onCleanup() override;

 private:
  TaskPtr option(std::string_view name) const;

  std::vector<std::pair<std::string, TaskPtr>> _options;
};

}  // namespace zz
