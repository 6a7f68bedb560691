// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Object.hpp"

#include "core/ClassRegistry.hpp"

namespace zz {

// Finds an object's description by its dynamic type, then reads, writes or tests properties
// through what findProperty returns. The property calls go through the virtual classInfo, so an
// override of it changes which properties they see.
const ClassInfo& Object::classInfo() const {
  const ClassRegistry& reg = ClassRegistry::global();
  // Dereferencing this makes typeid give the derived class; an unregistered class gets the Object
  // built-in, not its nearest registered base.
  const ClassInfo* info = reg.byType(typeid(*this));
  return info ? *info : reg.builtin(ClassInfo::Builtin::Object);
}

std::string Object::toString() const { return "[object " + classInfo().name() + "]"; }

Value Object::getProperty(std::string_view name) const {
  const ClassInfo::Property* p = classInfo().findProperty(name);
  return p ? p->get(*this) : Value();
}

bool Object::setProperty(std::string_view name, const Value& value, std::string* why) {
  const ClassInfo::Property* p = classInfo().findProperty(name);
  if (!p) {
    if (why) *why = "no property '" + std::string(name) + "' in " + classInfo().toString();
    return false;
  }
  // A returned value is the error text; an empty result means the property was set.
  if (auto err = p->set(*this, value)) {
    if (why) *why = *err;
    return false;
  }
  return true;
}

bool Object::hasProperty(std::string_view name) const {
  return classInfo().findProperty(name) != nullptr;
}

}  // namespace zz
