// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run-time description of a class: its name, parent, public properties with their declared
// types, public constants, static declarations, creation, and methods callable by name. The XML
// reader and the deferred values of the task engine work on classes only through this.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/Object.hpp"
#include "core/Record.hpp"

namespace zz {

class ClassRegistry;

class ClassInfo final : public Object {
 public:
  // The built-in types a property can be declared with; Described covers every registered class.
  enum class Builtin { None, Text, Number, Int, UInt, Boolean, List, Object, Function, Class };

  using Getter = std::function<Value(const Object&)>;
  // Returns the reason when the value does not suit the property, nothing on success.
  using Setter = std::function<std::optional<std::string>(Object&, const Value&)>;
  using Method = std::function<Value(Object&, std::span<const Value>)>;
  using Factory = ObjectPtr (*)();  // a plain function: every class is made the same way

  // How a property's declared type is known: a built-in, a registered C++ type resolved on first
  // use (so classes may refer to each other in any order), or no type at all.
  struct TypeRef {
    Builtin builtin = Builtin::None;
    std::optional<std::type_index> described;
    bool untyped() const { return builtin == Builtin::None && !described; }
  };

  struct Property {
    std::string name;
    TypeRef typeRef;
    bool accessor = false;  // a get/set property rather than a plain field
    Getter get;
    Setter set;
    // The declared type's class; null when untyped or when the type cannot be resolved.
    const ClassInfo* type() const;
    const ClassRegistry* registry = nullptr;  // set when the class is registered
  };

  ClassInfo(std::string qualifiedName, Builtin builtin = Builtin::None);

  const std::string& name() const { return _name; }
  const std::string& qualifiedName() const { return _qualifiedName; }
  Builtin builtin() const { return _builtin; }
  bool isBuiltin() const { return _builtin != Builtin::None; }
  const ClassInfo* parent() const;

  // This class's own properties, fields first, in the order they were declared.
  const std::vector<Property>& ownProperties() const { return _properties; }
  // Every public property, inherited ones first.
  std::vector<const Property*> allProperties() const;
  // The property of that name, here or in an ancestor; null when there is none.
  const Property* findProperty(std::string_view name) const;

  const std::vector<std::string>& constants() const { return _constants; }
  // Static declarations belong to the class that declares them and are never inherited.
  const Record& statics() const { return _statics; }
  bool hasStatic(std::string_view name) const { return _statics.has(name); }
  Value getStatic(std::string_view name) const { return _statics.get(name); }

  // A new instance made with no arguments; null when the class cannot be created.
  ObjectPtr create() const { return _factory ? _factory() : nullptr; }
  bool creatable() const { return static_cast<bool>(_factory); }

  // The method of that name, here or in an ancestor; null when there is none.
  const Method* findMethod(std::string_view name) const;

  // True for this class and every class derived from it.
  bool isA(const ClassInfo& other) const;

  // "[class Name]"
  std::string toString() const override;

  // This class as a value (of the built-in class Class), as item definitions and scripts name
  // classes. The registry keeps its descriptions for as long as it lives, so the value refers
  // to the class without owning it; objectAs<ClassInfo>() gives the class back.
  Value asValue() const;

 private:
  friend class ClassRegistry;
  template <class T>
  friend class ClassBuilder;

  std::string _qualifiedName;
  std::string _name;
  Builtin _builtin;
  std::optional<std::type_index> _parentType;
  const ClassRegistry* _registry = nullptr;
  mutable const ClassInfo* _parent = nullptr;  // resolved on first use: parents may register later
  std::vector<Property> _properties;
  std::vector<std::string> _constants;
  Record _statics;
  Factory _factory = nullptr;
  std::vector<std::pair<std::string, Method>> _methods;
};

}  // namespace zz
