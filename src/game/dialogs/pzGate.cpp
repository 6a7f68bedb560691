// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dialogs/pzGate.hpp"

#include <algorithm>
#include <cmath>

#include "constants/pz.hpp"
#include "lib/utils/Words.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/display/TextField.hpp"
#include "platform/net/Browser.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Trace.hpp"
#include "sound/pzSoundManager.hpp"
#include "store/pzSO.hpp"

namespace zz {

namespace {

// Asks for a random code spelled out in words and passes the verdict to a stored callback. An ask
// draws the question, puts the pad up and starts showWait, which ticks until any stored wait is
// over and only then starts the answer time. Taps are filtered on their way down to the keys,
// collected digit by digit and judged when the code is full. Every ending, right, wrong, closed or
// timed out, goes through close, which tidies up before it calls back. The wrong-answer count and
// the end of the wait live in the store, not in the object.
constexpr std::array<const char*, 2> PRESSES{PointerEvent::TOUCH_BEGIN, PointerEvent::MOUSE_DOWN};

double wallNow() { return Runtime::current().clock().wallTime(); }

int pointerOf(const Event& event) {
  // An event that is not a pointer event gets -1, so its press and tap still match each other.
  const auto* pointer = dynamic_cast<const PointerEvent*>(&event);
  return pointer ? pointer->touchPointID() : -1;
}

void stop(const Event& event) {
  if (const auto* travelling = dynamic_cast<const DisplayEvent*>(&event))
    travelling->stopPropagation();
}

}  // namespace

pzGate::pzGate(pzGameContext& game)
    : pzDialog(game, "gateMC",
               {KEYS[0], KEYS[1], KEYS[2], KEYS[3], KEYS[4], KEYS[5], KEYS[6], KEYS[7], KEYS[8],
                KEYS[9], "_close"},
               false, pzButtons::Scan::GrownUpsScreen),
      _onPress(Listener::of([this](const Event& e) { _pressedHere.insert(pointerOf(e)); })),
      _onTap(Listener::of([this](const Event& e) {
        // A press from before the pad opened lifts on a question it never saw.
        if (!_pressedHere.contains(pointerOf(e))) stop(e);
        // Each press is good for one tap; the next tap of this pointer needs a new press.
        _pressedHere.erase(pointerOf(e));
      })),
      _onBeside(Listener::of([this](const Event&) {
        // A tap beside the keys starts the code again: a code comes only from taps in a row on
        // the pad, as a grown-up enters it.
        _entered.clear();
        showEntered();
      })) {
  // Registered for the capture phase, on the way down to the keys: _onTap can therefore stop a
  // stale tap before any button hears it.
  for (const char* press : PRESSES) mc->addEventListener(press, _onPress, true);
  mc->addEventListener(PointerEvent::TAP, _onTap, true);
  if (auto dim = mc->getChildByName("dim")) dim->addEventListener(PointerEvent::TAP, _onBeside);
  for (std::size_t digit = 0; digit < KEYS.size(); ++digit) {
    auto key = std::dynamic_pointer_cast<DisplayObjectContainer>(button(KEYS[digit]));
    auto number =
        key ? std::dynamic_pointer_cast<TextField>(key->getChildByName("number")) : nullptr;
    if (number) number->setText(std::to_string(digit));
  }
}

pzGate::~pzGate() {
  // Both delayed calls capture `this`, so they must not outlive the gate.
  _timeOut.cancel();
  _tick.cancel();
  for (const char* press : PRESSES) mc->removeEventListener(press, _onPress, true);
  mc->removeEventListener(PointerEvent::TAP, _onTap, true);
  if (auto dim = mc->getChildByName("dim")) dim->removeEventListener(PointerEvent::TAP, _onBeside);
}

std::string_view pzGate::digitWord(int digit) {
  static constexpr std::array<std::string_view, 10> WORDS{"zero", "one", "two",   "three", "four",
                                                          "five", "six", "seven", "eight", "nine"};
  // Clamped so that an out-of-range digit cannot index past the table: 12 gives "nine" and -1
  // gives "zero".
  return WORDS[static_cast<std::size_t>(std::clamp(digit, 0, 9))];
}

double pzGate::waitAfter(int wrongAnswers) {
  if (wrongAnswers <= 0) return 0;
  // The wait doubles from 10 seconds: 10, 20, 40 and 80 for the first four wrong answers; the
  // fifth would give 160 and is cut to 120.
  return std::min(LONGEST_WAIT_SECONDS, FIRST_WAIT_SECONDS * std::exp2(wrongAnswers - 1));
}

int pzGate::secondsToWait() const {
  const double left = (static_cast<double>(pzSO::getNumber(WAIT_UNTIL_KEY, 0)) - wallNow()) / 1000;
  // A clock set back must not lengthen the wait beyond its longest.
  return static_cast<int>(std::ceil(std::clamp(left, 0.0, LONGEST_WAIT_SECONDS)));
}

void pzGate::newQuestion() {
  // Each digit on its own from the one random source: all CODES codes are as likely.
  _code.clear();
  _question.clear();
  for (int i = 0; i < DIGITS; ++i) {
    // The min keeps the digit at 9 even if the source were to return exactly 1. Code and question
    // grow from the same digit, so they cannot disagree.
    const int digit = std::min(9, static_cast<int>(random().next() * 10));
    _code += static_cast<char>('0' + digit);
    _question += (_question.empty() ? "" : " ") + std::string(digitWord(digit));
  }
  std::string shown;
  // The text on screen takes its words through Words::of and separates them with commas, while
  // _question keeps the plain words of digitWord.
  for (char digit : _code) shown += (shown.empty() ? "" : ", ") + Words::of(digitWord(digit - '0'));
  if (auto field = text("question")) field->setText(shown);
}

void pzGate::ask(std::string purpose, Done done) {
  // Must come before the new purpose and callback are stored: close traces the old purpose and
  // calls the old callback with false.
  if (waiting()) close(false, "closed by another question");
  _purpose = std::move(purpose);
  _done = std::move(done);
  newQuestion();
  _entered.clear();
  showEntered();
  // On top of whatever is shown now or later: the stage holds the game's display.
  remove();
  // Without a stage the holder stays as it was, and the gate is added there.
  if (Stage* stage = _game.display.stage()) holder = stage;
  mc->setAlpha(1);
  add();
  buttonTaps(true);
  if (_game.sounds) _game.sounds->playEffect("askGrownUp");
  showWait();
}

void pzGate::showWait() {
  // Read afresh from the store on each tick rather than counted down, so the clock shown follows
  // the wall clock. 65 seconds left shows as "1:05".
  const int left = secondsToWait();
  if (auto clock = mc->getChildByName("clock")) clock->setVisible(left > 0);
  if (auto field = text("wait", "clock"))
    field->setText(left > 0 ? std::to_string(left / 60) + ":" + (left % 60 < 10 ? "0" : "") +
                                  std::to_string(left % 60)
                            : "");
  for (std::string_view key : KEYS)
    if (auto shown = button(key)) shown->setAlpha(left > 0 ? 0.35 : 1);
  if (left > 0) {
    _timeOut.cancel();
    // Calls itself again after a second; the answer time does not run while the wait lasts.
    _tick = DelayedCall::after(1, [this] { showWait(); });
    return;
  }
  // The pad opens: what was pressed before answers nothing, and the grown-up has ANSWER_SECONDS.
  _pressedHere.clear();
  _timeOut = DelayedCall::after(ANSWER_SECONDS, [this] { close(false, "no answer"); });
}

void pzGate::showEntered() {
  std::string shown;
  for (int i = 0; i < DIGITS; ++i) {
    if (i > 0) shown += "  ";
    // With "49" entered and four digits wanted this gives "4  9  _  _".
    shown += i < static_cast<int>(_entered.size()) ? _entered.substr(i, 1) : "_";
  }
  if (auto field = text("entered")) field->setText(shown);
}

void pzGate::openLink(std::string_view name, std::function<void()> after) {
  std::string link(name);
  // The callback runs long after this call returns, so it holds its own copy of the name instead
  // of the caller's view.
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
  if (name == "_close") {
    click();
    close(false, "closed");
    return;
  }
  // Keys do nothing during the wait; the close button is handled above, so it still works then.
  if (secondsToWait() > 0) return;
  const auto key = std::find(KEYS.begin(), KEYS.end(), name);
  if (key != KEYS.end()) {
    click();
    // The position in KEYS is the digit: "_key7" stands at index 7.
    enter(static_cast<int>(key - KEYS.begin()));
  }
}

void pzGate::enter(int digit) {
  _entered += static_cast<char>('0' + digit);
  showEntered();
  // Nothing is judged before the last digit, so a wrong first digit gives no hint.
  if (static_cast<int>(_entered.size()) < DIGITS) return;
  if (_entered == _code) {
    // A right answer clears both the count and the wait, so the next wrong one starts again at 10
    // seconds.
    pzSO::setNumber(WRONG_ANSWERS_KEY, 0);
    pzSO::setNumber(WAIT_UNTIL_KEY, 0);
    close(true, "passed");
    return;
  }
  const auto wrong = static_cast<int>(pzSO::getNumber(WRONG_ANSWERS_KEY, 0)) + 1;
  pzSO::setNumber(WRONG_ANSWERS_KEY, wrong);
  // The store holds milliseconds: a second wrong answer in a row sets the time to now plus 20 ×
  // 1000. It is written before close, so an ask made from the callback already meets the wait.
  pzSO::setNumber(WAIT_UNTIL_KEY, static_cast<std::int64_t>(wallNow() + waitAfter(wrong) * 1000));
  close(false, "wrong answer");
}

void pzGate::close(bool passed, std::string_view outcome) {
  _timeOut.cancel();
  _tick.cancel();
  buttonTaps(false);
  remove();
  trace("Parents' gate for " + _purpose + ": " + std::string(outcome));
  // The caller may ask again from its answer: the gate is idle by then.
  Done done = std::move(_done);
  // Emptied before the call: an ask from inside `done` stores its own callback in _done, and
  // clearing afterwards would wipe it.
  _done = nullptr;
  if (done) done(passed);
}

}  // namespace zz
