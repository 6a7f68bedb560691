// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/data/WholeToken.hpp"

namespace zz {

// One instance can serve all tokens because it holds no state: its value is the token passed in.
const std::shared_ptr<WholeToken>& WholeToken::INSTANCE() {
  static const std::shared_ptr<WholeToken> SHARED(new WholeToken());
  return SHARED;
}

Value WholeToken::getValue(const RecordPtr& token) const { return Value(token); }

}  // namespace zz
