// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Function.hpp"

namespace zz {

// Each constructor fills one of the two callables and leaves the other empty, which is how a call
// tells them apart; make and action choose the constructor by the exact type they pass on.
Function::Function(Body body, std::string name) : _body(std::move(body)), _name(std::move(name)) {}

Function::Function(Action action, std::string name)
    : _action(std::move(action)), _name(std::move(name)) {}

FunctionPtr Function::make(Body body, std::string name) {
  return std::make_shared<const Function>(std::move(body), std::move(name));
}

FunctionPtr Function::action(Action body, std::string name) {
  return std::make_shared<const Function>(std::move(body), std::move(name));
}

std::string Function::toString() const { return "function Function() {}"; }

}  // namespace zz
