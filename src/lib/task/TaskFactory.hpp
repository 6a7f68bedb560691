// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns task records into task objects: the registry from type name to task kind. It starts
// with the built-in kinds ("func", "wait", "sequence", "parallel", "switch", "loop", "token",
// "update", "if", "run"); the media kinds ("sound", "tween", "movie") are registered by the
// module that holds them.

#include <functional>
#include <memory>
#include <string_view>

#include "core/Value.hpp"
#include "lib/task/Task.hpp"

namespace zz {

class TaskFactory {
 public:
  using Creator = std::function<TaskPtr()>;
  // How deep tasks may nest in one tree; far beyond any script, well within the stack.
  static constexpr int MAX_DEPTH = 256;

  // The task definition stands for: null for a false-like definition, definition itself when it is
  // a task already (neither copied nor initialised again), null for a record without a true-like
  // "type" or with an unregistered one; otherwise a new task of the registered kind,
  // initialised with the record itself (not a copy). A task carries its kind's own type name:
  // a record of type "token" gives a task of type "update". A tree nested deeper than
  // MAX_DEPTH is refused with zz::Error.
  static TaskPtr create(const Value& definition);

  // Adds or replaces a row; ignored for an empty name or a missing creator.
  static void registerType(std::string_view name, Creator creator);
  template <class T>
  static void registerType(std::string_view name) {
    registerType(name, creatorOf<T>());
  }

  // The creator of a kind: a new T with its default type name.
  template <class T>
  static Creator creatorOf() {
    return [] { return std::make_shared<T>(); };
  }
};

}  // namespace zz
