// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The token itself. A deep evaluation copies it, so a task that gets it among deep-evaluated
// arguments gets a copy of the variables, not the token.

#include <memory>

#include "lib/task/data/TaskData.hpp"

namespace zz {

class WholeToken : public TaskData {
 public:
  // The one shared instance.
  static const std::shared_ptr<WholeToken>& INSTANCE();

  Value getValue(const RecordPtr& token) const override;

 protected:
  WholeToken() = default;
};

}  // namespace zz
