// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The script builder: a flow written as statements, one call per line, that builds a tree of
// task records once; END_SCRIPT turns it into a task tree, and the script object is itself a
// task that runs that tree. A flow reads best written in a member function of a script class,
// where statements and operators need no qualification:
//
//   IF(NEQ(var("menuOption"), "_retry"));
//     CALL([this] { intro->show(); });
//     WAIT_FOR_EVENT(intro, "MENU_SELECTION");
//   END_IF();
//   RUN(gameScript);
//   END_SCRIPT();
//
// `var(name, steps...)` names a script variable (a fresh TokenField each time). The operators
// (EQ ... DEC) build deferred values that are evaluated, operands first, each time a task
// reads them. Malformed scripts are refused at the faulty statement:
// one "!!! SCRIPT ERROR (name, line n): ..." line goes to the debug log and a TaskScriptError
// is raised; a script whose building failed is unusable.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Record.hpp"
#include "lib/task/ScriptOperators.hpp"
#include "lib/task/ScriptValue.hpp"
#include "lib/task/Task.hpp"
#include "lib/task/data/TaskData.hpp"
#include "lib/task/data/VarsAccessor.hpp"

namespace zz {

class TaskScriptFlow : public Task {
 public:
  explicit TaskScriptFlow(std::string name = {});
  ~TaskScriptFlow() override;

  const std::string& name() const { return _name; }
  // Statements counted so far, as error lines report them.
  unsigned commandCount() const { return _commandCount; }

  // ---- Deferred values and operators ----

  // The statements below take their values by value and move them on; the check misreads the
  // moves inside these templates as reads.
  // NOLINTBEGIN(performance-unnecessary-value-param)

  // The script variable `name`, further steps going into it: var("a", "b", 2) is the element
  // 2 of the field "b" of the variable "a".
  template <class... Steps>
  static Value var(std::string name, Steps&&... steps) {
    return VarsAccessor::ACCESSOR()(std::move(name), std::forward<Steps>(steps)...);
  }
  // The field of host at the path of keys.
  template <class... Keys>
  static Value FIELD(Value host, Keys&&... keys) {
    return TaskData::OBJ_FIELD(std::move(host), std::forward<Keys>(keys)...);
  }
  // The result of calling func with args (a list, or a single argument).
  static Value RESULT(ScriptValue func, Value args = Value::none()) {
    return TaskData::FUNC_RESULT(std::move(func).value(), std::move(args));
  }
  // The text with its placeholders ${1}, ${2}, ... filled from the arguments.
  template <class... Args>
  static Value EXP(Value text, Args&&... args) {
    return TaskData::EXP(std::move(text), Value::list({Value(std::forward<Args>(args))...}));
  }

  static Value EQ(Value a, Value b) { return binary(Op::EQ, std::move(a), std::move(b)); }
  static Value NEQ(Value a, Value b) { return binary(Op::NEQ, std::move(a), std::move(b)); }
  static Value EQ_OBJ(Value a, Value b) { return binary(Op::EQ_OBJ, std::move(a), std::move(b)); }
  static Value NEQ_OBJ(Value a, Value b) { return binary(Op::NEQ_OBJ, std::move(a), std::move(b)); }
  static Value LT(Value a, Value b) { return binary(Op::LT, std::move(a), std::move(b)); }
  static Value GT(Value a, Value b) { return binary(Op::GT, std::move(a), std::move(b)); }
  static Value LT_EQ(Value a, Value b) { return binary(Op::LT_EQ, std::move(a), std::move(b)); }
  static Value GT_EQ(Value a, Value b) { return binary(Op::GT_EQ, std::move(a), std::move(b)); }
  // True when every operand is true-like (true for none); every operand is evaluated.
  template <class... Args>
  static Value AND(Args&&... args) {
    return operation(Op::AND, Value::list({Value(std::forward<Args>(args))...}));
  }
  // True when some operand is true-like (false for none); every operand is evaluated.
  template <class... Args>
  static Value OR(Args&&... args) {
    return operation(Op::OR, Value::list({Value(std::forward<Args>(args))...}));
  }
  static Value NOT(Value a) { return operation(Op::NOT, Value::list({std::move(a)})); }
  static Value ADD(Value a, Value b) { return binary(Op::ADD, std::move(a), std::move(b)); }
  static Value SUB(Value a, Value b) { return binary(Op::SUB, std::move(a), std::move(b)); }
  static Value MULT(Value a, Value b) { return binary(Op::MULT, std::move(a), std::move(b)); }
  static Value DIV(Value a, Value b) { return binary(Op::DIV, std::move(a), std::move(b)); }
  static Value MOD(Value a, Value b) { return binary(Op::MOD, std::move(a), std::move(b)); }
  static Value INC(Value a) { return operation(Op::INC, Value::list({std::move(a)})); }
  static Value DEC(Value a) { return operation(Op::DEC, Value::list({std::move(a)})); }

  // ---- Plain statements ----

  // Runs another task (another script, typically) and waits for its end.
  void RUN(Value task);
  // Writes value to target, a writable deferred value such as var("stopGame").
  void SET(Value target, Value value);
  // Calls func with the arguments (evaluated when the statement runs).
  template <class... Args>
  void CALL(ScriptValue func, Args&&... args) {
    APPLY(std::move(func), Value::list({Value(std::forward<Args>(args))...}));
  }
  void APPLY(ScriptValue func, Value args);
  // PARALLEL, WAIT_FOR_EVENT(source, event), CALL(func, args...), END_PARALLEL: the wait is in
  // place before the call, so an event sent by the call itself is caught.
  template <class... Args>
  void CALL_AND_WAIT(Value source, Value event, ScriptValue func, Args&&... args) {
    APPLY_AND_WAIT(std::move(source), std::move(event), std::move(func),
                   Value::list({Value(std::forward<Args>(args))...}));
  }
  void APPLY_AND_WAIT(Value source, Value event, ScriptValue func, Value args);
  // Waits for a time in seconds.
  void WAIT(Value seconds);
  // Waits for the event from the source; further (source, event) pairs may follow, an odd
  // last one is ignored.
  template <class... More>
  void WAIT_FOR_EVENT(Value source, Value event, More&&... more) {
    waitForEvents(std::move(source), std::move(event), {Value(std::forward<More>(more))...});
  }

  // ---- Blocks ----

  void BLOCK();
  void END_BLOCK();
  void PARALLEL();
  void END_PARALLEL();
  void IF(ScriptValue cond);
  void IF_NOT(ScriptValue cond);
  void ELSE();
  void END_IF();
  void SWITCH(ScriptValue by, Value args = Value::none());
  // A case named by the text of name (CASE(0) is the case "0").
  void CASE(const Value& name);
  void DEFAULT();
  void END_CASE();
  void END_DEFAULT();
  void END_SWITCH();
  void LOOP(Value times, Value counter = Value::none());
  template <class... Args>
  void LOOP_WHILE(ScriptValue cond, Value counter = Value::none(), Args&&... args) {
    conditionLoop(BlockKind::LoopWhile, "continueCondition", std::move(cond), std::move(counter),
                  Value::list({Value(std::forward<Args>(args))...}));
  }
  template <class... Args>
  void LOOP_UNTIL(ScriptValue cond, Value counter = Value::none(), Args&&... args) {
    conditionLoop(BlockKind::LoopUntil, "endCondition", std::move(cond), std::move(counter),
                  Value::list({Value(std::forward<Args>(args))...}));
  }
  void TIMED_LOOP(Value seconds, Value counter = Value::none());
  // Loops until the event arrives; further (source, event) pairs may follow, and an odd last
  // argument is the end behaviour ("break" stops the running round at once).
  template <class... More>
  void LOOP_UNTIL_EVENT(Value source, Value event, Value counter = Value::none(), More&&... more) {
    eventLoop(std::move(source), std::move(event), std::move(counter),
              {Value(std::forward<More>(more))...});
  }
  // NOLINTEND(performance-unnecessary-value-param)
  // The caller's loop record itself, with its "type" and "task" set by the builder.
  void ADVANCED_LOOP(RecordPtr record);
  void END_LOOP();

  // Builds the task tree; no statement is accepted afterwards.
  void END_SCRIPT();

 protected:
  // Appends a record to the innermost open block; extra's fields are copied over it first.
  void addTaskConfig(RecordPtr record, const Value& extra = Value::none());

  // Runs the tree on the token: a running tree starts again from its first statement.
  void run() override;
  bool entersStarted() const override { return false; }
  // A script cancels its tree whatever its own phase.
  bool cancellable() const override { return true; }
  void onCancel() override;
  void onCleanup() override;

 private:
  using Op = ScriptOperators::Op;
  static Value operation(Op op, Value operands);
  static Value binary(Op op, Value a, Value b) {
    return operation(op, Value::list({std::move(a), std::move(b)}));
  }

  // The kinds of block the statements open; a case is a kind of its own, in place of the switch
  // it is in until it ends.
  enum class BlockKind {
    Block,
    Parallel,
    If,
    IfNot,
    Else,
    Switch,
    Case,
    Loop,
    LoopWhile,
    LoopUntil,
    TimedLoop,
    LoopUntilEvent,
    AdvancedLoop,
  };
  // The statement that opens the kind, as error lines name a block.
  static std::string statementOf(BlockKind kind);

  struct Block {
    BlockKind kind;
    unsigned line;
    RecordPtr config;
  };

  [[noreturn]] void error(const std::string& longText, const std::string& shortText) const;
  void ensureOpen() const;
  // Opens a block of that kind with its record; list is its statement list, null inside a
  // SWITCH before a CASE.
  void openBlock(BlockKind kind, RecordPtr record, ListPtr list);
  Block closeBlock(std::initializer_list<BlockKind> kinds);
  void conditionLoop(BlockKind kind, std::string_view key, ScriptValue cond, Value counter,
                     Value args);
  void eventLoop(Value source, Value event, Value counter, const std::vector<Value>& more);
  void waitForEvents(Value source, Value event, const std::vector<Value>& more);
  void onRootEnd(const Event& event);

  std::string _name;
  TaskPtr _task;
  unsigned _commandCount = 0;
  bool _closed = false;
  RecordPtr _scriptConfig;
  std::vector<ListPtr> _contextStack;  // null: inside a SWITCH, where only CASE may come
  std::vector<Block> _blockStack;
};

}  // namespace zz
