// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The builder's own operations behind its operators (EQ ... DEC): each takes its operands,
// already evaluated against the token, as its call arguments. Loose equality, ordering and
// addition convert between kinds as the rules below say, the same rules as Value's own
// truth, text form and numeric reading.

#include "core/Function.hpp"
#include "core/Value.hpp"

namespace zz::ScriptOperators {

enum class Op {
  EQ,
  EQ_OBJ,
  NEQ,
  NEQ_OBJ,
  LT,
  GT,
  LT_EQ,
  GT_EQ,
  AND,
  OR,
  NOT,
  ADD,
  SUB,
  MULT,
  DIV,
  MOD,
  INC,
  DEC
};

// The one shared function of an operation.
const FunctionPtr& function(Op op);

// Strict equality: same kind and value; lists, records, callables and objects by identity;
// NaN equals nothing.
bool strictEquals(const Value& a, const Value& b);
// Loose equality: strict for one kind; none and unset equal each other; a number and a text
// compare as numbers; a boolean compares as 1 or 0; an object against a number or text by its
// text form.
bool looseEquals(const Value& a, const Value& b);
// a < b: two texts by code units, anything else as numbers (false when NaN is involved).
bool lessThan(const Value& a, const Value& b);
// a + b: joins the text forms when either side is a text or an object, else adds numbers.
Value add(const Value& a, const Value& b);

}  // namespace zz::ScriptOperators
