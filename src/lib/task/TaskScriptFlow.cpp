// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/TaskScriptFlow.hpp"

#include <algorithm>

#include "lib/task/SwitchTask.hpp"
#include "lib/task/TaskFactory.hpp"
#include "lib/task/TaskScriptError.hpp"
#include "lib/utils/ASUtils.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

namespace {

// Builds nested task records as the statements are called, then turns the finished record into a
// task tree and runs it as one task. Two stacks follow the open blocks: _contextStack holds the
// list that takes the next statement, _blockStack the kind and record of the block. The first also
// holds the root list, so it is one longer while the script is being built. A block's list is
// shared with a record already placed in its parent, so filling the list fills the tree.
// END_SCRIPT has to come after the blocks are closed and before the task is started.
constexpr std::string_view MISSING_END = "Missing END_SCRIPT statement";
constexpr std::string_view END_OF_SCRIPT = "Unexpected End of Script";

// The record refers to the caller's list itself, so statements appended to that list later become
// part of this sequence.
RecordPtr sequenceRecord(const ListPtr& list) {
  return Record::make({{"type", "sequence"}, {"tasks", Value(list)}});
}

// The numbered (source, event) pairs after the first: keys "endSource0"/"endEvent0",
// "endSource2"/"endEvent2", ... by the position of the pair's first extra argument.
void addEndPairs(Record& record, const std::vector<Value>& more) {
  // An unpaired last value is passed over: with three values, i = 0 gives a pair and i = 2 fails,
  // as 3 < 3 is false. Adding to i, not subtracting from size(), avoids unsigned wrap-around for
  // an empty vector.
  for (std::size_t i = 0; i + 1 < more.size(); i += 2) {
    record.set("endSource" + std::to_string(i), more[i]);
    record.set("endEvent" + std::to_string(i), more[i + 1]);
  }
}

}  // namespace

TaskScriptFlow::TaskScriptFlow(std::string name)
    : Task("script"),
      _name(std::move(name)),
      _scriptConfig(sequenceRecord(std::make_shared<List>())) {
  // The root list is the bottom entry and has no matching block, so an empty _blockStack means
  // that every block is closed.
  _contextStack.push_back(_scriptConfig->get("tasks").asList());
  // The flow is kept in _scriptConfig; the script's own task record starts empty.
  init(Record::make());
}

TaskScriptFlow::~TaskScriptFlow() = default;

// Computes nothing yet: ADD(1, 2) becomes a deferred call of the ADD function with the list [1,
// 2].
Value TaskScriptFlow::operation(Op op, Value operands) {
  return TaskData::FUNC_RESULT(Value(ScriptOperators::function(op)), std::move(operands));
}

// ---- Errors and structure ----

std::string TaskScriptFlow::statementOf(BlockKind kind) {
  // There is no default label, so a compiler can warn when a new kind is given no name here.
  switch (kind) {
    case BlockKind::Block:
      return "BLOCK";
    case BlockKind::Parallel:
      return "PARALLEL";
    case BlockKind::If:
      return "IF";
    case BlockKind::IfNot:
      return "IF_NOT";
    case BlockKind::Else:
      return "ELSE";
    case BlockKind::Switch:
      return "SWITCH";
    case BlockKind::Case:
      return "CASE";
    case BlockKind::Loop:
      return "LOOP";
    case BlockKind::LoopWhile:
      return "LOOP_WHILE";
    case BlockKind::LoopUntil:
      return "LOOP_UNTIL";
    case BlockKind::TimedLoop:
      return "TIMED_LOOP";
    case BlockKind::LoopUntilEvent:
      return "LOOP_UNTIL_EVENT";
    case BlockKind::AdvancedLoop:
      return "ADVANCED_LOOP";
  }
  return "?";
}

void TaskScriptFlow::error(const std::string& longText, const std::string& shortText) const {
  std::string where = _name.empty() ? std::string() : _name + ", ";
  trace("!!! SCRIPT ERROR (" + where + "line " + std::to_string(_commandCount) + "): " + longText);
  throw TaskScriptError(shortText);
}

// Has to come before any use of the stacks, because END_SCRIPT empties them and back() on an empty
// vector is undefined.
void TaskScriptFlow::ensureOpen() const {
  if (_closed) error("Unexpected statement after END_SCRIPT", "Unexpected statement");
}

void TaskScriptFlow::addTaskConfig(RecordPtr record, const Value& extra) {
  ensureOpen();
  if (extra.truthy()) ASUtils::copyObject(extra, Value(record));
  // Counted before the check below, so its error line includes the refused statement. ELSE, CASE
  // and closeBlock check first and report the count before theirs.
  ++_commandCount;
  if (!_contextStack.back())
    error("Currently in a SWITCH block - CASE or DEFAULT are expected",
          "Unexpected statement where CASE or DEFAULT are expected");
  _contextStack.back()->push_back(Value(std::move(record)));
}

// The record is appended to the enclosing list before the new list is pushed; in the other order
// the block would be placed inside itself. The block entry shares that record, which lets ELSE and
// CASE add keys to it later.
void TaskScriptFlow::openBlock(BlockKind kind, RecordPtr record, ListPtr list) {
  ensureOpen();
  _blockStack.push_back({kind, _commandCount, record});
  addTaskConfig(std::move(record));
  _contextStack.push_back(std::move(list));
}

// Kinds lists the blocks this end statement may close. Nothing is popped until the innermost block
// has matched one of them.
TaskScriptFlow::Block TaskScriptFlow::closeBlock(std::initializer_list<BlockKind> kinds) {
  ensureOpen();
  std::string names;  // as the statement reads: "IF/IF_NOT/ELSE"
  for (BlockKind kind : kinds) {
    if (!names.empty()) names += '/';
    names += statementOf(kind);
  }
  if (_blockStack.empty())
    error("Invalid end of '" + names + "' statement. Block start not found", "Invalid Block End");
  const BlockKind current = _blockStack.back().kind;
  if (std::find(kinds.begin(), kinds.end(), current) == kinds.end())
    error("Invalid end of '" + names + "' statement. Currently in '" + statementOf(current) +
              "' block",
          "Invalid Block End");
  Block closed = std::move(_blockStack.back());
  // Both stacks shrink together to stay in step; the list lives on through its record.
  _blockStack.pop_back();
  _contextStack.pop_back();
  // End statements count too, so BLOCK, WAIT, END_BLOCK makes three.
  ++_commandCount;
  return closed;
}

// ---- Plain statements ----

void TaskScriptFlow::RUN(Value task) {
  addTaskConfig(Record::make({{"type", "run"}, {"task", std::move(task)}}));
}

void TaskScriptFlow::SET(Value target, Value value) {
  addTaskConfig(Record::make(
      {{"type", "update"}, {"target", std::move(target)}, {"value", std::move(value)}}));
}

void TaskScriptFlow::APPLY(ScriptValue func, Value args) {
  addTaskConfig(Record::make(
      {{"type", "func"}, {"func", std::move(func).value()}, {"args", std::move(args)}}));
}

// Made of four ordinary statements, so it raises the statement count by four.
void TaskScriptFlow::APPLY_AND_WAIT(Value source, Value event, ScriptValue func, Value args) {
  PARALLEL();
  WAIT_FOR_EVENT(std::move(source), std::move(event));
  APPLY(std::move(func), std::move(args));
  END_PARALLEL();
}

void TaskScriptFlow::WAIT(Value seconds) {
  addTaskConfig(Record::make({{"type", "wait"}, {"time", std::move(seconds)}}));
}

void TaskScriptFlow::waitForEvents(Value source, Value event, const std::vector<Value>& more) {
  RecordPtr record = Record::make(
      {{"type", "wait"}, {"endSource", std::move(source)}, {"endEvent", std::move(event)}});
  // WAIT_FOR_EVENT(a, "X", b, "Y") stores a and "X" under "endSource" and "endEvent", b and "Y"
  // under "endSource0" and "endEvent0".
  addEndPairs(*record, more);
  addTaskConfig(std::move(record));
}

// ---- Blocks ----

void TaskScriptFlow::BLOCK() {
  auto list = std::make_shared<List>();
  openBlock(BlockKind::Block, sequenceRecord(list), list);
}

void TaskScriptFlow::END_BLOCK() { closeBlock({BlockKind::Block}); }

void TaskScriptFlow::PARALLEL() {
  auto list = std::make_shared<List>();
  openBlock(BlockKind::Parallel, Record::make({{"type", "parallel"}, {"tasks", Value(list)}}),
            list);
}

void TaskScriptFlow::END_PARALLEL() { closeBlock({BlockKind::Parallel}); }

void TaskScriptFlow::IF(ScriptValue cond) {
  auto list = std::make_shared<List>();
  openBlock(BlockKind::If,
            Record::make({{"type", "if"},
                          {"if", std::move(cond).value()},
                          {"onTrue", Value(sequenceRecord(list))}}),
            list);
}

// The condition is stored as given, not negated; the body simply goes under "onFalse".
void TaskScriptFlow::IF_NOT(ScriptValue cond) {
  auto list = std::make_shared<List>();
  openBlock(BlockKind::IfNot,
            Record::make({{"type", "if"},
                          {"if", std::move(cond).value()},
                          {"onFalse", Value(sequenceRecord(list))}}),
            list);
}

// Fills the branch the opening statement left free, in the same "if" record: "onFalse" after IF,
// "onTrue" after IF_NOT.
void TaskScriptFlow::ELSE() {
  ensureOpen();
  Block* block = _blockStack.empty() ? nullptr : &_blockStack.back();
  if (!block || (block->kind != BlockKind::If && block->kind != BlockKind::IfNot))
    error("ELSE appears out of an IF block", "Invalid ELSE");
  auto list = std::make_shared<List>();
  block->config->set(block->kind == BlockKind::If ? "onFalse" : "onTrue",
                     Value(sequenceRecord(list)));
  // Replaces the top list instead of pushing one, as the block stays the same and END_IF pops
  // once.
  _contextStack.back() = list;
  // The changed kind makes a second ELSE in this block fail the check above.
  block->kind = BlockKind::Else;
  ++_commandCount;
}

void TaskScriptFlow::END_IF() { closeBlock({BlockKind::If, BlockKind::IfNot, BlockKind::Else}); }

// The null list marks that no case is open: addTaskConfig refuses statements until CASE puts a
// list in its place.
void TaskScriptFlow::SWITCH(ScriptValue by, Value args) {
  openBlock(
      BlockKind::Switch,
      Record::make({{"type", "switch"}, {"by", std::move(by).value()}, {"args", std::move(args)}}),
      nullptr);
}

void TaskScriptFlow::CASE(const Value& caseName) {
  ensureOpen();
  // The key is the value's text, so CASE(0) and CASE("0") write the same one.
  const std::string name = caseName.toString();
  const std::string shortText = "Invalid CASE statement";
  // A case is a key of the switch record: a name the record already uses for itself would
  // take that key's place.
  if (SwitchTask::isReservedKey(name))
    error("CASE('" + name + "') is not allowed. '" + name + "' is a reserved word", shortText);
  if (_blockStack.empty())
    error("Invalid CASE('" + name + "') statement. Block start not found", shortText);
  Block& block = _blockStack.back();
  if (block.kind != BlockKind::Switch)
    error("Invalid CASE statemnet out of a SWITCH block. Currently in '" + statementOf(block.kind) +
              "' block",
          shortText);
  auto list = std::make_shared<List>();
  block.config->set(name, Value(sequenceRecord(list)));
  _contextStack.back() = list;
  // Turns the switch's own entry into a case, so a further CASE is refused until END_CASE.
  block.kind = BlockKind::Case;
  ++_commandCount;
}

// Shares the key "default" with CASE("default").
void TaskScriptFlow::DEFAULT() { CASE("default"); }

// Closes the case, then puts the same record back as an open switch with a null list, ready for
// the next CASE or END_SWITCH.
void TaskScriptFlow::END_CASE() {
  Block closed = closeBlock({BlockKind::Case});
  closed.kind = BlockKind::Switch;
  _blockStack.push_back(std::move(closed));
  _contextStack.push_back(nullptr);
}

void TaskScriptFlow::END_DEFAULT() { END_CASE(); }

// An open case has the kind Case, so it must be ended before the switch can be.
void TaskScriptFlow::END_SWITCH() { closeBlock({BlockKind::Switch}); }

void TaskScriptFlow::LOOP(Value times, Value counter) {
  auto list = std::make_shared<List>();
  openBlock(BlockKind::Loop,
            Record::make({{"type", "loop"},
                          {"times", std::move(times)},
                          {"counter", std::move(counter)},
                          {"task", Value(sequenceRecord(list))}}),
            list);
}

// The key decides the sense of the test: "continueCondition" ends the loop when false-like,
// "endCondition" when true-like.
void TaskScriptFlow::conditionLoop(BlockKind kind, std::string_view key, ScriptValue cond,
                                   Value counter, Value args) {
  auto list = std::make_shared<List>();
  RecordPtr record = Record::make({{"type", "loop"}, {"counter", std::move(counter)}});
  record->set(key, std::move(cond).value());
  record->set("args", std::move(args));
  record->set("task", Value(sequenceRecord(list)));
  openBlock(kind, std::move(record), list);
}

// The "time" key makes TaskLoop start a wait beside its rounds.
void TaskScriptFlow::TIMED_LOOP(Value seconds, Value counter) {
  auto list = std::make_shared<List>();
  openBlock(BlockKind::TimedLoop,
            Record::make({{"type", "loop"},
                          {"counter", std::move(counter)},
                          {"time", std::move(seconds)},
                          {"task", Value(sequenceRecord(list))}}),
            list);
}

void TaskScriptFlow::eventLoop(Value source, Value event, Value counter,
                               const std::vector<Value>& more) {
  auto list = std::make_shared<List>();
  RecordPtr record = Record::make({{"type", "loop"},
                                   {"endSource", std::move(source)},
                                   {"endEvent", std::move(event)},
                                   {"counter", std::move(counter)},
                                   {"task", Value(sequenceRecord(list))}});
  addEndPairs(*record, more);
  // An odd count leaves one value after the pairs: for (b, "Y", "break"), b and "Y" form pair 0
  // and "break" becomes "endType".
  if (more.size() % 2 == 1) record->set("endType", more.back());
  openBlock(BlockKind::LoopUntilEvent, std::move(record), list);
}

// Changes the caller's record in place, replacing any "type" or "task" in it; null stands for an
// empty record.
void TaskScriptFlow::ADVANCED_LOOP(RecordPtr record) {
  if (!record) record = Record::make();
  auto list = std::make_shared<List>();
  record->set("type", "loop");
  record->set("task", Value(sequenceRecord(list)));
  openBlock(BlockKind::AdvancedLoop, std::move(record), list);
}

void TaskScriptFlow::END_LOOP() {
  closeBlock({BlockKind::Loop, BlockKind::LoopWhile, BlockKind::LoopUntil, BlockKind::TimedLoop,
              BlockKind::LoopUntilEvent, BlockKind::AdvancedLoop});
}

void TaskScriptFlow::END_SCRIPT() {
  if (_closed) error("Unexpected end of script. Script already ended", std::string(END_OF_SCRIPT));
  if (!_blockStack.empty())
    error("Unexpected end of script while in '" + statementOf(_blockStack.back().kind) + "' block",
          std::string(END_OF_SCRIPT));
  // Creation waits until here because the factory reads the lists as they are now, and statements
  // appended later would not reach the tasks.
  _task = TaskFactory::create(Value(_scriptConfig));
  // Attached before any start, so a tree that ends during its own start is still noticed.
  if (_task)
    listenTo(_task, END, Listener::member(this, &TaskScriptFlow::onRootEnd), TREE_PRIORITY);
  _contextStack.clear();
  _blockStack.clear();
  _closed = true;
}

// ---- The script as a task ----

void TaskScriptFlow::run() {
  if (!_task) error(std::string(MISSING_END), std::string(MISSING_END));
  // The local reference keeps the tree alive if a task in it cleans up this script while starting.
  TaskPtr root = _task;
  root->start(token());
}

// The end of the root is the end of the script; an end from any other target is ignored.
void TaskScriptFlow::onRootEnd(const Event& event) {
  if (_task && event.target() == _task.get()) onTaskEnded();
}

void TaskScriptFlow::onCancel() {
  if (TaskPtr root = _task) root->cancel();
}

// Does nothing before END_SCRIPT or on a second call. Listening stops first, so an end sent during
// the tree's cleanup does not end the script. The tree is built only once, so run raises the
// missing END_SCRIPT error afterwards.
void TaskScriptFlow::onCleanup() {
  if (!_task) return;
  unlisten(*_task, END, Listener::member(this, &TaskScriptFlow::onRootEnd));
  _task->cleanup();
  _task.reset();
}

}  // namespace zz
