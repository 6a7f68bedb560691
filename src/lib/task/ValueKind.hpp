// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kinds of value a task can ask its configuration for (see Task::getConfig). The test is
// exact: a text "2" is not a number and a number 1 is not a boolean.

#include <memory>

#include "core/ClassInfo.hpp"
#include "core/Value.hpp"

namespace zz {

class ValueKind {
 public:
  static ValueKind boolean() { return ValueKind(&Value::isBool); }
  static ValueKind number() { return ValueKind(&Value::isNumber); }
  static ValueKind text() { return ValueKind(&Value::isText); }
  static ValueKind list() { return ValueKind(&Value::isList); }
  static ValueKind callable() { return ValueKind(&Value::isCallable); }

  // An object of the C++ class T or of a class derived from it.
  template <class T>
  static ValueKind instanceOf() {
    return ValueKind([](const Value& v) { return v.objectAs<T>() != nullptr; });
  }
  // A value whose registered class is cls or derives from it.
  static ValueKind instanceOf(const ClassInfo& cls) { return ValueKind(&cls); }

  bool matches(const Value& v) const;

 private:
  using Member = bool (Value::*)() const;
  using Test = bool (*)(const Value&);
  explicit ValueKind(Member m) : _member(m) {}
  explicit ValueKind(Test t) : _test(t) {}
  explicit ValueKind(const ClassInfo* c) : _class(c) {}

  Member _member = nullptr;
  Test _test = nullptr;
  const ClassInfo* _class = nullptr;
};

}  // namespace zz
