// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An argument of a script statement: any value, or a C++ callable made into a callable value,
// so that flow scripts can write CALL([this] { intro->show(); }) and IF([&] { return ok; }).
// A callable taking Function::Args receives the call's arguments; one taking nothing ignores
// them. A callable returning nothing gives unset.

#include <concepts>
#include <type_traits>
#include <utility>

#include "core/Function.hpp"
#include "core/Value.hpp"

namespace zz {

class ScriptValue {
 public:
  // Implicit by design; the constraints keep these from standing for the copy and the move.
  // NOLINTBEGIN(bugprone-forwarding-reference-overload)
  template <class T>
  requires std::constructible_from<Value, T> ScriptValue(T&& v) : _value(std::forward<T>(v)) {}

  template <class F>
  requires(!std::constructible_from<Value, F> &&
           (std::invocable<F&, Function::Args> || std::invocable<F&>)) ScriptValue(F&& f)
      : _value(wrap(std::forward<F>(f))) {}
  // NOLINTEND(bugprone-forwarding-reference-overload)

  const Value& value() const& { return _value; }
  Value value() && { return std::move(_value); }

 private:
  template <class F>
  static FunctionPtr wrap(F&& f) {
    return Function::make([f = std::forward<F>(f)](Function::Args args) mutable -> Value {
      auto call = [&]() -> decltype(auto) {
        if constexpr (std::invocable<F&, Function::Args>) {
          return f(args);
        } else {
          return f();
        }
      };
      if constexpr (std::is_void_v<decltype(call())>) {
        call();
        return {};
      } else {
        return Value(call());
      }
    });
  }

  Value _value;
};

}  // namespace zz
