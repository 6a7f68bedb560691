// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClassRegistry.hpp"

#include <stdexcept>

#include "core/Function.hpp"

namespace zz {

// Keeps class descriptions in one owning list, with maps by name and by C++ type and a table of
// built-ins pointing into it. The constructor and later registrations both go through add, which
// fills the list and the maps; the lookups only read them. classOf picks a built-in by the value's
// kind, or asks the object itself.
ClassRegistry& ClassRegistry::global() {
  static ClassRegistry registry;
  return registry;
}

ClassRegistry::ClassRegistry() {
  using B = ClassInfo::Builtin;
  // In the order of the Builtin enumeration, after None.
  const std::pair<B, const char*> builtins[] = {
      {B::Text, "String"},   {B::Number, "Number"},     {B::Int, "int"},
      {B::UInt, "uint"},     {B::Boolean, "Boolean"},   {B::List, "Array"},
      {B::Object, "Object"}, {B::Function, "Function"}, {B::Class, "Class"},
  };
  // Nine names give ten slots: the slot of None stays null, so builtin must not be asked for None.
  _builtins.assign(std::size(builtins) + 1, nullptr);
  for (auto [b, name] : builtins) {
    auto info = std::make_unique<ClassInfo>(name, b);
    if (b == B::Object) {
      info->_factory = [] { return std::make_shared<Object>(); };
    }
    _builtins[static_cast<std::size_t>(b)] = &add(std::move(info), std::nullopt);
  }
  // The loop passes add no C++ type, so the two built-ins found by type are entered here.
  _byType.emplace(typeid(Object), _builtins[static_cast<std::size_t>(B::Object)]);
  _byType.emplace(typeid(ClassInfo), _builtins[static_cast<std::size_t>(B::Class)]);
}

const ClassInfo* ClassRegistry::byName(std::string_view qualifiedName) const {
  auto it = _byName.find(std::string(qualifiedName));
  return it == _byName.end() ? nullptr : it->second;
}

const ClassInfo* ClassRegistry::byType(std::type_index type) const {
  auto it = _byType.find(type);
  return it == _byType.end() ? nullptr : it->second;
}

const ClassInfo& ClassRegistry::builtin(ClassInfo::Builtin b) const {
  return *_builtins.at(static_cast<std::size_t>(b));
}

const ClassInfo* ClassRegistry::classOf(const Value& v) const {
  using K = Value::Kind;
  using B = ClassInfo::Builtin;
  switch (v.kind()) {
    case K::Unset:
    case K::None:
      return nullptr;
    case K::Boolean:
      return &builtin(B::Boolean);
    case K::Number:
      return &builtin(B::Number);
    case K::Text:
      return &builtin(B::Text);
    case K::List:
      return &builtin(B::List);
    case K::Record:
      return &builtin(B::Object);
    case K::Callable:
      return &builtin(B::Function);
    case K::Object:
      // A virtual call: Object's own version looks in the global registry, whichever registry
      // classOf was called on.
      return &v.asObject()->classInfo();
  }
  return nullptr;
}

const ClassInfo& ClassRegistry::add(std::unique_ptr<ClassInfo> info,
                                    std::optional<std::type_index> type) {
  // Both checks come before any change, so a duplicate name or type throws with the registry as it
  // was.
  if (_byName.count(info->qualifiedName()))
    throw std::logic_error("class registered twice: " + info->qualifiedName());
  if (type && _byType.count(*type))
    throw std::logic_error("C++ type registered twice: " + info->qualifiedName());
  info->_registry = this;
  for (auto& p : info->_properties) p.registry = this;
  // Stays valid after the move and when _classes grows, since only the owning pointer moves.
  const ClassInfo* raw = info.get();
  _classes.push_back(std::move(info));
  _byName.emplace(raw->qualifiedName(), raw);
  if (type) _byType.emplace(*type, raw);
  return *raw;
}

}  // namespace zz
