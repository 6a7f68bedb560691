// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grown-ups' gate: what stands before every way out of the game (the web links, the rating
// page, the parents' corner, quitting while the child lock is on). It asks for DIGITS digits
// in a given order, written out in words ("four, nine, two, seven"), drawn afresh from the one
// random source each time, to be tapped on a pad of the ten digits whose layout never changes; as
// it opens the creature says "Ask a grown-up to help!" (never the digits). The right digits let the
// caller go on; a wrong last digit, the close button or ANSWER_SECONDS without an answer close the
// gate and let nothing through. Each attempt is one trace line, "Parents' gate for <purpose>: " and
// its outcome.
//
// Fingers that cannot read pass one attempt in CODES whatever they tap: every code is as likely
// and nothing on the screen shows which. A tap beside the keys starts the code again, so an
// attempt is DIGITS taps in a row on the pad. After each wrong answer the next attempt waits, twice
// as long each time up to LONGEST_WAIT_SECONDS, with a small clock on the gate; the wait is
// stored, so restarting the game does not shorten it. Only a press that began on the question
// shown answers it: a finger held down from before (a previous gate) answers nothing.
//
// While it is up the gate lies above everything, on the stage over the game's display, so a
// screen or dialog shown after it opened comes under it; it covers the whole screen, so nothing
// under it takes a touch. It works the same while the game is paused.

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "core/Listener.hpp"
#include "game/dialogs/pzDialog.hpp"
#include "platform/runtime/DelayedCall.hpp"

namespace zz {

class pzGate : public pzDialog {
 public:
  static constexpr double ANSWER_SECONDS = 15;
  static constexpr int DIGITS = 4;
  static constexpr int CODES = 10000;  // 10 to the power DIGITS
  static constexpr double FIRST_WAIT_SECONDS = 10;
  static constexpr double LONGEST_WAIT_SECONDS = 120;
  // The pad's keys, by the digit each shows.
  static constexpr std::array<std::string_view, 10> KEYS{
      "_key0", "_key1", "_key2", "_key3", "_key4", "_key5", "_key6", "_key7", "_key8", "_key9"};
  // The store's keys of the wait: wrong answers since the last right one, and the wall-clock
  // time (ms since 1970) before which the next attempt waits.
  static constexpr std::string_view WRONG_ANSWERS_KEY = "gateWrongAnswers";
  static constexpr std::string_view WAIT_UNTIL_KEY = "gateWaitUntil";

  // True after the right answer; false after a wrong one, the close button, the time-out, or
  // when another ask took the gate's place.
  using Done = std::function<void(bool passed)>;

  // The clip `gateMC`, idle.
  explicit pzGate(pzGameContext& game);
  ~pzGate() override;

  // Shows a new question on top of everything for `purpose` (a link's name, "parents' corner",
  // "quit"); `done` follows the answer. An ask while the gate waits ends the previous one first.
  void ask(std::string purpose, Done done);
  // Asks for the link `name` of the links table and opens it in the browser on the right
  // answer; `after` runs whatever the outcome, once the gate has closed.
  void openLink(std::string_view name, std::function<void()> after = {});
  // openLink through the game's gate; without one nothing opens and `after` runs at once.
  static void guardedLink(pzGameContext& game, std::string_view name,
                          std::function<void()> after = {});

  bool waiting() const { return inside; }
  // The question ("four nine two seven") and its digits ("4927").
  const std::string& question() const { return _question; }
  const std::string& code() const { return _code; }
  // The digits tapped so far on this question.
  const std::string& entered() const { return _entered; }
  // Whole seconds before the pad takes an answer; 0 when it takes one now.
  int secondsToWait() const;
  // The wait after `wrongAnswers` wrong answers in a row (0 after none).
  static double waitAfter(int wrongAnswers);

  // "seven" for 7.
  static std::string_view digitWord(int digit);

 private:
  void onButton(const std::string& name) override;
  void newQuestion();
  void enter(int digit);
  // Shows the clock while the wait lasts, ticking each second; the pad opens once it is over.
  void showWait();
  void showEntered();
  // Closes the gate with `outcome` traced; `passed` goes to the waiting caller.
  void close(bool passed, std::string_view outcome);

  std::string _purpose;
  Done _done;
  std::string _question;
  std::string _code;
  std::string _entered;
  // The pointers pressed since the pad last opened: only their taps answer.
  std::set<int> _pressedHere;
  Listener _onPress;
  Listener _onTap;
  Listener _onBeside;
  DelayedCall _timeOut;
  DelayedCall _tick;
};

}  // namespace zz
