// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A child feeding the creature with one finger. It waits for a live round, picks an item,
// takes a moment to react, then grabs the item at its centre and either drags it to the mouth
// or flicks it towards the mouth; after each move it watches the outcome before the next.
// Its habits say how quickly it reacts, how often it swipes food that does not fit off the
// screen (a flick away from the mouth, for points), and how often it slips: feeds food that
// does not fit, lets food go short of the mouth (a slow release away from it, so the item
// returns), or fumbles a flick away from the mouth (fitting food swiped away counts as a
// miss). Every other move feeds fitting food only. A feed is a drag or a flick, or by its
// habits two taps: one on the food, then after a moment one at the mouth. Its aim may be
// unsteady: presses scattered about the food's centre, second taps about the mouth, flicks
// wide of it.
//
// Moves never start while the creature jumps sides, and every drag ends within a second, so a
// grab that was right stays right if the request changes on the way.

#include <optional>

#include "sim/RoundBot.hpp"
#include "sim/RoundView.hpp"

namespace zz::sim {

class FeedingBot : public RoundBot {
 public:
  struct Habits {
    double reactionMin = 0.4;  // seconds from choosing an item to grabbing it
    double reactionMax = 0.8;
    // Shares of the moves; the rest feed fitting food.
    double swipe = 0;
    double wrongFood = 0;
    double letGo = 0;
    double fumble = 0;
    // Of the feeds, the share made by two taps.
    double twoTaps = 0;
    // How far from the food's centre a press may land, and a second tap from the mouth (px).
    double pressScatter = 0;
    double mouthScatter = 0;
    // A flick's aim, at most this far off the mouth (degrees).
    double aimScatter = 15;
    // How far short of the mouth a let-go stops (px).
    double letGoGapMin = 230;
    double letGoGapMax = 320;
  };

  static constexpr int FINGER = 1;
  // Frames spent watching after a move has ended.
  static constexpr int WATCH_FRAMES = 4;

  void frame() override;

 protected:
  FeedingBot(pzManager& manager, TouchInput& fingers, Habits habits);

 private:
  enum class Move { Feed, Swipe, WrongFood, LetGo, Fumble };

  Move drawMove() const;
  // An item for `move`, or null when none is in reach.
  pzFoodItem* choose(Move move) const;
  bool suits(const pzFoodItem& item, Move move) const;
  // Frames the move goes on after its first touch ends (the wait before a second tap).
  int perform(Move move, Point from, Point mouth);
  int feed(Point from, Point mouth);
  // A point within `radius` of `at`, uniform over the disc, never on the pause button (the
  // pilot leaves the pause screen alone); `at` itself for 0.
  Point scattered(Point at, double radius) const;
  void letGo(Point from, Point mouth);
  // A flick away from the mouth, well off the 40 degrees that would feed.
  void away(Point from, Point mouth);
  // A quick short move along `angle` (radians): fast enough to count as a flick.
  void flick(Point from, double angle);

  RoundView _view;
  TouchInput& _fingers;
  Habits _habits;
  pzFoodItem* _target = nullptr;  // the item chosen, until grabbed or gone
  Move _move = Move::Feed;
  int _waitFrames = 0;              // reaction left, or watching after a move
  std::optional<Point> _secondTap;  // where the second of two taps goes, once the wait is over
  mutable std::vector<pzFoodItem*> _candidates;  // choose's, kept so that a look allocates nothing
};

}  // namespace zz::sim
