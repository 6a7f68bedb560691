// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/data/WritableTaskData.hpp"

namespace zz {

void WritableTaskData::setValue(const RecordPtr& /*token*/, const Value& /*value*/) const {}

}  // namespace zz
