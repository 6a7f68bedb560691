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

  explicit Function(Body body, std::string name = {});

  // Makes a shared function value.
  static FunctionPtr make(Body body, std::string name = {});
  // Adapts a function that returns nothing: the call gives unset.
  static FunctionPtr action(std::function<void(Args)> body, std::string name = {});

  // Calls the function with any number of arguments; missing ones read as unset.
  Value operator()(Args args) const { return _body(args); }
  Value call(std::initializer_list<Value> args) const {
    return _body(Args(args.begin(), args.size()));
  }

  const std::string& name() const { return _name; }
  std::string toString() const;

 private:
  Body _body;
  std::string _name;
};

// The argument at index i, or unset when the caller passed fewer.
inline const Value& argAt(Function::Args args, std::size_t i) {
  static const Value unset;
  return i < args.size() ? args[i] : unset;
}

}  // namespace zz
