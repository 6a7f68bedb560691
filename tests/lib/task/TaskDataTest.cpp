// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/ClassBuilder.hpp"
#include "core/Error.hpp"
#include "lib/task/Task.hpp"
#include "lib/task/data/TaskData.hpp"
#include "lib/task/data/VarsAccessor.hpp"
#include "lib/task/data/WritableTaskData.hpp"
#include "platform/runtime/Trace.hpp"
#include "support/ScopedGlobals.hpp"

namespace zz {
namespace {

// Checks deferred values, which stand in task descriptions and are worked out against a token only
// when needed: token variables and paths, fields of objects, function results and texts with
// placeholders. Tests evaluate through read() and store through write(). With strict access off, a
// failed read yields none and a failed write leaves its target alone; with it on, both throw an
// Error. That switch is a static member of Task, shared by all tests, so it is set through a
// ScopedValue placed after the lenient checks.
Value read(const Value& deferred, const RecordPtr& token) {
  return TaskData::getValueFrom(deferred, token);
}

// deferred must hold a WritableTaskData, such as a token field or an object field, because the
// result of the cast is used directly. The value may itself be deferred.
void write(const Value& deferred, const RecordPtr& token, const Value& v) {
  deferred.objectAs<WritableTaskData>()->setValue(token, v);
}

// A short way to write token paths: vars("a", "b", 2) names the same place as TOKEN_FIELD("a",
// "b", 2).
const VarsAccessor& vars = VarsAccessor::ACCESSOR();

TEST(TokenField, ReadsVariablesAndPathsOfTheToken) {
  // Here a.b is a list, so index 2 reads 12, and d stands for a.b at index 1, which is 11.
  auto token = Record::make({{"a", Value::record({{"b", Value::list({10, 11, 12})}})},
                             {"n", Value::none()},
                             {"d", TaskData::TOKEN_FIELD("a", "b", 1)}});
  EXPECT_EQ(read(vars("a", "b", 2), token).toNumber(), 12);
  EXPECT_EQ(read(TaskData::TOKEN_FIELD(Value::list({"a", "b"}), 0), token).toNumber(), 10)
      << "a list in a path counts as its elements";
  EXPECT_EQ(read(vars("d"), token).toNumber(), 11) << "a variable holding a deferred value";
  // A missing variable reads as unset, while stepping into a none value reads as none. Only the
  // second is an error in strict mode.
  EXPECT_TRUE(read(vars("x"), token).isUnset());
  EXPECT_TRUE(read(vars("n", "b"), token).isNone());

  const test::ScopedValue<bool> strict(Task::strictAccessMode, true);
  EXPECT_TRUE(read(vars("x"), token).isUnset()) << "a missing key is no failed access";
  EXPECT_THROW(read(vars("n", "b"), token), Error);
}

TEST(TaskData, FailedAccessesRaiseTheirTextInStrictMode) {
  auto f = Function::make([](Function::Args) { return 1; });
  struct Row {
    Value deferred;
    const char* what;
  };
  // As the object of a field, 0 and "" are treated like null. A field given as none and a field
  // left out altogether have different error texts.
  const Row rows[] = {
      {TaskData::OBJ_FIELD(0, "x"), "a null object or field"},
      {TaskData::OBJ_FIELD("", "x"), "a null object or field"},
      {TaskData::OBJ_FIELD(Value::record(), Value::none()), "a null (non-specified) object field"},
      {TaskData::OBJ_FIELD(Value::record()), "path in object (empty path specified)"},
      {TaskData::FUNC_RESULT(5), "function. The specified object is not a function"},
  };
  auto token = Record::make();
  // The same rows serve both modes; this pass has to come before strict mode is switched on.
  for (const Row& row : rows) EXPECT_TRUE(read(row.deferred, token).isNone()) << row.what;
  const test::ScopedValue<bool> strict(Task::strictAccessMode, true);
  for (const Row& row : rows) {
    try {
      read(row.deferred, token);
      // ADD_FAILURE records the failure without leaving the test, so the remaining rows are still
      // tried.
      ADD_FAILURE() << "no error for " << row.what;
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()), std::string("ERROR: Failed to access ") + row.what);
    }
  }
  EXPECT_EQ(read(TaskData::FUNC_RESULT(f), token).toNumber(), 1);
}

TEST(TokenField, WritesIntoTheObjectsTheTokenHolds) {
  auto inner = Record::make();
  auto list = std::make_shared<List>(List{1, 2});
  auto giveInner = Function::make([&](Function::Args) { return Value(inner); });
  auto token = Record::make({{"a", inner}, {"l", list}, {"d", TaskData::FUNC_RESULT(giveInner)}});
  write(vars("a", "b"), token, 5);
  EXPECT_EQ(inner->get("b").toNumber(), 5) << "the record itself, not a copy";
  // d holds a function result, so the function is called to obtain inner, and c is then set on
  // that record.
  write(vars("d", "c"), token, 6);
  EXPECT_EQ(inner->get("c").toNumber(), 6) << "a stored deferred step is followed";
  write(vars("l", 2), token, 3);
  // The stored value is a deferred one. It is evaluated first, so the list receives the 5 that a.b
  // holds.
  write(vars("l", 0), token, TaskData::TOKEN_FIELD("a", "b"));
  EXPECT_EQ(Value(list).toString(), "5,2,3") << "the value is evaluated; an index may append";
  write(vars("new"), token, 1);
  EXPECT_EQ(token->get("new").toNumber(), 1);

  write(vars("missing", "b"), token, 5);
  EXPECT_FALSE(token->has("missing")) << "steps before the last are never created";
  TraceCapture capture;
  // The list has three elements, so index 3 would append, while 9 would leave a gap.
  write(vars("l", 9), token, 1);
  EXPECT_EQ(list->size(), 3u);
  EXPECT_TRUE(capture.contains("ERROR: Failed to access field '9'")) << "a hole is refused";

  const test::ScopedValue<bool> strict(Task::strictAccessMode, true);
  EXPECT_THROW(write(vars("missing", "b"), token, 5), Error);
}

TEST(TaskData, DeepEvaluationCopiesListsAndRecordsAndEvaluatesWhatIsInside) {
  auto token = Record::make({{"v", 4}});
  // The deferred x sits in a record inside a list, so evaluation has to go down two levels to
  // reach it.
  Value config = Value::list({Value::record({{"x", TaskData::TOKEN_FIELD("v")}}), 1});
  Value first = read(config, token);
  Value second = read(config, token);
  EXPECT_EQ(first.asList()->at(0).asRecord()->get("x").toNumber(), 4);
  EXPECT_NE(first.asList(), second.asList());
  EXPECT_NE(first.asList()->at(0).asRecord(), config.asList()->at(0).asRecord());
  EXPECT_TRUE(config.asList()->at(0).asRecord()->get("x").isObject()) << "the config is intact";

  // The token now contains itself, which would send a plain recursive copy round without end.
  token->set("self", token);
  Value copy = read(TaskData::TOKEN(), token);
  ASSERT_TRUE(copy.isRecord());
  EXPECT_NE(copy.asRecord(), token) << "the whole token is copied";
  EXPECT_EQ(copy.asRecord()->get("self").asRecord(), token)
      << "a record met again inside itself is kept, not copied for ever";
  // Removes the token's reference to itself, so that the record does not keep itself alive.
  token->remove("self");
  // With the third argument false there is no deep evaluation, and the token itself comes back
  // instead of a copy.
  EXPECT_TRUE(TaskData::getValueFrom(TaskData::TOKEN(), token, false).asRecord() == token);
}

TEST(TaskFunctionResult, PassesItsArgumentsAsAListOrAsOneValue) {
  std::vector<std::size_t> counts;
  auto f = Function::make([&](Function::Args a) {
    counts.push_back(a.size());
    return TaskData::TOKEN_FIELD("r");  // a deferred result is evaluated once
  });
  auto token = Record::make({{"r", "result"}});
  EXPECT_EQ(read(TaskData::FUNC_RESULT(f, 7), token).toString(), "result");
  read(TaskData::FUNC_RESULT(f), token);
  read(TaskData::FUNC_RESULT(f, Value::list({1, 2})), token);
  // An unset value that is passed explicitly still counts as an argument, unlike leaving the
  // parameter out as two calls above.
  read(TaskData::FUNC_RESULT(f, Value()), token);
  EXPECT_EQ(counts, (std::vector<std::size_t>{1, 0, 2, 1})) << "unset counts as one argument";
}

TEST(TaskDataExpression, FillsPlaceholdersPassByPass) {
  auto token = Record::make({{"a", 1}});
  struct Row {
    Value exp;
    Value args;
    std::string expected;
  };
  // In the first row ${2} becomes b, not the text "b,c". In the second, ${1} puts in "${2}", which
  // a later pass turns into x. A none argument gives empty text, while ${0} and a number beyond
  // the arguments stay as written. A single value that is no list serves as argument 1 wherever it
  // occurs, and the expression itself may be none or deferred.
  const Row rows[] = {
      {"${1}-${2}", Value::list({TaskData::TOKEN_FIELD("a"), Value::list({"b", "c"})}), "1-b"},
      {"${1}", Value::list({"${2}", "x"}), "x"},
      {"${0}${1}${3}", Value::list({Value::none()}), "${0}${3}"},
      {"${1}${1}", 7, "77"},
      {Value::none(), Value::list({1}), ""},
      {TaskData::TOKEN_FIELD("a"), Value::none(), "1"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(read(TaskData::EXP(row.exp, row.args), token).toString(), row.expected)
        << row.expected;
}

// A described class whose property deferred values reach through the class registry.
struct Gauge : Object {
  double level = 0;
  const ClassInfo& classInfo() const override;
};
const ClassInfo& Gauge::classInfo() const {
  // The local static registers the class on the first call only; later calls return the same
  // description.
  static const ClassInfo& info =
      ClassBuilder<Gauge>("test.Gauge").field("level", &Gauge::level).add();
  return info;
}

TEST(ObjectField, ReadsAndWritesNamedPropertiesOfObjects) {
  auto gauge = std::make_shared<Gauge>();
  auto token = Record::make({{"g", gauge}});
  // The object is itself deferred, so each read or write first fetches g from the token.
  Value level = TaskData::OBJ_FIELD(TaskData::TOKEN_FIELD("g"), "level");
  write(level, token, 3.5);
  EXPECT_EQ(gauge->level, 3.5);
  EXPECT_EQ(read(level, token).toNumber(), 3.5);
  EXPECT_TRUE(read(TaskData::OBJ_FIELD(gauge, "nothing"), token).isUnset());

  TraceCapture capture;
  // Reading an unknown property gives unset, but writing one is refused with a trace line.
  write(TaskData::OBJ_FIELD(gauge, "nothing"), token, 1);
  EXPECT_TRUE(capture.contains("ERROR: Failed to access field 'nothing' of [object Gauge]"));
  const test::ScopedValue<bool> strict(Task::strictAccessMode, true);
  // level is a double, and a list cannot be stored in it.
  EXPECT_THROW(write(TaskData::OBJ_FIELD(gauge, "level"), token, Value::list()), Error);
}

}  // namespace
}  // namespace zz
