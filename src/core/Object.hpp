// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The base of every class that a Value can refer to. Its class description comes from the class
// registry, which also gives access to its named public properties by name.

#include <memory>
#include <string>
#include <string_view>

#include "core/Value.hpp"

namespace zz {

class ClassInfo;

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  // The registered description of this object's dynamic class; the generic object class when
  // the class was never registered.
  virtual const ClassInfo& classInfo() const;

  // "[object Name]" unless a class says otherwise.
  virtual std::string toString() const;

  // The named public property through the class description; unset when there is none.
  Value getProperty(std::string_view name) const;
  // Sets a named public property. False, with the reason in why (when given), when the class
  // has no such property or the value does not suit the property's type.
  bool setProperty(std::string_view name, const Value& value, std::string* why = nullptr);
  bool hasProperty(std::string_view name) const;
};

}  // namespace zz
