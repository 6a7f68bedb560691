// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error a script builder raises for a malformed script: "TaskScriptError: " followed by the
// short text of the fault. The long text, with the script's name and statement count, has
// already gone to the debug log.

#include <string>

#include "core/Error.hpp"

namespace zz {

class TaskScriptError : public Error {
 public:
  explicit TaskScriptError(const std::string& shortText) : Error("TaskScriptError: " + shortText) {}
};

}  // namespace zz
