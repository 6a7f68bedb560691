// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/food/pzFingerHelp.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "constants/pz.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

// Keeps two rings of recent tries, presses and drops, and turns the misses in each into a radius.
// The caller records presses, while release judges a drop twice, with the help and without, and
// records the difference itself. Each record overwrites the oldest slot, so the next radius read
// already reflects it.
void pzFingerHelp::record(Kind kind, bool hit) {
  const int before = misses(kind);
  Tries& tries = of(kind);
  tries.missed[static_cast<std::size_t>(tries.next)] = !hit;
  tries.next = (tries.next + 1) % TRIES;
  if (misses(kind) != before) {
    trace("Finger help: grab " + std::to_string(std::lround(grabRadius(true))) + " px, catch " +
          std::to_string(std::lround(catchRadius(true))) + " px");
  }
}

int pzFingerHelp::misses(Kind kind) const {
  const Tries& tries = of(kind);
  return static_cast<int>(std::count(tries.missed.begin(), tries.missed.end(), true));
}

double pzFingerHelp::grown(double plain, double limit, int misses) {
  // With 3 misses of 6 the grab radius is 79 + 51 × 3 / 6 = 104.5; with none it is plain, with 6
  // the limit.
  return plain + (limit - plain) * misses / TRIES;
}

double pzFingerHelp::grabRadius(bool on) const {
  return on ? grown(GRAB_RADIUS, GRAB_RADIUS_MAX, misses(Kind::Press)) : GRAB_RADIUS;
}

double pzFingerHelp::catchRadius(bool on) const {
  return on ? grown(CATCH_RADIUS, CATCH_RADIUS_MAX, misses(Kind::Drop)) : CATCH_RADIUS;
}

pzFoodRelease pzFingerHelp::release(Point start, Point end, Point mouth, double durationMs,
                                    bool creatureSwapping, bool on) {
  using Release = pzFoodRelease::Kind;
  pzFoodReach reach;
  if (on) reach = {catchRadius(true), ROLL_MARGIN, GUIDE_DEGREES, true};
  const pzFoodRelease helped =
      pzFoodRelease::classify(start, end, mouth, durationMs, creatureSwapping, reach);
  if (!on || creatureSwapping) return helped;  // measured only for the help; no try mid-jump
  const pzFoodRelease plain = pzFoodRelease::classify(start, end, mouth, durationMs, false);
  const double endGap2 = pz::dist2(end.x, end.y, mouth.x, mouth.y);
  // A drop that no rule took is still a miss if it was a real drag that ended nearer the mouth
  // than it began; other returns are no try.
  const bool fellShort = plain.kind == Release::Return &&
                         pz::dist2(start.x, start.y, end.x, end.y) >= pz::DRAG_MIN_DIST &&
                         endGap2 < DROP_WATCH * DROP_WATCH &&
                         endGap2 < pz::dist2(start.x, start.y, mouth.x, mouth.y);
  // The plain result decides first, so a drop that needed the help counts as a miss and keeps the
  // area grown.
  if (plain.kind == Release::Feed)
    record(Kind::Drop, true);
  else if (helped.kind == Release::Feed || helped.kind == Release::RollOn || fellShort)
    record(Kind::Drop, false);
  return helped;
}

}  // namespace zz
