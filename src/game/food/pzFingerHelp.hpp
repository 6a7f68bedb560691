// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Help for small and unsteady fingers. It keeps the outcome of the child's last few tries of
// two kinds, presses at the food and drops at the creature, and from the misses among them
// grows the area a press grabs food in and the area around the mouth that catches a drop (or a
// second tap). Each area grows in even steps with every miss among the last TRIES and shrinks
// again as hits push the misses out, between its plain size and its limit.
//
// A press is a try when it lands within PRESS_WATCH px of a food item's centre: a hit within
// the plain 79 px, a miss beyond (also when the grown area takes it). A drop is a try when it
// is let go within DROP_WATCH px of the mouth, closer than it was grabbed: a hit within the
// plain 180 px, a miss beyond. A flick aimed within the plain 40 degrees is a hit, one guided
// in beyond them a miss.
//
// Whether the help is on is the game's (pzGameState::fingerHelp); only then are tries
// measured, and off the areas keep their plain sizes. A change of size is traced
// ("Finger help: grab 96 px, catch 180 px").

#include <array>

#include "game/food/pzFoodRelease.hpp"

namespace zz {

class pzFingerHelp {
 public:
  static constexpr int TRIES = 6;
  static constexpr double GRAB_RADIUS = 79;
  static constexpr double GRAB_RADIUS_MAX = 130;
  static constexpr double PRESS_WATCH = 200;
  static constexpr double CATCH_RADIUS = 180;
  static constexpr double CATCH_RADIUS_MAX = 270;
  static constexpr double DROP_WATCH = 450;
  // Beyond the catch area, a slow drop this much further out rolls on to the mouth.
  static constexpr double ROLL_MARGIN = 90;
  // A flick aimed this far off the mouth is still guided in (plain: 40 degrees).
  static constexpr double GUIDE_DEGREES = 65;

  enum class Kind { Press, Drop };

  // A try of `kind`, hit or missed; the oldest of the last TRIES is forgotten.
  void record(Kind kind, bool hit);
  // Misses among the last TRIES of `kind`.
  int misses(Kind kind) const;
  // The area's radius now, in px: plain while `on` is false.
  double grabRadius(bool on) const;
  double catchRadius(bool on) const;
  // What letting go of a drag does with the help `on` (see pzFoodRelease); with it on, the
  // drop is recorded when it is a try.
  pzFoodRelease release(Point start, Point end, Point mouth, double durationMs,
                        bool creatureSwapping, bool on);

 private:
  struct Tries {
    std::array<bool, TRIES> missed{};
    int next = 0;
  };
  Tries& of(Kind kind) { return kind == Kind::Press ? _presses : _drops; }
  const Tries& of(Kind kind) const { return kind == Kind::Press ? _presses : _drops; }
  static double grown(double plain, double limit, int misses);

  Tries _presses, _drops;
};

}  // namespace zz
