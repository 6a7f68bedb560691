// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "TaskEventLog.hpp"
#include "lib/task/TaskScript.hpp"
#include "lib/task/TaskScriptError.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {
namespace {

using namespace tasktest;
using S = TaskScriptFlow;

// Checks scripts that are written as a series of statement calls and run later. Each call adds to
// the script being built; blocks must be closed in order and END_SCRIPT must come before start().
// Operands such as S::var() are only worked out while the script runs, against the token that
// start() receives, so one script can run again with other variables. A misplaced statement throws
// a TaskScriptError at once and traces one line saying where it stands. Later tests cover the
// script operators through getValueFrom and, at the end, two scripts that drive each other through
// shared variables and events.
Value eval(const Value& v, const RecordPtr& token = Record::make()) {
  return TaskData::getValueFrom(v, token);
}

TEST(TaskScriptFlow, IfAndElseRunOneBranch) {
  // The same script is opened with IF or IF_NOT and started with c true and then 0, so the second
  // form must give the lines of the first in reverse.
  for (bool ifNot : {false, true}) {
    TaskEventLog log;
    TaskScript s;
    if (ifNot)
      s.IF_NOT(S::var("c"));
    else
      s.IF(S::var("c"));
    s.CALL(log.note("f"));
    s.ELSE();
    s.CALL(log.note("g"));
    s.END_IF();
    s.END_SCRIPT();
    s.start(Record::make({{"c", true}}));
    s.start(Record::make({{"c", 0}}));
    const Lines expected = ifNot ? Lines{"called g", "called f"} : Lines{"called f", "called g"};
    EXPECT_EQ(log.lines, expected);
  }
}

TEST(TaskScriptFlow, SwitchRunsTheCaseOfItsSelector) {
  TaskEventLog log;
  TaskScript s;
  s.SWITCH(S::var("mode"));
  s.CASE("classic");
  s.CALL(log.note("classic"));
  s.END_CASE();
  // The case is given as a number and is found by the number 2 in mode. "baby" has no case and
  // goes to the default.
  s.CASE(2);
  s.CALL(log.note("two"));
  s.END_CASE();
  s.DEFAULT();
  s.CALL(log.note("other"));
  s.END_DEFAULT();
  s.END_SWITCH();
  s.END_SCRIPT();
  s.start(Record::make({{"mode", "classic"}}));
  s.start(Record::make({{"mode", "baby"}}));
  s.start(Record::make({{"mode", 2}}));
  EXPECT_EQ(log.lines, (Lines{"called classic", "called other", "called two"}));
}

TEST(TaskScriptFlow, LoopsAndSetsVariables) {
  std::vector<std::string> seen;
  TaskScript s;
  s.SET(S::var("total"), 0);
  // i runs from 0 to 3, which brings total to 6.
  s.LOOP(4, S::var("i"));
  s.SET(S::var("total"), S::ADD(S::var("total"), S::var("i")));
  s.END_LOOP();
  // The comparison is deferred and worked out again for each round, so four rounds take total from
  // 6 to 10.
  s.LOOP_WHILE(S::LT(S::var("total"), 10));
  s.SET(S::var("total"), S::INC(S::var("total")));
  s.END_LOOP();
  // The second argument is the counter, and the third is what the condition is called with. It
  // sees k as 0, 1 and 2 and stops at 2, before a third round.
  s.LOOP_UNTIL([&](Function::Args a) { return a.size() == 1 && a[0].toNumber() == 2; }, S::var("k"),
               S::var("k"));
  s.CALL([&](Function::Args a) { seen.push_back(a[0].toString()); }, S::EXP("k=${1}", S::var("k")));
  s.END_LOOP();
  // Starting from a text makes the ADD below join instead of add: "" and 0 give "0", then 1 gives
  // "01".
  s.SET(S::var("text"), "");
  // The record's own "task" entry gives way to the statements written between here and END_LOOP.
  s.ADVANCED_LOOP(Record::make({{"times", 2}, {"counter", "j"}, {"task", "replaced"}}));
  s.SET(S::var("text"), S::ADD(S::var("text"), S::var("j")));
  s.END_LOOP();
  s.END_SCRIPT();
  auto token = Record::make();
  s.start(token);
  EXPECT_EQ(token->get("total").toNumber(), 10) << "0+1+2+3, then counted up to 10";
  EXPECT_EQ(token->get("text").toString(), "01") << "the caller's loop record, with its body";
  EXPECT_EQ(seen, (Lines{"k=0", "k=1"}));
  EXPECT_TRUE(s.ended());
}

TEST(TaskScriptFlow, WaitsForTimeAndEvents) {
  HeadlessRuntime rt;
  auto a = std::make_shared<EventSource>();
  auto b = std::make_shared<EventSource>();
  TaskEventLog log;
  TaskScript s("waits");
  s.WAIT(0.5);
  s.CALL(log.note("waited"));
  // Sources and event names come in pairs, and one of the events is enough to go on. The last
  // argument has no partner and has no effect.
  s.WAIT_FOR_EVENT(a, "one", b, "two", "odd");
  s.CALL(log.note("got two"));
  s.TIMED_LOOP(1);
  s.WAIT(0.3);
  s.END_LOOP();
  // The counter stands between the first source and event and the further pairs. The single last
  // argument says what happens to a running round when an event arrives.
  s.LOOP_UNTIL_EVENT(a, "stop", S::var("rounds"), b, "halt", "break");
  s.WAIT(1);
  s.END_LOOP();
  s.END_SCRIPT();
  auto token = Record::make();
  s.start(token);
  // From here on the clock reads 0.5 s, then 1.6, 1.7 and 4.2 s after the advances below.
  rt.advance(500);
  EXPECT_EQ(log.lines, (Lines{"called waited"}));
  b->dispatchEvent("two");
  EXPECT_EQ(log.lines.back(), "called got two") << "the numbered pair is waited for";
  // The timed loop's second ran out at 1.5 s, during its fourth round of 0.3 s: that round
  // still finishes, at 1.7 s.
  rt.advance(1100);
  // At 1.6 s the timed loop is still in its last round, so the event loop has not yet written its
  // counter.
  EXPECT_FALSE(token->has("rounds"));
  rt.advance(100);
  EXPECT_EQ(token->get("rounds").toNumber(), 0) << "the event loop has begun";
  rt.advance(2500);
  // Rounds of one second began at 1.7, 2.7 and 3.7 s, so the third one, with counter 2, is
  // running.
  EXPECT_EQ(token->get("rounds").toNumber(), 2);
  b->dispatchEvent("halt");
  EXPECT_TRUE(s.ended()) << "the odd last argument breaks the event loop at once";
}

TEST(TaskScriptFlow, CallAndWaitCatchesAnEventSentByTheCallItself) {
  auto source = std::make_shared<EventSource>();
  TaskScript s;
  // The event is sent while the function is still running. If the wait began only after the call,
  // the event would be missed and the script would not end.
  s.CALL_AND_WAIT(source, "READY", [&] { source->dispatchEvent("READY"); });
  s.END_SCRIPT();
  s.start();
  EXPECT_TRUE(s.ended());
}

TEST(TaskScriptFlow, AScriptRunByAnotherRunsItsWholeTreeEachTime) {
  TaskEventLog log;
  auto inner = std::make_shared<TaskScript>("inner");
  inner->CALL(log.note("a"));
  inner->CALL(log.note("b"));
  inner->END_SCRIPT();
  TaskScript outer("outer");
  outer.LOOP(2);
  // Each round runs inner from its first statement again, although it has already ended once.
  outer.RUN(inner);
  outer.END_LOOP();
  outer.END_SCRIPT();
  auto token = Record::make();
  outer.start(token);
  EXPECT_EQ(log.lines, (Lines{"called a", "called b", "called a", "called b"}));
  EXPECT_TRUE(outer.ended());
  EXPECT_EQ(inner->token(), token) << "the inner script shares the running token";
}

TEST(TaskScriptFlow, StartingARunningScriptStartsItFromItsFirstStatement) {
  HeadlessRuntime rt;
  TaskEventLog log;
  auto s = std::make_shared<TaskScript>("main");
  s->CALL(log.note("first"));
  s->WAIT(1);
  s->CALL(log.note("last"));
  s->END_SCRIPT();
  // The watch is in place before the first start, so the absence of a "script start" line shows
  // that the script does not send that event.
  log.watch(s, "script");
  s->start();
  rt.advance(500);
  s->start();
  // The restart at 500 ms begins the one-second wait anew, so it is due at 1500 ms. This stops at
  // 1499 ms, and the single millisecond below completes it.
  rt.advance(999);
  EXPECT_EQ(log.lines, (Lines{"called first", "called first"})) << "the script itself never starts";
  rt.advance(1);
  EXPECT_EQ(log.lines, (Lines{"called first", "called first", "called last", "script end"}));

  s->start();
  s->cancel();
  // More than the whole wait passes, so a wait that survived the cancel would now add "called
  // last".
  rt.advance(2000);
  EXPECT_EQ(log.lines.back(), "script cancel");
  // The script is already cancelled here; a second cancel is accepted and leaves it in that state.
  s->cancel();
  EXPECT_TRUE(s->cancelled()) << "a script cancels whatever its phase";
}

TEST(TaskScriptFlow, MediaStatementsWithoutTheirTaskKindsAreLeftOut) {
  TaskEventLog log;
  TaskScript s;
  s.playSound("click", Value::record({{"wait4end", false}}));
  s.tween(Value::none(), 0.5, Value::record());
  s.CALL(log.note("after"));
  s.END_SCRIPT();
  // The sound and tween statements are counted as commands although nothing of theirs runs, and
  // the script goes straight on to the call.
  EXPECT_EQ(s.commandCount(), 3u);
  s.start();
  EXPECT_EQ(log.lines, (Lines{"called after"}));
}

// Builds a script statement by statement; the last statement is the faulty one.
struct ErrorRow {
  // Runs on a new script named "main" and must throw in its last statement; returning normally
  // counts as a failure.
  std::function<void(TaskScriptFlow&)> build;
  // The rest of the traced line after "!!! SCRIPT ERROR (main, ", beginning with the position in
  // the script.
  std::string traceLine;
  // The shorter text that the exception carries after "TaskScriptError: ".
  std::string message;
};

TEST(TaskScriptFlow, RefusesMalformedScriptsAtTheFaultyStatement) {
  auto f = Function::action([](Function::Args) {});
  const ErrorRow rows[] = {
      {[&](S& s) {
         s.SWITCH(1);
         // A CALL is counted before it is refused, which gives 2 with only the SWITCH in front of
         // it.
         s.CALL(f);
       },
       "line 2): Currently in a SWITCH block - CASE or DEFAULT are expected",
       "Unexpected statement where CASE or DEFAULT are expected"},
      {[&](S& s) {
         s.SWITCH(1);
         s.CASE("a");
         s.CASE("b");
       },
       "line 2): Invalid CASE statemnet out of a SWITCH block. Currently in 'CASE' block",
       "Invalid CASE statement"},
      {[&](S& s) { s.CASE("a"); }, "line 0): Invalid CASE('a') statement. Block start not found",
       "Invalid CASE statement"},
      {[&](S& s) {
         s.SWITCH(1);
         // A switch keeps its own settings under keys beside its cases, so a case with a reserved
         // name such as this would clash with them.
         s.CASE("by");
       },
       "line 1): CASE('by') is not allowed. 'by' is a reserved word", "Invalid CASE statement"},
      {[&](S& s) {
         s.SWITCH(1);
         s.CASE("token");
       },
       "line 1): CASE('token') is not allowed. 'token' is a reserved word",
       "Invalid CASE statement"},
      {[&](S& s) {
         s.LOOP(3);
         // The message lists all statements that END_IF can close, then the block that is really
         // open.
         s.END_IF();
       },
       "line 1): Invalid end of 'IF/IF_NOT/ELSE' statement. Currently in 'LOOP' block",
       "Invalid Block End"},
      {[&](S& s) { s.END_LOOP(); },
       "line 0): Invalid end of 'LOOP/LOOP_WHILE/LOOP_UNTIL/TIMED_LOOP/LOOP_UNTIL_EVENT/"
       "ADVANCED_LOOP' statement. Block start not found",
       "Invalid Block End"},
      {[&](S& s) {
         s.IF(1);
         s.ELSE();
         // The first ELSE replaced the open IF block with an ELSE block, so this one has no IF to
         // belong to.
         s.ELSE();
       },
       "line 2): ELSE appears out of an IF block", "Invalid ELSE"},
      {[&](S& s) {
         s.BLOCK();
         s.END_SCRIPT();
       },
       "line 1): Unexpected end of script while in 'BLOCK' block", "Unexpected End of Script"},
      {[&](S& s) {
         s.END_SCRIPT();
         // END_SCRIPT does not raise the count: the position is still 0 here, and 1 in the next
         // row, where a CALL comes first.
         s.END_SCRIPT();
       },
       "line 0): Unexpected end of script. Script already ended", "Unexpected End of Script"},
      {[&](S& s) {
         s.CALL(f);
         s.END_SCRIPT();
         s.END_IF();
       },
       "line 1): Unexpected statement after END_SCRIPT", "Unexpected statement"},
      {[&](S& s) {
         // This single statement counts as four. It also closes the blocks it opens, so the
         // END_BLOCK after it finds none.
         s.CALL_AND_WAIT(Value::none(), "e", f);
         s.END_BLOCK();
       },
       "line 4): Invalid end of 'BLOCK' statement. Block start not found", "Invalid Block End"},
      {[&](S& s) { s.start(); }, "line 0): Missing END_SCRIPT statement",
       "Missing END_SCRIPT statement"},
  };
  for (const ErrorRow& row : rows) {
    TraceCapture capture;
    TaskScriptFlow s("main");
    try {
      row.build(s);
      ADD_FAILURE() << "no error for " << row.message;
    } catch (const TaskScriptError& e) {
      EXPECT_EQ(std::string(e.what()), "TaskScriptError: " + row.message);
    }
    // Comparing the whole capture also checks that nothing else was traced.
    EXPECT_EQ(capture.lines(), Lines{"!!! SCRIPT ERROR (main, " + row.traceLine});
  }
}

// An error line names the open block by the statement that opened it, whatever its kind.
TEST(TaskScriptFlow, AnErrorNamesEachOpenBlockByItsStatement) {
  auto f = Function::action([](Function::Args) {});
  // Each row leaves one faulty block open as the innermost and gives the name expected in the
  // message.
  const std::pair<std::function<void(TaskScriptFlow&)>, std::string> rows[] = {
      {[](S& s) { s.BLOCK(); }, "BLOCK"},
      {[](S& s) { s.PARALLEL(); }, "PARALLEL"},
      {[](S& s) { s.IF(1); }, "IF"},
      {[](S& s) { s.IF_NOT(1); }, "IF_NOT"},
      {[](S& s) {
         s.IF(1);
         s.ELSE();
       },
       "ELSE"},
      {[](S& s) { s.SWITCH(1); }, "SWITCH"},
      {[](S& s) {
         s.SWITCH(1);
         // A DEFAULT block is reported under the name CASE.
         s.DEFAULT();
       },
       "CASE"},
      {[](S& s) { s.LOOP(2); }, "LOOP"},
      {[&](S& s) { s.LOOP_WHILE(f); }, "LOOP_WHILE"},
      {[&](S& s) { s.LOOP_UNTIL(f); }, "LOOP_UNTIL"},
      {[](S& s) { s.TIMED_LOOP(1); }, "TIMED_LOOP"},
      {[](S& s) { s.LOOP_UNTIL_EVENT(Value::none(), "e"); }, "LOOP_UNTIL_EVENT"},
      {[](S& s) { s.ADVANCED_LOOP(nullptr); }, "ADVANCED_LOOP"},
  };
  for (const auto& [open, statement] : rows) {
    TraceCapture capture;
    TaskScriptFlow s;
    open(s);
    // END_SCRIPT is refused in every row, because a block is still open, and its message names
    // that block.
    EXPECT_THROW(s.END_SCRIPT(), TaskScriptError) << statement;
    // An ASSERT leaves the test here, so the access to the first line below cannot go past an
    // empty list.
    ASSERT_EQ(capture.lines().size(), 1u) << statement;
    EXPECT_TRUE(
        capture.lines()[0].ends_with("Unexpected end of script while in '" + statement + "' block"))
        << capture.lines()[0];
  }
}

TEST(TaskScriptFlow, AnUnnamedScriptNamesOnlyTheLine) {
  TraceCapture capture;
  TaskScriptFlow s;
  s.CALL(Value::none());
  s.CALL(Value::none());
  EXPECT_THROW(s.END_BLOCK(), TaskScriptError);
  EXPECT_EQ(
      capture.lines(),
      Lines{"!!! SCRIPT ERROR (line 2): Invalid end of 'BLOCK' statement. Block start not found"});
}

TEST(ScriptOperators, FollowTheValueRulesOfScripts) {
  // t holds a text and n a number, both reading 5, so the rows can tell joining from adding. The
  // variable none exists, whereas missing, menuOption and x do not.
  auto token =
      Record::make({{"n", 5}, {"r", Value::record()}, {"t", "5"}, {"none", Value::none()}});
  const double nan = std::nan("");
  struct Row {
    // Holds the operator as a deferred value; nothing is computed until the loop below evaluates
    // it against the token.
    Value op;
    std::string expected;
  };
  // EQ converts its operands, while EQ_OBJ does not. Two texts are ordered as texts, so "10" comes
  // before "9", but with one number both are compared as numbers. In arithmetic none counts as 0
  // and a missing variable as NaN, which makes every ordering with it false. ADD and INC join as
  // soon as a text is involved, so INC of "5" gives "51", whereas DEC always subtracts and gives
  // 4. MOD takes the sign of its left operand. AND without operands is true and OR is false, and
  // an empty list counts as true.
  const Row rows[] = {
      {S::EQ("1", 1), "true"},
      {S::EQ_OBJ("1", 1), "false"},
      {S::EQ(Value::none(), S::var("missing")), "true"},
      {S::EQ_OBJ(Value::none(), S::var("missing")), "false"},
      {S::EQ(0, Value::none()), "false"},
      {S::EQ(true, "1"), "true"},
      {S::EQ("", 0), "true"},
      {S::EQ("x", nan), "false"},
      {S::EQ(nan, nan), "false"},
      {S::EQ(Value::list({1, 2}), "1,2"), "true"},
      {S::EQ(S::var("r"), S::var("r")), "false"},  // two fresh copies
      {S::EQ(S::var("n"), S::var("n")), "true"},
      {S::NEQ(S::var("menuOption"), "_retry"), "true"},
      {S::NEQ_OBJ(S::var("t"), "5"), "false"},
      {S::LT("10", "9"), "true"},  // texts by code units
      {S::LT("10", 9), "false"},
      {S::LT(Value::none(), 1), "true"},
      {S::LT(S::var("missing"), 1), "false"},
      {S::GT_EQ(S::var("missing"), S::var("missing")), "false"},
      {S::LT_EQ("a", "a"), "true"},
      {S::GT(true, 0), "true"},
      {S::AND(), "true"},
      {S::OR(), "false"},
      {S::OR(false, 0, ""), "false"},
      {S::OR(false, 1), "true"},
      {S::AND(1, Value::list()), "true"},
      {S::NOT(S::var("x")), "true"},
      {S::NOT(Value::list()), "false"},
      {S::ADD(1, 2), "3"},
      {S::ADD(S::var("t"), 1), "51"},
      {S::INC(S::var("t")), "51"},
      {S::ADD(1, Value::none()), "1"},
      {S::ADD(1, S::var("missing")), "NaN"},
      {S::ADD(true, true), "2"},
      {S::ADD("a", Value::none()), "anull"},
      {S::SUB("7", 2), "5"},
      {S::MULT(S::var("n"), "2"), "10"},
      {S::DIV(1, 4), "0.25"},
      {S::DIV(1, 0), "Infinity"},
      {S::DIV(0, 0), "NaN"},
      {S::MOD(-7, 3), "-1"},
      {S::MOD(7.5, 2), "1.5"},
      {S::DEC(S::var("t")), "4"},
      {S::EQ(S::ADD(S::var("n"), 1), 6), "true"},
  };
  for (const Row& row : rows) {
    // Results are compared as text, so a number 3 and a text "3" would look alike here.
    std::string evaluated = TaskData::getValueFrom(row.op, token).toString();
    // The distance from the first row gives the row's index, as several rows expect the same text.
    EXPECT_EQ(evaluated, row.expected) << "row " << (&row - rows);
  }
}

TEST(ScriptOperators, EvaluateEveryOperandOfAndAndOr) {
  int calls = 0;
  auto count = Function::make([&](Function::Args) {
    ++calls;
    return true;
  });
  // The first operand already settles both results, yet the second is called each time, so a
  // function with side effects runs whatever stands before it.
  eval(S::OR(true, S::RESULT(count)));
  eval(S::AND(false, S::RESULT(count)));
  EXPECT_EQ(calls, 2);
}

// The shape of the game's two flows: a start-up script that loops for ever over a menu and a
// run of the game script, which loops over rounds until a variable stops it.
class MenuAndGame : public ::testing::Test {
 protected:
  MenuAndGame() {
    // An unset menuOption differs from "_retry", so the very first game asks for the mode.
    game->IF(S::NEQ(S::var("menuOption"), "_retry"));
    game->CALL(log.note("choose mode"));
    game->END_IF();
    game->CALL_AND_WAIT(screen, "GAME_READY", [this] { screen->dispatchEvent("GAME_READY"); });
    // Must be reset before the loop: after a retry it is still true from the previous game, and no
    // round would be played.
    game->SET(S::var("stopGame"), false);
    // The variable is looked at between rounds, so setting it does not interrupt the round that is
    // running.
    game->LOOP_UNTIL(S::var("stopGame"), S::var("round"));
    game->CALL(log.note("round"), S::var("round"));
    game->WAIT_FOR_EVENT(screen, "METER_END");
    game->END_LOOP();
    game->END_SCRIPT();

    // A constant condition keeps this script running for ever; it goes on only as events arrive.
    startup.LOOP_WHILE(true);
    startup.IF(S::NEQ(S::var("menuOption"), "_retry"));
    startup.CALL(log.note("menu"));
    startup.WAIT_FOR_EVENT(screen, "MENU_SELECTION");
    startup.END_IF();
    // The loop goes on only after the game script has ended, and each pass runs that script from
    // its beginning.
    startup.RUN(game);
    startup.END_LOOP();
    startup.END_SCRIPT();
  }

  // Ends the round; the last one of a game sets stopGame and the next menu option first.
  void endRound(bool last, const char* option = "_menu") {
    if (last) {
      // Both variables have to be set before the event is sent, because dispatchEvent carries the
      // scripts on before it returns: the game loop checks stopGame and the next pass reads
      // menuOption inside that call.
      vars->set("stopGame", true);
      vars->set("menuOption", option);
    }
    screen->dispatchEvent("METER_END");
  }

  // The notes in both scripts keep a pointer to this log. Declared before the scripts, it is
  // destroyed after them.
  TaskEventLog log;
  std::shared_ptr<EventSource> screen = std::make_shared<EventSource>();
  std::shared_ptr<TaskScript> game = std::make_shared<TaskScript>("game");
  TaskScript startup{"startup"};
  // Given to the start-up script and passed on to the game script, so a variable set here is seen
  // by both.
  RecordPtr vars = Record::make();
};

TEST_F(MenuAndGame, RunsGamesAfterTheMenuOrAtOnceOnARetry) {
  startup.start(vars);
  EXPECT_EQ(log.lines, (Lines{"called menu"})) << "menuOption is unset at launch";
  screen->dispatchEvent("MENU_SELECTION");
  // Here stopGame stays false, so the same game goes on to its second round.
  endRound(false);
  // Ends the first game. With "_retry" set, the next pass skips the menu and the mode choice and
  // is already in its first round when the call returns.
  endRound(true, "_retry");
  // Ends the second game, and the start-up script then stops at the menu again, which gives the
  // last line.
  endRound(true, "_menu");
  EXPECT_EQ(log.lines, (Lines{"called menu", "called choose mode", "called round", "called round",
                              "called round", "called menu"}))
      << "a retry skips the menu and the mode choice";
  EXPECT_EQ(game->token(), vars) << "both scripts share the manager's variables";
}

}  // namespace
}  // namespace zz
