// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dialogs/pzGate.hpp"

#include <algorithm>
#include <sstream>
#include <vector>

#include "constants/pz.hpp"
#include "lib/utils/Words.hpp"
#include "platform/display/TextField.hpp"
#include "platform/net/Browser.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Trace.hpp"
#include "sound/pzSoundManager.hpp"

namespace zz {

namespace {

// A whole number in [from, to], from the one random source.
int draw(int from, int to) {
  return from + static_cast<int>(random().next() * static_cast<double>(to - from + 1));
}

std::shared_ptr<TextField> label(const DisplayObjectPtr& button) {
  auto clip = std::dynamic_pointer_cast<DisplayObjectContainer>(button);
  return clip ? std::dynamic_pointer_cast<TextField>(clip->getChildByName("number")) : nullptr;
}

// The question in the language the game speaks, word by word ("five plus three").
std::string inWords(const std::string& question) {
  std::string shown;
  std::istringstream words(question);
  for (std::string word; words >> word;) shown += (shown.empty() ? "" : " ") + Words::of(word);
  return shown;
}

}  // namespace

pzGate::pzGate(pzGameContext& game)
    : pzDialog(game, "gateMC", {"_answer1", "_answer2", "_answer3", "_answer4", "_close"}, false) {}

pzGate::~pzGate() { _timeOut.cancel(); }

std::string_view pzGate::numberWord(int n) {
  static constexpr std::array<std::string_view, 21> WORDS{
      "zero",     "one",     "two",     "three",     "four",     "five",     "six",
      "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",   "thirteen",
      "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen", "twenty"};
  return n >= 0 && n <= 20 ? WORDS[static_cast<std::size_t>(n)] : "many";
}

void pzGate::newQuestion() {
  // Small numbers, so that a grown-up answers at once; a sum or a product, so that a child who
  // learnt one answer by heart meets another the next time.
  const bool sum = random().next() < 0.5;
  const int a = sum ? draw(2, 9) : draw(2, 5);
  const int b = sum ? draw(2, 9) : draw(2, 5);
  const int right = sum ? a + b : a * b;
  _question =
      std::string(numberWord(a)) + (sum ? " plus " : " times ") + std::string(numberWord(b));

  // Three wrong answers close to the right one, so that none stands out.
  std::vector<int> near;
  for (int d : {-3, -2, -1, 1, 2, 3})
    if (right + d > 0) near.push_back(right + d);
  std::vector<int> shown{right};
  while (shown.size() < ANSWERS) {
    const auto i = static_cast<std::size_t>(draw(0, static_cast<int>(near.size()) - 1));
    shown.push_back(near[i]);
    near.erase(near.begin() + static_cast<std::ptrdiff_t>(i));
  }
  std::sort(shown.begin(), shown.end());
  std::copy(shown.begin(), shown.end(), _answers.begin());
  _right = static_cast<int>(std::find(shown.begin(), shown.end(), right) - shown.begin());
}

void pzGate::ask(std::string purpose, Done done) {
  if (waiting()) close(false, "closed by another question");
  _purpose = std::move(purpose);
  _done = std::move(done);
  newQuestion();
  if (auto field = text("question")) field->setText(inWords(_question) + Words::of("?"));
  for (int i = 0; i < ANSWERS; ++i) {
    if (auto field = label(button(ANSWER_BUTTONS[static_cast<std::size_t>(i)])))
      field->setText(std::to_string(_answers[static_cast<std::size_t>(i)]));
  }
  // On top of whatever is shown, the pause screen and the options included.
  remove();
  mc->setAlpha(1);
  add();
  buttonTaps(true);
  if (_game.sounds) _game.sounds->playEffect("askGrownUp");
  _timeOut = DelayedCall::after(ANSWER_SECONDS, [this] { close(false, "no answer"); });
}

void pzGate::openLink(std::string_view name, std::function<void()> after) {
  std::string link(name);
  ask(link, [link, after = std::move(after)](bool passed) {
    if (passed) {
      const auto* entry = pz::lookup(pz::LINKS, link);
      if (!entry || !Browser::open(entry->url))
        trace("ERROR - gate: the link " + link + " could not be opened");
    }
    if (after) after();
  });
}

void pzGate::guardedLink(pzGameContext& game, std::string_view name, std::function<void()> after) {
  if (game.gate) {
    game.gate->openLink(name, std::move(after));
    return;
  }
  trace("ERROR - gate: no gate, so the link " + std::string(name) + " stays closed");
  if (after) after();
}

void pzGate::onButton(const std::string& name) {
  click();
  if (name == "_close") {
    close(false, "closed");
  } else if (name == rightButton()) {
    close(true, "passed");
  } else {
    close(false, "wrong answer");
  }
}

void pzGate::close(bool passed, std::string_view outcome) {
  _timeOut.cancel();
  buttonTaps(false);
  remove();
  trace("Parents' gate for " + _purpose + ": " + std::string(outcome));
  // The caller may ask again from its answer: the gate is idle by then.
  Done done = std::move(_done);
  _done = nullptr;
  if (done) done(passed);
}

}  // namespace zz
