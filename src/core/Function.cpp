#include "core/Function.hpp"

namespace zz {

Function::Function(Body body, std::string name) : _body(std::move(body)), _name(std::move(name)) {}

FunctionPtr Function::make(Body body, std::string name) {
  return std::make_shared<const Function>(std::move(body), std::move(name));
}

FunctionPtr Function::action(std::function<void(Args)> body, std::string name) {
  return make([body = std::move(body)](Args args) -> Value {
    body(args);
    return {};
  }, std::move(name));
}

std::string Function::toString() const { return "function Function() {}"; }

}  // namespace zz
