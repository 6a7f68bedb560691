// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Conversions between Values and the C++ types that described classes declare their properties
// with. Each C++ type maps to one declared type; setting a property converts the value by the
// rules of that type, and refuses values that do not suit it.

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "core/ClassInfo.hpp"
#include "core/Function.hpp"
#include "core/Record.hpp"
#include "core/Value.hpp"

namespace zz {

// Integer conversions of the scripting language: truncation towards zero, modulo 2^32; NaN and
// the infinities give 0.
std::int32_t toInt32(double n);
std::uint32_t toUint32(double n);

template <class T>
struct ValueCast;  // specialised for every supported property type

template <class T>
concept PropertyType = requires(const Value& v, const T& t) {
  { ValueCast<T>::typeRef() } -> std::same_as<ClassInfo::TypeRef>;
  { ValueCast<T>::from(v) } -> std::same_as<Conversion<T>>;
  { ValueCast<T>::to(t) } -> std::same_as<Value>;
};

namespace detail {
// Primitive targets take primitive sources; lists, records, callables and objects are refused.
inline bool isPrimitive(const Value& v) {
  return v.isNull() || v.isBool() || v.isNumber() || v.isText();
}
template <class T>
Conversion<T> refuse(const Value& v, std::string_view expected) {
  return {std::nullopt,
          "expected " + std::string(expected) + ", got " + std::string(Value::kindName(v.kind()))};
}
}  // namespace detail

template <>
struct ValueCast<std::string> {
  static ClassInfo::TypeRef typeRef() { return {ClassInfo::Builtin::Text, {}}; }
  static Conversion<std::string> from(const Value& v) {
    if (!detail::isPrimitive(v)) return detail::refuse<std::string>(v, "text");
    return {v.isNull() ? std::string() : v.toString(), {}};
  }
  static Value to(const std::string& s) { return s; }
};

template <>
struct ValueCast<double> {
  static ClassInfo::TypeRef typeRef() { return {ClassInfo::Builtin::Number, {}}; }
  static Conversion<double> from(const Value& v) {
    if (!detail::isPrimitive(v)) return detail::refuse<double>(v, "a number");
    return {v.isUnset() ? 0.0 : v.toNumber(), {}};
  }
  static Value to(double d) { return d; }
};

template <>
struct ValueCast<std::int32_t> {
  static ClassInfo::TypeRef typeRef() { return {ClassInfo::Builtin::Int, {}}; }
  static Conversion<std::int32_t> from(const Value& v) {
    if (!detail::isPrimitive(v)) return detail::refuse<std::int32_t>(v, "an integer");
    return {toInt32(v.toNumber()), {}};
  }
  static Value to(std::int32_t i) { return i; }
};

template <>
struct ValueCast<std::uint32_t> {
  static ClassInfo::TypeRef typeRef() { return {ClassInfo::Builtin::UInt, {}}; }
  static Conversion<std::uint32_t> from(const Value& v) {
    if (!detail::isPrimitive(v)) return detail::refuse<std::uint32_t>(v, "an unsigned integer");
    return {toUint32(v.toNumber()), {}};
  }
  static Value to(std::uint32_t u) { return u; }
};

template <>
struct ValueCast<bool> {
  static ClassInfo::TypeRef typeRef() { return {ClassInfo::Builtin::Boolean, {}}; }
  static Conversion<bool> from(const Value& v) {
    if (!detail::isPrimitive(v)) return detail::refuse<bool>(v, "a Boolean");
    return {v.truthy(), {}};
  }
  static Value to(bool b) { return b; }
};

template <>
struct ValueCast<ListPtr> {
  static ClassInfo::TypeRef typeRef() { return {ClassInfo::Builtin::List, {}}; }
  static Conversion<ListPtr> from(const Value& v) {
    if (v.isNull()) return {ListPtr(), {}};
    if (!v.isList()) return detail::refuse<ListPtr>(v, "a list");
    return {v.asList(), {}};
  }
  static Value to(const ListPtr& l) { return l ? Value(l) : Value::none(); }
};

// A record-typed property is of the generic object type.
template <>
struct ValueCast<RecordPtr> {
  static ClassInfo::TypeRef typeRef() { return {ClassInfo::Builtin::Object, {}}; }
  static Conversion<RecordPtr> from(const Value& v) {
    if (v.isNull()) return {RecordPtr(), {}};
    if (!v.isRecord()) return detail::refuse<RecordPtr>(v, "a record");
    return {v.asRecord(), {}};
  }
  static Value to(const RecordPtr& r) { return r ? Value(r) : Value::none(); }
};

template <>
struct ValueCast<FunctionPtr> {
  static ClassInfo::TypeRef typeRef() { return {ClassInfo::Builtin::Function, {}}; }
  static Conversion<FunctionPtr> from(const Value& v) {
    if (v.isNull()) return {FunctionPtr(), {}};
    if (!v.isCallable()) return detail::refuse<FunctionPtr>(v, "a function");
    return {v.asCallable(), {}};
  }
  static Value to(const FunctionPtr& f) { return f ? Value(f) : Value::none(); }
};

// An untyped property holds any value as it is.
template <>
struct ValueCast<Value> {
  static ClassInfo::TypeRef typeRef() { return {}; }
  static Conversion<Value> from(const Value& v) { return {v, {}}; }
  static Value to(const Value& v) { return v; }
};

// A property of a described class holds an object of that class (or a derived one), or none.
// The generic ObjectPtr is the generic object type.
template <class T>
requires std::is_base_of_v<Object, T>
struct ValueCast<std::shared_ptr<T>> {
  static ClassInfo::TypeRef typeRef() {
    if constexpr (std::is_same_v<T, Object>) {
      return {ClassInfo::Builtin::Object, {}};
    } else {
      return {ClassInfo::Builtin::None, std::type_index(typeid(T))};
    }
  }
  static Conversion<std::shared_ptr<T>> from(const Value& v) {
    if (v.isNull()) return {std::shared_ptr<T>(), {}};
    if (auto o = v.objectAs<T>()) return {o, {}};
    return detail::refuse<std::shared_ptr<T>>(v, "an object of the property's class");
  }
  static Value to(const std::shared_ptr<T>& o) { return o ? Value(o) : Value::none(); }
};

}  // namespace zz
