// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tween/NumericProperty.hpp"

#include "core/ClassInfo.hpp"
#include "platform/display/DisplayObject.hpp"

namespace zz {

// Settles once, in `of`, how a named number is reached, so that get and set only choose between a
// display object's member functions and the class registry by whether _accessor is set.
struct NumericProperty::DisplayAccessor {
  std::string_view name;
  double (DisplayObject::*get)() const;
  void (DisplayObject::*set)(double);
};

namespace {
constexpr NumericProperty::DisplayAccessor DISPLAY[] = {
    {"x", &DisplayObject::x, &DisplayObject::setX},
    {"y", &DisplayObject::y, &DisplayObject::setY},
    {"scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX},
    {"scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY},
    {"rotation", &DisplayObject::rotation, &DisplayObject::setRotation},
    {"alpha", &DisplayObject::alpha, &DisplayObject::setAlpha},
    {"width", &DisplayObject::width, &DisplayObject::setWidth},
    {"height", &DisplayObject::height, &DisplayObject::setHeight},
};
}  // namespace

std::optional<NumericProperty> NumericProperty::of(Object& target, std::string_view name,
                                                   std::string& why) {
  if (auto* d = dynamic_cast<DisplayObject*>(&target)) {
    // The table comes first, so on a display object these names do not reach the registry; another
    // name falls through to it.
    for (const auto& a : DISPLAY)
      if (a.name == name) return NumericProperty(*d, a);
  }
  // Read once now so that a missing or non-numeric property is refused here, with its own reason
  // for each; get and set do not check again.
  Value current = target.getProperty(name);
  if (!current.isNumber()) {
    why = current.isUnset() ? "no property '" + std::string(name) + "' in " + target.toString()
                            : "property '" + std::string(name) + "' is not a number";
    return std::nullopt;
  }
  return NumericProperty(target, name);
}

double NumericProperty::get() const {
  if (_accessor) return (_display->*_accessor->get)();
  return _target->getProperty(_name).toNumber();
}

void NumericProperty::set(double value) const {
  if (_accessor)
    (_display->*_accessor->set)(value);
  else
    _target->setProperty(_name, value);
}

}  // namespace zz
