// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/data/VarsAccessor.hpp"

#include "lib/task/data/TokenField.hpp"

namespace zz {

// The function-local static is built on the first call; every path asked for gets its own
// TokenField.
const VarsAccessor& VarsAccessor::ACCESSOR() {
  static const VarsAccessor INSTANCE;
  return INSTANCE;
}

Value VarsAccessor::field(Value path) { return Value(TokenField::create(std::move(path))); }

}  // namespace zz
