// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records, in order, the events of the tasks a test watches and the calls of the functions it
// hands out, as lines such as "seq start", "f1 end" or "called one".

#include <string>
#include <vector>

#include "core/Function.hpp"
#include "core/Record.hpp"
#include "lib/task/Task.hpp"
#include "lib/task/TaskFactory.hpp"

namespace zz::tasktest {

using Lines = std::vector<std::string>;

class TaskEventLog {
 public:
  void watch(const TaskPtr& task, const std::string& name) {
    add(task, Task::START, name + " start");
    add(task, Task::END, name + " end");
    add(task, Task::CANCEL, name + " cancel");
  }

  // A function that writes "called <text>" when called.
  FunctionPtr note(const std::string& text) {
    return Function::action([this, text](Function::Args) { lines.push_back("called " + text); });
  }

  std::vector<std::string> lines;

 private:
  void add(const TaskPtr& task, std::string_view type, std::string line) {
    task->addEventListener(type,
                           Listener::of([this, line](const Event&) { lines.push_back(line); }));
  }
};

// A task made from a record by the factory.
inline TaskPtr makeTask(std::initializer_list<std::pair<std::string, Value>> fields) {
  return TaskFactory::create(Value::record(fields));
}

// A function task calling f.
inline TaskPtr call(const FunctionPtr& f) { return makeTask({{"type", "func"}, {"func", f}}); }

}  // namespace zz::tasktest
