// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dialogs/pzLevelUp.hpp"

#include <algorithm>

#include "constants/pz.hpp"
#include "core/Function.hpp"
#include "game/round/pzRound.hpp"
#include "platform/display/TextField.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/tween/Tween.hpp"

namespace zz {

// Shows the won round's bonuses and grade, then raises the selection event when the player taps or
// the game is quit from the pause screen. `active` is true from show until hide or an untapped
// skip, and the pause screen reads it to tell whether this dialog must be ended.
pzLevelUp::pzLevelUp(pzGameContext& game) : pzDialog(game, "levelUpMC", {"_next"}, true) {}

pzLevelUp::~pzLevelUp() = default;

void pzLevelUp::show() {
  pzRound* round = _game.round;
  trace("Level Up Screen.");
  active = true;
  fadeIn();
  // Each bonus is fetched just once, because computing it also adds it to the score; the counting
  // works on the returned value.
  countUp("timeBonus", round ? round->getTimeBonus() : 0);
  countUp("styleBonus", round ? round->getStyleBonus() : 0);
  if (auto grade = std::dynamic_pointer_cast<MovieClip>(mc->getChildByName("grade"))) {
    grade->gotoAndStop(std::clamp(round ? round->getLevelGrade() : 1, 1, 3));
  }
  buttonTaps(true);
}

void pzLevelUp::countUp(std::string_view name, int value) {
  auto field = text(name);
  if (!field) return;
  // Ends a count left over from an earlier show, which would go on writing its old value.
  Tween::killTweensOf(*field);
  field->setText("0");
  // The count follows the clock, so it ends on the value whatever the frame rate.
  const double start = getTimer();
  // The alpha is only a carrier: the tween is there for its callbacks, which do the counting.
  Record count{{"alpha", 1}};
  count.set("onUpdate", Function::action([field, value, start](Function::Args) {
              // Halfway through the 0.8 seconds `done` is 0.5, so a bonus of 500 shows 250; the
              // min keeps a late frame from overshooting.
              const double done = std::min(1.0, (getTimer() - start) / (COUNT_SECONDS * 1000));
              field->setText(std::to_string(static_cast<int>(value * done)));
            }));
  count.set("onComplete", Function::action([field, value](Function::Args) {
              field->setText(std::to_string(value));
            }));
  Tween::to(field, COUNT_SECONDS, count);
}

void pzLevelUp::skip(bool tapped) {
  if (tapped) {
    click();
  } else {
    // Gone before the flow hears the event, so its hide() finds nothing to fade.
    active = false;
    buttonTaps(false);
    remove();
  }
  dispatchEvent(pz::LEVEL_UP_SELECTION);
}

void pzLevelUp::hide() {
  if (!inside) return;
  active = false;
  fadeOut();
}

void pzLevelUp::onButton(const std::string&) { skip(true); }

}  // namespace zz
