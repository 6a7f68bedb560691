// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/SwitchTask.hpp"

#include <algorithm>

namespace zz {

namespace {
// "args" of a callable selector: a false-like value gives no argument.
constexpr TaskContainer::ArgsRule SWITCH_ARGS{false, false};
}  // namespace

bool SwitchTask::isReservedKey(std::string_view key) {
  // The switch's own keys: a task object given as the selector must not become a case.
  static constexpr std::string_view OWN[] = {"type", "by", "args", "desc"};
  auto is = [&](std::string_view k) { return k == key; };
  return std::any_of(std::begin(OWN), std::end(OWN), is) ||
         std::any_of(TASK_CONFIG_PARAMS.begin(), TASK_CONFIG_PARAMS.end(), is);
}

void SwitchTask::onInit() {
  for (const auto& [key, definition] : *config()) {
    if (isReservedKey(key)) continue;
    if (TaskPtr task = initChildTask(definition)) _options.emplace_back(key, std::move(task));
  }
}

TaskPtr SwitchTask::option(std::string_view name) const {
  auto found = std::find_if(_options.begin(), _options.end(),
                            [&](const auto& o) { return o.first == name; });
  return found == _options.end() ? nullptr : found->second;
}

void SwitchTask::run() {
  Value by = getConfig("by");
  std::string key;
  if (by.isCallable()) {
    Value result = callWithArgs(by, SWITCH_ARGS);
    if (!result.isNull()) key = result.toString();
  } else if (by.truthy()) {
    key = by.toString();
  }
  TaskPtr chosen = key.empty() ? nullptr : option(key);
  runBranch(chosen ? chosen : option("default"));
}

void SwitchTask::onCleanup() {
  BranchTask::onCleanup();
  for (const auto& [name, task] : _options) cleanupChild(task);
  _options.clear();
}

}  // namespace zz
