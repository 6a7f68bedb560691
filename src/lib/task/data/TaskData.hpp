// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A deferred value: it stands in a configuration record in place of a parameter that is only
// known when a task runs, and is evaluated against the token (the script variables) of the
// current run each time the task reads the parameter. Deferred values are immutable once made
// and may be shared by many records and evaluated against many tokens.
//
// They are made only through the create functions below (or a subclass's own create).

#include <string_view>

#include "core/Object.hpp"
#include "core/Record.hpp"
#include "core/Value.hpp"

namespace zz {

class TaskData : public Object {
 public:
  // The evaluation rule every task reads its parameters by: a deferred value is replaced by
  // its value once; then, when deep, lists and plain records are copied with each element
  // evaluated the same way, to any depth (a container met again inside itself is kept as it
  // is, not copied again). Objects of classes are passed by reference and never looked into.
  static Value getValueFrom(const Value& value, const RecordPtr& token, bool deep = true);

  // The value against that token; the base yields none.
  virtual Value getValue(const RecordPtr& token) const;

  // The whole token (the one shared WholeToken).
  static Value TOKEN();
  // The field of host at the path of keys (lists among the keys count as their elements).
  template <class... Keys>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): moved on, which the check misreads
  static Value OBJ_FIELD(Value host, Keys&&... keys) {
    return objectField(std::move(host), Value::list({Value(std::forward<Keys>(keys))...}));
  }
  // The variable of the token at the path of keys.
  template <class... Keys>
  static Value TOKEN_FIELD(Keys&&... keys) {
    return tokenField(Value::list({Value(std::forward<Keys>(keys))...}));
  }
  // The result of calling func with args (a list, a single argument, or none for no argument).
  static Value FUNC_RESULT(Value func, Value args = Value::none());
  // The text exp with its placeholders ${1}, ${2}, ... filled from args.
  static Value EXP(Value exp, const Value& args);

 protected:
  TaskData() = default;

  // The failed-access rule: with Task::strictAccessMode an Error "ERROR: Failed to access "
  // + what; otherwise none.
  static Value nonExistingValue(std::string_view what);

 private:
  static Value objectField(Value host, Value path);
  static Value tokenField(Value path);
};

}  // namespace zz
