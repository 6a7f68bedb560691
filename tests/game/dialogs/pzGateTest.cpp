// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' gate: four digits in words on a pad that never moves, its outcomes, the
// growing wait after a wrong answer (kept in the store), that only a press begun on the
// question answers it, and that it stays above and takes every touch while it is up.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <sstream>

#include "game/dialogs/DialogFixture.hpp"
#include "game/dialogs/pzGate.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/display/Shape.hpp"
#include "platform/runtime/Trace.hpp"
#include "store/pzSO.hpp"

namespace zz::test {
namespace {

// Checks the gate by asking questions through the fixture's manager and answering them with
// simulated taps on virtual time. `ask` opens a question whose callback adds to `outcomes`,
// `keyAt` and `tapCode` turn a code into taps, and `wrongCode` derives a false answer from the
// code the gate itself reports. An outcome arrives only when its question ends, so `outcomes`
// lists ended questions in order and not the asks made. The wait after a wrong answer outlives the
// question, so an ask made later in the same test may open with its keys still locked.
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
  Point keyAt(int digit) {
    // KEYS is indexed by the digit itself, so `digit` must lie in 0 to 9. The bounds are read
    // afresh on each call, which is what lets a test notice a key that has moved.
    const auto r = gate().button(pzGate::KEYS[static_cast<std::size_t>(digit)])->getBounds(nullptr);
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  void tapCode(const std::string& code) {
    for (char digit : code) platform.tap(keyAt(digit - '0'));
  }
  // The waiting code with its last digit one off.
  std::string wrongCode() {
    std::string code = gate().code();
    // Adding one modulo 10 keeps the character a digit and makes it differ from the right one: 4
    // becomes 5 and 9 becomes 0. The other digits stay right, so only the last key spoils the
    // answer.
    code.back() = static_cast<char>('0' + (code.back() - '0' + 1) % 10);
    return code;
  }
  // The question's own digits, read back from its words.
  static std::string solve(const std::string& question) {
    std::istringstream words(question);
    std::string code;
    // A word must equal a digit word exactly, and other words add nothing. A comma stuck to a
    // digit word would therefore lose that digit, and the code read back would come out too short.
    for (std::string word; words >> word;)
      for (int d = 0; d <= 9; ++d)
        if (pzGate::digitWord(d) == word) code += static_cast<char>('0' + d);
    return code;
  }
  std::vector<std::string> gateLines(const TraceCapture& traces) {
    std::vector<std::string> lines;
    // Other trace lines are dropped, so a test can compare the whole list of gate lines exactly.
    for (const std::string& line : traces.lines())
      if (line.starts_with("Parents' gate")) lines.push_back(line);
    return lines;
  }

  std::vector<bool> outcomes;
};

TEST_F(GateTest, EachQuestionIsItsDigitsInWordsOnAPadThatNeverMoves) {
  std::array<Point, 10> pad{};
  // The key centres are noted before the first question and compared after each ask, so a pad that
  // is shuffled or shifted for a question fails.
  for (int d = 0; d <= 9; ++d) pad[static_cast<std::size_t>(d)] = keyAt(d);
  std::set<std::string> codes;
  std::array<std::array<int, 10>, pzGate::DIGITS> seen{};
  // With 300 questions each digit should come about 30 times in each place, so the bound of 10
  // leaves wide room for chance. Among 10000 possible codes only a handful of repeats is likely,
  // far from the 50 that would fail the count of distinct codes.
  for (int i = 0; i < 300; ++i) {
    ask();
    const std::string code = gate().code();
    ASSERT_EQ(code.size(), static_cast<std::size_t>(pzGate::DIGITS));
    EXPECT_EQ(solve(gate().question()), code) << gate().question();
    std::string words;
    for (char digit : code)
      words += (words.empty() ? "" : ", ") + std::string(pzGate::digitWord(digit - '0'));
    EXPECT_EQ(textOf(*gate().mc, "question"), words);
    for (std::size_t at = 0; at < code.size(); ++at)
      ++seen[at][static_cast<std::size_t>(code[at] - '0')];
    codes.insert(code);
    for (int d = 0; d <= 9; ++d) {
      EXPECT_EQ(keyAt(d).x, pad[static_cast<std::size_t>(d)].x);
      EXPECT_EQ(keyAt(d).y, pad[static_cast<std::size_t>(d)].y);
      const auto key = std::static_pointer_cast<MovieClip>(
          gate().button(pzGate::KEYS[static_cast<std::size_t>(d)]));
      EXPECT_EQ(textOf(*key, "number"), std::to_string(d)) << "the key shows its numeral";
    }
    // Closing ends the question without starting a wait, so the loop can ask again at once.
    tapButton(gate(), "_close");
  }
  EXPECT_GT(codes.size(), 250u) << "a new code each time, so that none can be learnt";
  for (const auto& place : seen)
    for (int count : place)
      EXPECT_GT(count, 10) << "every digit in every place: none is predictable";
}

TEST_F(GateTest, OnlyTheRightCodePassesAndEveryAttemptIsOneTraceLine) {
  TraceCapture traces;
  ask("_site2");
  EXPECT_EQ(plays("askGrownUp1.mp3"), 1u) << "the creature asks for a grown-up";
  std::string wrong = gate().code();
  // Shifting the first digit by 5 modulo 10, so that 7 becomes 2, makes the answer wrong from its
  // first key. The gate must still say nothing until all four digits are in.
  wrong[0] = static_cast<char>('0' + (wrong[0] - '0' + 5) % 10);
  tapCode(wrong.substr(0, 2));
  EXPECT_TRUE(gate().waiting()) << "two digits are no answer yet";
  // Typed digits stand first and each open place shows an underscore, two spaces apart: 2 and 8
  // read "2  8  _  _".
  EXPECT_EQ(textOf(*gate().mc, "entered"), std::string(1, wrong[0]) + "  " + wrong[1] + "  _  _");
  tapCode(wrong.substr(2));
  // This question comes while the wait from the wrong answer still runs; closing works all the
  // same and counts as not passed.
  ask("_site2");
  tapButton(gate(), "_close");
  ask("_site2");
  // The rest of the wait has to run out first, because the time to answer starts only when the pad
  // opens. After that 14.9 s leave the question up, and 200 ms more carry it past the limit.
  platform.advance(gate().secondsToWait() * 1000.0);
  platform.advance(pzGate::ANSWER_SECONDS * 1000 - 100);
  EXPECT_TRUE(gate().waiting()) << "15 s to answer once the pad opens";
  platform.advance(200);
  ask("quit");
  // The code is taken with no time passing after the ask, so neither closing nor running out of
  // time adds a wait.
  tapCode(gate().code());
  EXPECT_EQ(outcomes, (std::vector<bool>{false, false, false, true}));
  EXPECT_FALSE(gate().waiting());
  EXPECT_EQ(gateLines(traces),
            (std::vector<std::string>{
                "Parents' gate for _site2: wrong answer", "Parents' gate for _site2: closed",
                "Parents' gate for _site2: no answer", "Parents' gate for quit: passed"}));
}

TEST_F(GateTest, EachWrongAnswerMakesTheNextWaitLongerAndARestartKeepsIt) {
  // The wait doubles from 10 s up to 80 s; the next doubling would be 160 s but stops at 120 s,
  // and the second 120 shows that it stays there.
  const std::array<int, 6> waits{10, 20, 40, 80, 120, 120};
  for (int wait : waits) {
    ask();
    // The previous round let its wait run out and then closed the question, so each round starts
    // with an open pad. Otherwise the wrong code below would be ignored.
    ASSERT_EQ(gate().secondsToWait(), 0);
    tapCode(wrongCode());
    ASSERT_EQ(outcomes.back(), false);

    // The game closes and starts again: the store still holds the wait.
    pzSO::close();
    // A new gate has nothing in memory from the old one, so the wait it reports must come from the
    // store. No virtual time has passed, hence the full length.
    manager->make(manager->gate);
    ask();
    EXPECT_EQ(gate().secondsToWait(), wait);
    const auto clock = gate().mc->getChildByName("clock");
    EXPECT_TRUE(clock && clock->visible()) << "a small clock shows the wait";
    // Minutes and two-digit seconds: 10 gives "0:10", 80 gives "1:20" and 120 gives "2:00".
    EXPECT_EQ(
        textOf(*gate().mc, "wait", "clock"),
        std::to_string(wait / 60) + ":" + (wait % 60 < 10 ? "0" : "") + std::to_string(wait % 60));
    // Stops one second before the end, so the right code is typed while the keys are still locked.
    // It must leave no digits behind either, or they would count once the pad opens.
    platform.advance((wait - 1) * 1000.0);
    tapCode(gate().code());
    EXPECT_TRUE(gate().waiting()) << "the right code is no answer while the clock runs";
    EXPECT_TRUE(gate().entered().empty());
    platform.advance(1000);
    EXPECT_FALSE(clock->visible());
    EXPECT_TRUE(gate().waiting()) << "the wait does not eat the 15 s";
    tapButton(gate(), "_close");
  }
  ask();
  tapCode(gate().code());
  // Passing is what resets the series: the next wrong answer costs 10 s again, not another 120 s.
  EXPECT_EQ(outcomes.back(), true);
  ask();
  tapCode(wrongCode());
  ask();
  EXPECT_EQ(gate().secondsToWait(), 10) << "the right answer starts the waits again";
  tapButton(gate(), "_close");
}

TEST_F(GateTest, APressBegunBeforeTheQuestionAnswersNothing) {
  // A finger on each key, held while another ask comes: whichever lifts on the last digit would
  // finish the new code, right or wrong.
  ask("quit");
  // Each key gets its own pointer id, 2 to 11, so all ten presses are held at the same time.
  for (int d = 0; d <= 9; ++d) platform.press(keyAt(d), 2 + d);
  // The second ask ends the first as not passed, which is the `false` at the head of the outcomes
  // checked below.
  ask("quit");
  const std::string code = gate().code();
  // One digit is left open on purpose: if any of the releases below counted, it would complete the
  // code and end the question.
  tapCode(code.substr(0, pzGate::DIGITS - 1));
  for (int d = 0; d <= 9; ++d) platform.release(keyAt(d), 2 + d);
  EXPECT_EQ(gate().entered(), code.substr(0, pzGate::DIGITS - 1))
      << "the held fingers answered nothing";
  EXPECT_TRUE(gate().waiting());
  // A press begun on this question does count.
  platform.press(keyAt(code.back() - '0'), 2);
  platform.release(keyAt(code.back() - '0'), 2);
  EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
}

TEST_F(GateTest, TheGateStaysAboveWhatIsShownAfterItAndTakesEveryTouch) {
  auto screen = [this] {
    auto shown = std::make_shared<Shape>();
    // The shape covers the whole 1024 by 600 stage, so a touch that got past the gate would land
    // on it wherever it fell.
    shown->drawRect(0, 0, 1024, 600, 0xFF0000);
    manager->addChild(shown);
    return shown;
  };
  const auto under = screen();
  int touched = 0;
  const auto count = Listener::of([&](const Event&) { ++touched; });
  under->addEventListener(PointerEvent::TAP, count);
  ask();
  // A flow step shows a screen over everything on the game's display while the gate waits.
  const auto later = screen();
  later->addEventListener(PointerEvent::TAP, count);
  for (Point at : {Point{20, 20}, Point{512, 200}, Point{1000, 580}, Point{512, 560}})
    platform.tap(at);
  EXPECT_EQ(touched, 0);
  EXPECT_TRUE(gate().waiting()) << "a tap beside the keys is no answer";
  const std::string code = gate().code();
  tapCode(code.substr(0, pzGate::DIGITS - 1));
  // This spot is on the panel but on no key, and it clears the three digits typed so far. The one
  // digit typed next is then the only one entered.
  platform.tap({260, 470});
  tapCode(code.substr(pzGate::DIGITS - 1));
  EXPECT_EQ(gate().entered(), code.substr(pzGate::DIGITS - 1))
      << "a tap beside the keys, on the panel, starts the code again";
  // Clears that single digit too. Left in place, it would make a wrong answer together with the
  // first three digits of the code below.
  platform.tap({600, 560});
  tapCode(code);
  EXPECT_EQ(outcomes, std::vector<bool>{true}) << "the answer works over the later screen";
  // Both screens share one counter, so a count of exactly 1 also shows that the lower screen does
  // not get the tap as well.
  platform.tap({20, 20});
  EXPECT_EQ(touched, 1) << "once closed, the screen on top answers again";
}

TEST_F(GateTest, ANewAskEndsTheOneWaiting) {
  ask("_site1");
  ask("quit");
  EXPECT_EQ(outcomes, std::vector<bool>{false});
  EXPECT_TRUE(gate().waiting());
  // The code is accepted straight away, so a question replaced by another starts no wait.
  tapCode(gate().code());
  EXPECT_EQ(outcomes, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace zz::test
