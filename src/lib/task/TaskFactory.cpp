// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/TaskFactory.hpp"

#include <string>
#include <unordered_map>

#include "core/Error.hpp"
#include "core/Record.hpp"
#include "lib/task/FunctionTask.hpp"
#include "lib/task/IfTask.hpp"
#include "lib/task/ParallelTask.hpp"
#include "lib/task/RunTask.hpp"
#include "lib/task/SwitchTask.hpp"
#include "lib/task/TaskLoop.hpp"
#include "lib/task/TaskSequence.hpp"
#include "lib/task/UpdateTask.hpp"
#include "lib/task/WaitTask.hpp"

namespace zz {

namespace {

using Registry = std::unordered_map<std::string, TaskFactory::Creator>;

// The one place the built-in kinds are registered.
void registerBuiltinTasks(Registry& registry) {
  registry["func"] = TaskFactory::creatorOf<FunctionTask>();
  registry["wait"] = TaskFactory::creatorOf<WaitTask>();
  registry["sequence"] = TaskFactory::creatorOf<TaskSequence>();
  registry["parallel"] = TaskFactory::creatorOf<ParallelTask>();
  registry["switch"] = TaskFactory::creatorOf<SwitchTask>();
  registry["loop"] = TaskFactory::creatorOf<TaskLoop>();
  // Two names share one kind, so a record of type "token" or "update" creates the same class.
  registry["token"] = TaskFactory::creatorOf<UpdateTask>();
  registry["update"] = TaskFactory::creatorOf<UpdateTask>();
  registry["if"] = TaskFactory::creatorOf<IfTask>();
  registry["run"] = TaskFactory::creatorOf<RunTask>();
}

Registry& registry() {
  // Built on first use, with the built-in rows already in it, so a registerType call made during
  // static initialisation works and may replace a built-in row.
  static Registry instance = [] {
    Registry r;
    registerBuiltinTasks(r);
    return r;
  }();
  return instance;
}

}  // namespace

TaskPtr TaskFactory::create(const Value& definition) {
  if (!definition.truthy()) return nullptr;
  // Tested before the record check and the depth check: a ready task is handed back untouched and
  // adds no level.
  if (auto task = definition.objectAs<Task>()) return task;
  if (!definition.isRecord()) return nullptr;
  const RecordPtr& record = definition.asRecord();
  Value type = record->get("type");
  if (!type.truthy()) return nullptr;
  auto row = registry().find(type.toString());
  if (row == registry().end()) return nullptr;
  // Starting a tree recurses through its levels: a depth beyond any script is refused here,
  // while it is built, rather than overflowing the stack when it starts.
  static int depth = 0;
  // Counts the create calls now in progress, since a container's init calls create for its
  // children. The root enters at depth 0, so level 256 enters at 255 and passes, while level 257
  // meets 256 and is refused.
  if (depth >= MAX_DEPTH) {
    throw Error("TaskFactory: tasks nested more than " + std::to_string(MAX_DEPTH) +
                " levels deep");
  }
  // The destructor lowers the count even when init throws; otherwise the static count would stay
  // raised and later, shallower trees would be refused.
  struct Level {
    Level() { ++depth; }
    ~Level() { --depth; }
  } level;
  TaskPtr task = row->second();
  // Must run while level is alive, as the children are created inside this call.
  task->init(record);
  return task;
}

void TaskFactory::registerType(std::string_view name, Creator creator) {
  if (name.empty() || !creator) return;
  // Replacing a row affects later create calls only; tasks already made keep their kind.
  registry()[std::string(name)] = std::move(creator);
}

}  // namespace zz
