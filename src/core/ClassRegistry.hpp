// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one registry of class descriptions, by qualified name and by C++ type. Classes are
// registered explicitly (see ClassBuilder) in one place per module, never by static
// self-registration.

#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/ClassInfo.hpp"

namespace zz {

class ClassRegistry {
 public:
  // The process-wide registry, with the built-in classes already in it.
  static ClassRegistry& global();

  ClassRegistry();

  // The class registered under a qualified name ("sound.pzSoundConfig"); null when unknown.
  const ClassInfo* byName(std::string_view qualifiedName) const;
  // The class registered for a C++ type; null when it was never registered.
  const ClassInfo* byType(std::type_index type) const;
  template <class T>
  const ClassInfo* of() const {
    return byType(typeid(T));
  }

  // The built-in classes: String, Number, int, uint, Boolean, Array, Object, Function, Class.
  const ClassInfo& builtin(ClassInfo::Builtin b) const;

  // The class of any value: the built-in class of a primitive, list, record or callable, the
  // registered class of an object; null for none and unset, which are of no class.
  const ClassInfo* classOf(const Value& v) const;

  // Adds a description. Registering a second class under a name already taken is a programming
  // error and throws std::logic_error. The registry owns the description.
  const ClassInfo& add(std::unique_ptr<ClassInfo> info, std::optional<std::type_index> type);

 private:
  std::vector<std::unique_ptr<ClassInfo>> _classes;
  std::unordered_map<std::string, const ClassInfo*> _byName;
  std::unordered_map<std::type_index, const ClassInfo*> _byType;
  std::vector<const ClassInfo*> _builtins;
};

}  // namespace zz
