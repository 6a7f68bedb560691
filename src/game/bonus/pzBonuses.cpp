/*
 * Runs the timed bonuses as pairs of a flag and a frame counter, tied together by one table of
 * member pointers. A start raises its flag, zeroes its counter and then stops the states it
 * excludes; update counts frames and calls the stop from the table. The stops do not test their
 * own flag, so a start may run one for a state that is off, while reset and update test it first.
 */
#include "game/bonus/pzBonuses.hpp"

#include "app/pzManager.hpp"
#include "constants/pz.hpp"
#include "game/food/pzFood.hpp"
#include "game/pzMeter.hpp"
#include "game/pzRound.hpp"
#include "game/zib/pzBubble.hpp"
#include "sound/pzSoundManager.hpp"

namespace zz {

// A state left out of this table would neither run out nor be ended by reset.
const std::array<pzBonuses::TimedState, 6> pzBonuses::STATES{{
    {&pzBonuses::inFreeze, &pzBonuses::_freezeFrames, &pzBonuses::stopFreeze},
    {&pzBonuses::inMono, &pzBonuses::_monoFrames, &pzBonuses::stopMono},
    {&pzBonuses::inRainbow, &pzBonuses::_rainbowFrames, &pzBonuses::stopRainbow},
    {&pzBonuses::inChaos, &pzBonuses::_chaosFrames, &pzBonuses::stopChaos},
    {&pzBonuses::inMushroom, &pzBonuses::_mushroomFrames, &pzBonuses::stopMushroom},
    {&pzBonuses::inBirthday, &pzBonuses::_birthdayFrames, &pzBonuses::stopBirthday},
}};

void pzBonuses::startFreeze() {
  begin(inFreeze, _freezeFrames);
  auto& round = *pz::screen->round;
  round.meter->freeze();
  round.stopTimer();
  stopChaos();
  stopMushroom();
  pz::screen->food->redrift();  // frozen food stops where it is
}

void pzBonuses::stopFreeze() {
  inFreeze = false;
  auto& round = *pz::screen->round;
  round.meter->unfreeze();
  round.startTimer();
  pz::screen->food->redrift();
}

void pzBonuses::startMono() {
  begin(inMono, _monoFrames);
  pz::screen->food->allFoodLeave("fadeReady");
  stopRainbow();
  stopBirthday();
}

void pzBonuses::stopMono() { inMono = false; }

void pzBonuses::startRainbow() {
  begin(inRainbow, _rainbowFrames);
  pz::screen->bubble->changeColorAnim();
  stopMono();
}

void pzBonuses::stopRainbow() {
  inRainbow = false;
  auto& screen = *pz::screen;
  // Outside a ready screen only the flag and prevColor change, so no request is shown or spoken
  // between rounds.
  if (screen.ready) {
    screen.bubble->changeColorAnim();
    screen.soundsManager->playColor(screen.myColor);
    screen.soundsManager->playEffect("colorChange");
  }
  // Items judged in the first frames of the next picture may still fit the rainbow.
  screen.prevColor = "rainbow";
}

void pzBonuses::startChaos() {
  begin(inChaos, _chaosFrames);
  // If a freeze was on, inFreeze is still set during this call; stopFreeze clears it and redrifts
  // again, so the last pass sees chaos without the freeze.
  pz::screen->food->redrift();
  stopFreeze();
}

void pzBonuses::stopChaos() {
  inChaos = false;
  pz::screen->food->redrift();
}

void pzBonuses::startMushroom() {
  begin(inMushroom, _mushroomFrames);
  pz::screen->food->tint();
  stopFreeze();
}

void pzBonuses::stopMushroom() {
  inMushroom = false;
  pz::screen->food->untint();
}

void pzBonuses::startBirthday() {
  begin(inBirthday, _birthdayFrames);
  pz::screen->food->allFoodLeave("fadeReady");
  stopMono();
}

void pzBonuses::stopBirthday() { inBirthday = false; }

void pzBonuses::reset() {
  for (const auto& state : STATES) {
    if (this->*state.on) (this->*state.stop)();
  }
}

void pzBonuses::update() {
  // The cast drops the fraction: a bonusTime of 4.5 at 25 frames a second gives 112, and the state
  // ends on its 113th counted frame.
  const int limit = static_cast<int>(pz::screen->round->bonusTime * pz::FRAME_RATE);
  for (const auto& state : STATES) {
    if (!(this->*state.on)) continue;
    if (++(this->*state.frames) > limit) {
      pz::screen->soundsManager->playEffect("endBonus");
      (this->*state.stop)();
    }
  }
}

}  // namespace zz
