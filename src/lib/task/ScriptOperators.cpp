// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/ScriptOperators.hpp"

#include <array>
#include <cmath>

namespace zz::ScriptOperators {

namespace {

bool isObjectLike(const Value& v) {
  return v.isList() || v.isRecord() || v.isCallable() || v.isObject();
}

double num(const Value& v) { return v.toNumber(); }

// AND and OR: the first operand whose truth equals stop decides; none does: the opposite.
bool boolOp(bool stop, Function::Args values) {
  for (const Value& v : values)
    if (v.truthy() == stop) return stop;
  // Also reached with no operands: AND then gives true and OR gives false. The result is a
  // boolean, not the deciding operand.
  return !stop;
}

Value apply(Op op, Function::Args args) {
  const Value& a = argAt(args, 0);
  const Value& b = argAt(args, 1);
  switch (op) {
    case Op::EQ:
      return looseEquals(a, b);
    case Op::EQ_OBJ:
      return strictEquals(a, b);
    case Op::NEQ:
      return !looseEquals(a, b);
    case Op::NEQ_OBJ:
      return !strictEquals(a, b);
    case Op::LT:
      return lessThan(a, b);
    case Op::GT:
      return lessThan(b, a);
    // a <= b is b < a being false, except that NaN makes every comparison false.
    case Op::LT_EQ:
      return (a.isText() && b.isText()) ? !lessThan(b, a) : num(a) <= num(b);
    case Op::GT_EQ:
      return (a.isText() && b.isText()) ? !lessThan(a, b) : num(a) >= num(b);
    case Op::AND:
      return boolOp(false, args);
    case Op::OR:
      return boolOp(true, args);
    case Op::NOT:
      return !a.truthy();
    case Op::ADD:
      return add(a, b);
    case Op::SUB:
      return num(a) - num(b);
    case Op::MULT:
      return num(a) * num(b);
    case Op::DIV:
      return num(a) / num(b);
    case Op::MOD:
      return std::fmod(num(a), num(b));
    case Op::INC:
      // Goes through add, so the text "5" is joined into "51", whereas DEC reads it as a number
      // and gives 4.
      return add(a, 1);
    case Op::DEC:
      return num(a) - 1;
  }
  return {};
}

}  // namespace

const FunctionPtr& function(Op op) {
  static const auto FUNCTIONS = [] {
    // Sized from DEC, so DEC has to stay the last enumerator: one placed after it would index past
    // the end.
    std::array<FunctionPtr, static_cast<std::size_t>(Op::DEC) + 1> all;
    for (std::size_t i = 0; i < all.size(); ++i) {
      const auto o = static_cast<Op>(i);
      all[i] = Function::make([o](Function::Args args) { return apply(o, args); });
    }
    return all;
  }();
  return FUNCTIONS[static_cast<std::size_t>(op)];
}

bool strictEquals(const Value& a, const Value& b) { return a.identical(b); }

bool looseEquals(const Value& a, const Value& b) {
  if (a.kind() == b.kind()) return a.identical(b);
  if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
  // The boolean becomes a number and the comparison starts over: true against "1" turns into 1
  // against "1", which the numeric test below accepts.
  if (a.isBool()) return looseEquals(num(a), b);
  if (b.isBool()) return looseEquals(a, num(b));
  const bool aPrimitive = a.isNumber() || a.isText();
  const bool bPrimitive = b.isNumber() || b.isText();
  if (aPrimitive && bPrimitive) return num(a) == num(b);
  if (isObjectLike(a) && bPrimitive) return looseEquals(a.toString(), b);
  if (aPrimitive && isObjectLike(b)) return looseEquals(a, b.toString());
  return false;
}

bool lessThan(const Value& a, const Value& b) {
  // Two texts compare by their characters, so "10" is less than "9"; the number 10 against "9" is
  // not.
  if (a.isText() && b.isText()) return a.asText() < b.asText();
  return num(a) < num(b);
}

Value add(const Value& a, const Value& b) {
  if (a.isText() || b.isText() || isObjectLike(a) || isObjectLike(b))
    return a.toString() + b.toString();
  return num(a) + num(b);
}

}  // namespace zz::ScriptOperators
