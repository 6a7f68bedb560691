// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dynamic value that scripts, configuration records and the XML reader move around.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace zz {

class Value;
class Record;
class Function;
class Object;

using List = std::vector<Value>;
using ListPtr = std::shared_ptr<List>;
using RecordPtr = std::shared_ptr<Record>;
using FunctionPtr = std::shared_ptr<const Function>;
using ObjectPtr = std::shared_ptr<Object>;

// The result of a checked conversion: the value, or the reason it could not be made.
template <class T>
struct Conversion {
  std::optional<T> value;
  std::string why;
  explicit operator bool() const { return value.has_value(); }
};

// One value of the game's dynamic kinds. Lists, records, callables and objects are shared by
// reference, so copying a Value never copies what it refers to.
class Value {
 public:
  enum class Kind : std::uint8_t {
    Unset,
    None,
    Boolean,
    Number,
    Text,
    List,
    Record,
    Callable,
    Object
  };

  struct UnsetTag {
    bool operator==(const UnsetTag&) const = default;
  };
  struct NoneTag {
    bool operator==(const NoneTag&) const = default;
  };

  Value() = default;  // unset: what reading an absent field gives
  Value(NoneTag) : _v(NoneTag{}) {}
  Value(bool b) : _v(b) {}
  template <class N>
  requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>) Value(N n)
      : _v(static_cast<double>(n)) {}
  Value(std::string s) : _v(std::move(s)) {}
  Value(std::string_view s) : _v(std::string(s)) {}
  Value(const char* s) : _v(std::string(s)) {}
  Value(ListPtr l);
  Value(RecordPtr r);
  Value(FunctionPtr f);
  template <class T>
  requires std::is_base_of_v<Object, T> Value(std::shared_ptr<T> o)
      : Value(ObjectPtr(std::move(o)), 0) {}

  static Value none() { return Value(NoneTag{}); }
  static Value list(std::initializer_list<Value> items = {});
  static Value record(std::initializer_list<std::pair<std::string, Value>> fields = {});

  Kind kind() const { return static_cast<Kind>(_v.index()); }
  bool isUnset() const { return kind() == Kind::Unset; }
  bool isNone() const { return kind() == Kind::None; }
  bool isNull() const { return isUnset() || isNone(); }  // none or unset
  bool isBool() const { return kind() == Kind::Boolean; }
  bool isNumber() const { return kind() == Kind::Number; }
  bool isText() const { return kind() == Kind::Text; }
  bool isList() const { return kind() == Kind::List; }
  bool isRecord() const { return kind() == Kind::Record; }
  bool isCallable() const { return kind() == Kind::Callable; }
  bool isObject() const { return kind() == Kind::Object; }

  // False-like: false, 0, NaN, the empty text, none and unset. Everything else is true-like,
  // empty lists and records included.
  bool truthy() const;

  // The text form: whole numbers as integers, other numbers in the shortest decimal form that
  // reads back the same, booleans as true/false, none as "null", unset as "undefined",
  // lists as their elements' texts joined by commas, other values by their own text form.
  std::string toString() const;

  // The numeric reading of a value: booleans as 0/1, none as 0, unset as NaN, texts by their
  // decimal or hexadecimal reading (blank as 0, anything else NaN), other values NaN.
  double toNumber() const;

  // Unchecked accessors; calling one on the wrong kind is a programming error.
  bool asBool() const { return std::get<bool>(_v); }
  double asNumber() const { return std::get<double>(_v); }
  const std::string& asText() const { return std::get<std::string>(_v); }
  const ListPtr& asList() const { return std::get<ListPtr>(_v); }
  const RecordPtr& asRecord() const { return std::get<RecordPtr>(_v); }
  const FunctionPtr& asCallable() const { return std::get<FunctionPtr>(_v); }
  const ObjectPtr& asObject() const { return std::get<ObjectPtr>(_v); }

  // The object this value refers to when it is of class T (or derived), else null.
  template <class T>
  std::shared_ptr<T> objectAs() const {
    return isObject() ? std::dynamic_pointer_cast<T>(asObject()) : nullptr;
  }

  // Checked accessors that say why a value is not of the asked kind.
  Conversion<double> tryNumber() const;
  Conversion<std::string> tryText() const;
  Conversion<ListPtr> tryList() const;
  Conversion<RecordPtr> tryRecord() const;

  // Strict identity: same kind and the same primitive value, or the same shared target.
  // NaN is not identical to itself, as in the scripting language the game's rules come from.
  bool identical(const Value& other) const;

  // The name of the kind, for messages ("number", "text", ...).
  static std::string_view kindName(Kind k);

 private:
  Value(ObjectPtr o, int);
  std::variant<UnsetTag, NoneTag, bool, double, std::string, ListPtr, RecordPtr, FunctionPtr,
               ObjectPtr>
      _v;
};

// The text form of a number, as Value::toString gives it.
std::string numberToString(double n);

}  // namespace zz
