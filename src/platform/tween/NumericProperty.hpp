#pragma once
// A numeric property of an object reached through accessors: the display properties of
// display objects directly, any other named property through the class registry.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "lib/core/Object.hpp"

namespace zz {

struct NumericProperty {
  std::function<double()> get;
  std::function<void(double)> set;

  // None, with the reason in `why`, when the object has no such property or it is not a
  // number. The accessors refer to `target`, which must outlive them.
  static std::optional<NumericProperty> of(Object& target, std::string_view name,
                                           std::string& why);
};

}  // namespace zz
