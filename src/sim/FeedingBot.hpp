// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A child feeding the creature with one finger. It waits for a live round, picks an item,
// takes a moment to react, then grabs the item at its centre and either drags it to the mouth
// or flicks it towards the mouth; after each move it watches the outcome before the next.
// Its habits say how quickly it reacts, how often it swipes food that does not fit off the
// screen (a flick away from the mouth, for points), and how often it slips: feeds food that
// does not fit, lets food go short of the mouth (a slow release away from it, so the item
// returns), or fumbles a flick away from the mouth (fitting food swiped away counts as a
// miss). Every other move feeds fitting food only.
//
// Moves never start while the creature jumps sides, and every drag ends within a second, so a
// grab that was right stays right if the request changes on the way.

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
  void perform(Move move, Point from, Point mouth);
  void feed(Point from, Point mouth);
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
  int _waitFrames = 0;  // reaction left, or watching after a move
};

}  // namespace zz::sim
