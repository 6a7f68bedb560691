// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A function reference of the XML reader: a function, or the name of a method, with extra
// arguments. Converters, pre- and post-processors and validators of item definitions are
// references. Internal to the reader.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Function.hpp"
#include "core/Object.hpp"
#include "core/Value.hpp"

namespace zz {

class XMLishFunction {
 public:
  // References applied one after the other; null stands for none, and is shared between a
  // parent class's items and their copies.
  using Chain = std::shared_ptr<const std::vector<XMLishFunction>>;

  XMLishFunction(FunctionPtr function, List args = {});
  XMLishFunction(std::string method, List args = {});

  // A function with no extra arguments, or a record with a non-empty func (a function or a
  // method name) and its params; nothing for anything else.
  static std::optional<XMLishFunction> create(const Value& x);
  // One entry or a list of entries: functions, method names, records whose func is a function
  // or method name (with their params), records whose func is itself a list of entries
  // (flattened; those params are not used). Throws a critical XMLishError "Invalid
  // function/method specified" for a record with any other func; other entries are skipped.
  // Null when nothing is left.
  static Chain createArray(const Value& x);

  // Every reference in order, each applied to the previous result.
  static Value chain(const Chain& refs, Value value);
  // True when every reference gives a true-like result for value; true for none.
  static bool validate(const Chain& refs, const Value& value);

  // Calls the function with the value and the extra arguments. A method is looked up on target
  // when one is given, else on the value itself, which then gets only the extra arguments.
  // Throws zz::Error when the receiver has no such method.
  Value call(const Value& value, Object* target = nullptr) const;

 private:
  // The function or method applied to the arguments all, value and target as for call.
  Value invoke(const Value& value, Object* target, Function::Args all) const;

  FunctionPtr _function;
  std::string _method;
  List _args;
};

}  // namespace zz
