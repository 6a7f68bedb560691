#include "platform/tween/NumericProperty.hpp"

#include "lib/core/ClassInfo.hpp"
#include "platform/display/DisplayObject.hpp"

namespace zz {

namespace {
using Get = double (DisplayObject::*)() const;
using Set = void (DisplayObject::*)(double);
struct DisplayAccessor {
  std::string_view name;
  Get get;
  Set set;
};
constexpr DisplayAccessor DISPLAY[] = {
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
    for (const auto& a : DISPLAY)
      if (a.name == name)
        return NumericProperty{[d, g = a.get] { return (d->*g)(); },
                               [d, s = a.set](double v) { (d->*s)(v); }};
  }
  Value current = target.getProperty(name);
  if (!current.isNumber()) {
    why = current.isUnset() ? "no property '" + std::string(name) + "' in " + target.toString()
                            : "property '" + std::string(name) + "' is not a number";
    return std::nullopt;
  }
  std::string key(name);
  return NumericProperty{[&target, key] { return target.getProperty(key).toNumber(); },
                         [&target, key](double v) { target.setProperty(key, v); }};
}

}  // namespace zz
