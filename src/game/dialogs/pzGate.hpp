// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The grown-ups' gate: what stands before every way out of the game (the web links, the rating
// page, the parents' corner, quitting while the child lock is on). It asks a sum or a product
// of two numbers written out in words ("seven plus five"), drawn afresh from the one random
// source each time, with four number buttons to answer; as it opens the creature says "Ask a
// grown-up to help!". The right answer lets the caller go on; a wrong answer, the close button
// or ANSWER_SECONDS without an answer close the gate and let nothing through. Each attempt is
// one trace line, "Parents' gate for <purpose>: " and its outcome.
//
// The gate covers the whole screen, so nothing under it takes a touch while it waits, and it
// works the same while the game is paused.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "game/dialogs/pzDialog.hpp"
#include "platform/runtime/DelayedCall.hpp"

namespace zz {

class pzGate : public pzDialog {
 public:
  static constexpr double ANSWER_SECONDS = 15;
  static constexpr int ANSWERS = 4;
  // The number buttons, left to right; their answers go up from left to right.
  static constexpr std::array<std::string_view, ANSWERS> ANSWER_BUTTONS{"_answer1", "_answer2",
                                                                        "_answer3", "_answer4"};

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
  // The question shown ("seven plus five") and its answer.
  const std::string& question() const { return _question; }
  int answer() const { return _answers[_right]; }
  // The button with the right answer, and one with a wrong one.
  std::string_view rightButton() const { return ANSWER_BUTTONS[_right]; }
  std::string_view wrongButton() const { return ANSWER_BUTTONS[(_right + 1) % ANSWERS]; }

  // "seven" for 7; numbers from 0 to 20.
  static std::string_view numberWord(int n);

 private:
  void onButton(const std::string& name) override;
  void newQuestion();
  // Closes the gate with `outcome` traced; `passed` goes to the waiting caller.
  void close(bool passed, std::string_view outcome);

  std::string _purpose;
  Done _done;
  std::string _question;
  std::array<int, ANSWERS> _answers{};
  int _right = 0;
  DelayedCall _timeOut;
};

}  // namespace zz
