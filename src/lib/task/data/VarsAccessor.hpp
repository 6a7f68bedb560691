// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The accessor scripts name their variables with: asked for a name (and further path steps)
// it gives a new TokenField for that path, so ACCESSOR()("a", "b", 2) is the element at index
// 2 of the field "b" of the variable "a".

#include <utility>

#include "core/Value.hpp"

namespace zz {

class VarsAccessor {
 public:
  // The one accessor, made on first use.
  static const VarsAccessor& ACCESSOR();

  template <class... Steps>
  Value operator()(std::string name, Steps&&... steps) const {
    return field(Value::list({Value(std::move(name)), Value(std::forward<Steps>(steps))...}));
  }

 private:
  VarsAccessor() = default;
  static Value field(Value path);
};

}  // namespace zz
