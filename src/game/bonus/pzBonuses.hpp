// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six timed bonus states (freeze, mono, rainbow, chaos, the mushroom's psychedelic tint and
// birthday): each is switched on when its bonus food is eaten in a live round and lasts
// int(bonusTime × 25) + 1 frames of the frame loop, unless another bonus, the creature's double
// tap (birthday) or the end of the round ends it first. The `in...` flags are the game's shared
// state (pzGameState::bonus), which the game objects read; the instant bonuses (present, promotion,
// poison) act through the round and need no state here.
//
// Rules between the states: a freeze ends chaos and the mushroom, chaos and the mushroom end a
// freeze, mono ends rainbow and birthday, rainbow and birthday end mono. A stop called by a start
// runs in full whether that state was on or not (so starting chaos always restarts the meter and
// the round's timer, and starting mono in a live round announces the request again). Only a state
// that runs out plays "endBonus". One object; the context reaches it as `bonuses`.

#include <array>

#include "game/pzGameContext.hpp"

namespace zz {

class pzBonuses {
 public:
  explicit pzBonuses(pzGameContext& game);

  // The states on now.
  const pzBonusFlags& flags() const { return _game.state.bonus; }

  // Called by the food item when the bonus is eaten in a live round. Starting a state that is
  // already on starts its time again.
  void startFreeze();
  void startMono();
  void startRainbow();
  void startChaos();
  void startMushroom();
  void startBirthday();

  void stopFreeze();
  void stopMono();
  void stopRainbow();  // in a live round the request is shown and announced again
  void stopChaos();
  void stopMushroom();
  void stopBirthday();  // also the creature's double tap

  // Stops every state that is on, in the order freeze, mono, rainbow, chaos, mushroom,
  // birthday, without "endBonus". The manager calls it at a game's reset and at the end of
  // every live round.
  void reset();
  // One frame of the frame loop (not called while paused): counts each state that is on and
  // ends, with "endBonus", each that has now run more than int(bonusTime × 25) frames. The
  // limit is read afresh every frame, as bonusTime may shrink during play.
  void update();

 private:
  struct TimedState {
    bool pzBonusFlags::*on;
    int pzBonuses::*frames;
    void (pzBonuses::*stop)();
  };
  // The states in the order in which update and reset visit them.
  static const std::array<TimedState, 6> STATES;

  void begin(bool& on, int& frames) {
    frames = 0;
    on = true;
  }
  pzBonusFlags& on() { return _game.state.bonus; }

  pzGameContext& _game;

  int _freezeFrames = 0;
  int _monoFrames = 0;
  int _rainbowFrames = 0;
  int _chaosFrames = 0;
  int _mushroomFrames = 0;
  int _birthdayFrames = 0;
};

}  // namespace zz
