// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/bonus/pzBonuses.hpp"

#include "constants/pz.hpp"
#include "game/pzFoodControl.hpp"
#include "game/round/pzMeter.hpp"
#include "game/round/pzRound.hpp"
#include "game/zib/pzBubble.hpp"
#include "sound/pzSoundManager.hpp"

namespace zz {

// Switches the timed bonus states on and off and counts their frames. A start sets the state's
// shared flag, zeroes its counter, applies its effect on food, bubble, meter or timer, and then
// calls the stops of the states it excludes. The per-frame count and the reset both walk this
// table through its member pointers, so a state left out of it would neither run out nor be
// cleared between rounds. Several of the calls go through the round, so the context must have one
// by then.
const std::array<pzBonuses::TimedState, 6> pzBonuses::STATES{{
    {&pzBonusFlags::inFreeze, &pzBonuses::_freezeFrames, &pzBonuses::stopFreeze},
    {&pzBonusFlags::inMono, &pzBonuses::_monoFrames, &pzBonuses::stopMono},
    {&pzBonusFlags::inRainbow, &pzBonuses::_rainbowFrames, &pzBonuses::stopRainbow},
    {&pzBonusFlags::inChaos, &pzBonuses::_chaosFrames, &pzBonuses::stopChaos},
    {&pzBonusFlags::inMushroom, &pzBonuses::_mushroomFrames, &pzBonuses::stopMushroom},
    {&pzBonusFlags::inBirthday, &pzBonuses::_birthdayFrames, &pzBonuses::stopBirthday},
}};

pzBonuses::pzBonuses(pzGameContext& game) : _game(game) {}

void pzBonuses::startFreeze() {
  begin(on().inFreeze, _freezeFrames);
  auto& round = *_game.round;
  round.meter->freeze();
  round.stopTimer();
  // The flag is already set here, so the redrift inside stopChaos runs with the freeze on and
  // chaos off.
  stopChaos();
  stopMushroom();
  _game.food->redrift();  // frozen food stops where it is
}

void pzBonuses::stopFreeze() {
  on().inFreeze = false;
  auto& round = *_game.round;
  round.meter->unfreeze();
  round.startTimer();
  _game.food->redrift();
}

void pzBonuses::startMono() {
  begin(on().inMono, _monoFrames);
  _game.food->allFoodLeave(pzFoodLeave::FadeReady);
  stopRainbow();
  stopBirthday();
}

void pzBonuses::stopMono() { on().inMono = false; }

void pzBonuses::startRainbow() {
  begin(on().inRainbow, _rainbowFrames);
  // Called after the flag is set, so the bubble changes its animation with the rainbow already on.
  _game.bubble->changeColorAnim();
  stopMono();
}

void pzBonuses::stopRainbow() {
  on().inRainbow = false;
  if (_game.state.ready) {
    _game.bubble->changeColorAnim();
    _game.sounds->playColor(_game.state.myColor);
    _game.sounds->playEffect("colorChange");
  }
  // Items judged in the first frames of the next picture may still fit the rainbow.
  _game.state.prevColor = "rainbow";
}

void pzBonuses::startChaos() {
  begin(on().inChaos, _chaosFrames);
  _game.food->redrift();
  stopFreeze();
}

void pzBonuses::stopChaos() {
  on().inChaos = false;
  _game.food->redrift();
}

void pzBonuses::startMushroom() {
  begin(on().inMushroom, _mushroomFrames);
  _game.food->tint();
  stopFreeze();
}

void pzBonuses::stopMushroom() {
  on().inMushroom = false;
  _game.food->untint();
}

void pzBonuses::startBirthday() {
  begin(on().inBirthday, _birthdayFrames);
  _game.food->allFoodLeave(pzFoodLeave::FadeReady);
  stopMono();
}

void pzBonuses::stopBirthday() { on().inBirthday = false; }

void pzBonuses::reset() {
  for (const auto& state : STATES) {
    // The flag is tested first because a stop acts even on a state that is off: stopFreeze, for
    // one, would start the round's timer.
    if (on().*state.on) (this->*state.stop)();
  }
}

void pzBonuses::update() {
  const int limit = static_cast<int>(_game.round->bonusTime * pz::FRAME_RATE);
  for (const auto& state : STATES) {
    if (!(on().*state.on)) continue;
    // The counter goes up before the comparison: with a bonusTime of 4 at 25 frames a second the
    // limit is 100, and the state ends on the 101st update.
    if (++(this->*state.frames) > limit) {
      _game.sounds->playEffect("endBonus");
      (this->*state.stop)();
    }
  }
}

}  // namespace zz
