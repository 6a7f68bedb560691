// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A callable value. Functions are compared by identity: two Values refer to the same function
// only when they share the same Function object.

#include <functional>
#include <initializer_list>
#include <span>
#include <string>

#include "core/Value.hpp"

namespace zz {

class Function {
 public:
  using Args = std::span<const Value>;
  using Body = std::function<Value(Args)>;
  using Action = std::function<void(Args)>;

  explicit Function(Body body, std::string name = {});
  explicit Function(Action action, std::string name = {});

  // Makes a shared function value.
  static FunctionPtr make(Body body, std::string name = {});
  // Adapts a function that returns nothing: the call gives unset.
  static FunctionPtr action(Action body, std::string name = {});

  // Calls the function with any number of arguments; missing ones read as unset.
  Value operator()(Args args) const {
    if (_action) {
      _action(args);
      return {};
    }
    return _body(args);
  }
  Value call(std::initializer_list<Value> args) const {
    return (*this)(Args(args.begin(), args.size()));
  }

  const std::string& name() const { return _name; }
  std::string toString() const;

 private:
  // One of the two is set; an action is called directly rather than through an adapter,
  // since script steps call actions all the time.
  Body _body;
  Action _action;
  std::string _name;
};

// The argument at index i, or unset when the caller passed fewer.
inline const Value& argAt(Function::Args args, std::size_t i) {
  static const Value unset;
  return i < args.size() ? args[i] : unset;
}

}  // namespace zz
