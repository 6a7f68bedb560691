// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' gate: a question an adult answers at once, its three outcomes, and that
// nothing under it takes a touch while it waits.

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "game/dialogs/DialogFixture.hpp"
#include "game/dialogs/pzGate.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/display/Shape.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz::test {
namespace {

class GateTest : public DialogFixture {
 protected:
  GateTest() {
    withSounds();
    manager->make(manager->gate);
  }
  pzGate& gate() { return *manager->gate; }
  // Asks for `purpose`; the outcome lands in `outcomes`.
  void ask(const std::string& purpose = "_site1") {
    gate().ask(purpose, [this](bool passed) { outcomes.push_back(passed); });
  }
  // The question's own answer, read back from its words.
  static int solve(const std::string& question) {
    std::istringstream words(question);
    std::string a, op, b;
    words >> a >> op >> b;
    auto number = [](const std::string& word) {
      for (int n = 0; n <= 20; ++n)
        if (pzGate::numberWord(n) == word) return n;
      return -1;
    };
    return op == "plus" ? number(a) + number(b) : number(a) * number(b);
  }

  std::vector<bool> outcomes;
};

TEST_F(GateTest, EachQuestionIsWrittenInWordsWithItsAnswerAmongFourRisingButtons) {
  std::set<std::string> questions;
  for (int i = 0; i < 40; ++i) {
    ask();
    const std::string q = gate().question();
    questions.insert(q);
    EXPECT_EQ(solve(q), gate().answer()) << q;
    int previous = 0, rights = 0;
    for (std::string_view name : pzGate::ANSWER_BUTTONS) {
      const int shown =
          std::stoi(textOf(*std::static_pointer_cast<MovieClip>(gate().button(name)), "number"));
      EXPECT_GT(shown, previous) << q << ": the answers go up, none twice";
      previous = shown;
      rights += shown == gate().answer();
    }
    EXPECT_EQ(rights, 1) << q;
    EXPECT_EQ(textOf(*gate().mc, "question"), q + "?");
    tapButton(gate(), "_close");
  }
  EXPECT_GT(questions.size(), 20u) << "a new question each time, so that none can be learnt";
}

TEST_F(GateTest, OnlyTheRightAnswerPassesAndEveryAttemptIsOneTraceLine) {
  TraceCapture traces;
  ask("_site2");
  EXPECT_EQ(plays("askGrownUp1.mp3"), 1u) << "the creature asks for a grown-up";
  tapButton(gate(), std::string(gate().wrongButton()));
  ask("_site2");
  tapButton(gate(), "_close");
  ask("_site2");
  platform.advance(pzGate::ANSWER_SECONDS * 1000 - 100);
  EXPECT_TRUE(gate().waiting()) << "15 s to answer";
  platform.advance(200);
  ask("quit");
  tapButton(gate(), std::string(gate().rightButton()));
  EXPECT_EQ(outcomes, (std::vector<bool>{false, false, false, true}));
  EXPECT_FALSE(gate().waiting());
  std::vector<std::string> gateLines;
  for (const std::string& line : traces.lines())
    if (line.starts_with("Parents' gate")) gateLines.push_back(line);
  EXPECT_EQ(gateLines,
            (std::vector<std::string>{
                "Parents' gate for _site2: wrong answer", "Parents' gate for _site2: closed",
                "Parents' gate for _site2: no answer", "Parents' gate for quit: passed"}));
}

TEST_F(GateTest, NothingUnderTheGateTakesATouch) {
  auto under = std::make_shared<Shape>();
  under->drawRect(0, 0, 1024, 600, 0xFF0000);
  manager->addChild(under);
  int touched = 0;
  under->addEventListener(PointerEvent::TAP, Listener::of([&](const Event&) { ++touched; }));
  ask();
  for (Point at : {Point{20, 20}, Point{512, 200}, Point{1000, 580}, Point{512, 560}})
    platform.tap(at);
  EXPECT_EQ(touched, 0);
  EXPECT_TRUE(gate().waiting()) << "a tap beside the buttons is no answer";
  tapButton(gate(), "_close");
  platform.tap({20, 20});
  EXPECT_EQ(touched, 1) << "once closed, the screen under it answers again";
}

TEST_F(GateTest, ANewAskEndsTheOneWaiting) {
  ask("_site1");
  ask("quit");
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_TRUE(gate().waiting());
  tapButton(gate(), std::string(gate().rightButton()));
  EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace zz::test
