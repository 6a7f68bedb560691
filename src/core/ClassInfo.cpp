// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClassInfo.hpp"

#include "core/ClassRegistry.hpp"

namespace zz {

ClassInfo::ClassInfo(std::string qualifiedName, Builtin builtin)
    : _qualifiedName(std::move(qualifiedName)), _builtin(builtin) {
  // The display name drops the package: "sound.pzSoundConfig" shows as pzSoundConfig.
  auto cut = _qualifiedName.find_last_of(".:");
  _name = cut == std::string::npos ? _qualifiedName : _qualifiedName.substr(cut + 1);
}

const ClassInfo* ClassInfo::Property::type() const {
  if (typeRef.builtin != Builtin::None)
    return registry ? &registry->builtin(typeRef.builtin) : nullptr;
  if (typeRef.described && registry) return registry->byType(*typeRef.described);
  return nullptr;
}

const ClassInfo* ClassInfo::parent() const {
  if (!_parent && _parentType && _registry) _parent = _registry->byType(*_parentType);
  return _parent;
}

std::vector<const ClassInfo::Property*> ClassInfo::allProperties() const {
  std::vector<const Property*> out;
  if (const ClassInfo* p = parent()) out = p->allProperties();
  for (const Property& prop : _properties) {
    // A redeclared property replaces the inherited one in place.
    bool replaced = false;
    for (auto& existing : out) {
      if (existing->name == prop.name) {
        existing = &prop;
        replaced = true;
      }
    }
    if (!replaced) out.push_back(&prop);
  }
  return out;
}

const ClassInfo::Property* ClassInfo::findProperty(std::string_view name) const {
  for (const ClassInfo* c = this; c; c = c->parent())
    for (const Property& prop : c->_properties)
      if (prop.name == name) return &prop;
  return nullptr;
}

const ClassInfo::Method* ClassInfo::findMethod(std::string_view name) const {
  for (const ClassInfo* c = this; c; c = c->parent())
    for (const auto& [n, m] : c->_methods)
      if (n == name) return &m;
  return nullptr;
}

bool ClassInfo::isA(const ClassInfo& other) const {
  for (const ClassInfo* c = this; c; c = c->parent())
    if (c == &other) return true;
  return false;
}

std::string ClassInfo::toString() const { return "[class " + _name + "]"; }

Value ClassInfo::asValue() const {
  // An aliasing pointer with no owner: values never own a class. Objects are reached through
  // non-const pointers, and a class has nothing a caller could change.
  return Value(std::shared_ptr<ClassInfo>(std::shared_ptr<void>(), const_cast<ClassInfo*>(this)));
}

}  // namespace zz
