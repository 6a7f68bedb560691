// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A numeric property of an object reached through accessors: the display properties of
// display objects directly, any other named property through the class registry. Reading and
// writing one allocates nothing, as tweens do it at every frame.

#include <optional>
#include <string>
#include <string_view>

#include "core/Object.hpp"

namespace zz {

class DisplayObject;

class NumericProperty {
 public:
  struct DisplayAccessor;  // the getter and setter of one display property (in the source)

  // None, with the reason in `why`, when the object has no such property or it is not a
  // number. The accessors refer to `target`, which must outlive them.
  static std::optional<NumericProperty> of(Object& target, std::string_view name, std::string& why);

  double get() const;
  void set(double value) const;

 private:
  NumericProperty(DisplayObject& display, const DisplayAccessor& accessor)
      : _display(&display), _accessor(&accessor) {}
  NumericProperty(Object& target, std::string_view name) : _target(&target), _name(name) {}

  DisplayObject* _display = nullptr;  // a display property: through its accessor
  const DisplayAccessor* _accessor = nullptr;
  Object* _target = nullptr;  // any other: by name
  std::string _name;
};

}  // namespace zz
