// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A deferred value that can also be written: how a script assigns its variables.

#include "lib/task/data/TaskData.hpp"

namespace zz {

class WritableTaskData : public TaskData {
 public:
  // Writes value (deep-evaluated against the token) where this value reads from. The base
  // writes nothing.
  virtual void setValue(const RecordPtr& token, const Value& value) const;

 protected:
  WritableTaskData() = default;
};

}  // namespace zz
