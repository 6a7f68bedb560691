// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/FeedingBot.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/food/pzFoodItem.hpp"
#include "sim/Chance.hpp"
#include "sim/TouchInput.hpp"

namespace zz::sim {

namespace {
constexpr double FRAME_SECONDS = 0.04;
// A release this near the mouth feeds; a let-go stays well beyond it.
constexpr double FEED_REACH = 180;
constexpr double TAP_GAP_MIN = 0.35;  // seconds between the two taps
constexpr double TAP_GAP_MAX = 0.8;
constexpr double DEGREE = std::numbers::pi / 180;

double distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }
double direction(Point from, Point to) { return std::atan2(to.y - from.y, to.x - from.x); }
Point along(Point from, double angle, double length) {
  return {from.x + std::cos(angle) * length, from.y + std::sin(angle) * length};
}
int framesFor(double seconds) {
  return std::max(1, static_cast<int>(std::lround(seconds / FRAME_SECONDS)));
}
}  // namespace

FeedingBot::FeedingBot(pzManager& manager, TouchInput& fingers, Habits habits)
    : _view(manager), _fingers(fingers), _habits(habits) {}

void FeedingBot::frame() {
  if (!_view.live()) {
    _target = nullptr;  // between rounds the child looks afresh
    return;
  }
  if (_fingers.pressed(FINGER)) return;
  if (_waitFrames > 0) {
    --_waitFrames;
    return;
  }
  if (_secondTap) {
    _fingers.tap(*_secondTap, FINGER);
    _secondTap.reset();
    _waitFrames = WATCH_FRAMES;
    return;
  }
  if (!_target) {
    _move = drawMove();
    _target = choose(_move);
    if (_target) _waitFrames = framesFor(chance::between(_habits.reactionMin, _habits.reactionMax));
    return;
  }
  // The moment has passed: grab, if the item is still there and still what was meant.
  const auto& reach = _view.grabbable();
  if (std::find(reach.begin(), reach.end(), _target) == reach.end() || !suits(*_target, _move)) {
    _target = nullptr;
    return;
  }
  const auto mouth = _view.mouth();
  if (!mouth) return;  // wait until the creature stands still
  const int more =
      perform(_move, scattered(RoundView::centre(*_target), _habits.pressScatter), *mouth);
  _target = nullptr;
  _waitFrames = more > 0 ? more : WATCH_FRAMES;
}

FeedingBot::Move FeedingBot::drawMove() const {
  double r = random().next();
  for (auto [share, move] :
       {std::pair{_habits.swipe, Move::Swipe}, std::pair{_habits.wrongFood, Move::WrongFood},
        std::pair{_habits.letGo, Move::LetGo}, std::pair{_habits.fumble, Move::Fumble}}) {
    if (r < share) return move;
    r -= share;
  }
  return Move::Feed;
}

bool FeedingBot::suits(const pzFoodItem& item, Move move) const {
  if (move == Move::Swipe) {
    // Out of the mouth's reach, so a flick away cannot end on it.
    const auto mouth = _view.mouth();
    return !_view.fits(item) && (!mouth || distance(RoundView::centre(item), *mouth) > FEED_REACH);
  }
  return _view.fits(item) != (move == Move::WrongFood);
}

pzFoodItem* FeedingBot::choose(Move move) const {
  std::vector<pzFoodItem*>& candidates = _candidates;
  candidates.clear();
  for (pzFoodItem* item : _view.grabbable())
    if (suits(*item, move)) candidates.push_back(item);
  return candidates.empty() ? nullptr : candidates[chance::pick(candidates.size())];
}

int FeedingBot::perform(Move move, Point from, Point mouth) {
  switch (move) {
    case Move::Feed:
    case Move::WrongFood:
      return feed(from, mouth);
    case Move::LetGo:
      letGo(from, mouth);
      break;
    case Move::Swipe:
    case Move::Fumble:
      away(from, mouth);
      break;
  }
  return 0;
}

Point FeedingBot::scattered(Point at, double radius) const {
  if (radius <= 0) return at;
  const auto pause = RoundView::boundsOf(_view.pauseButton());
  Point to;
  do {
    const double r = radius * std::sqrt(random().next());
    to = along(at, chance::between(-std::numbers::pi, std::numbers::pi), r);
  } while (pause && pause->contains(to.x, to.y));
  return to;
}

int FeedingBot::feed(Point from, Point mouth) {
  if (_habits.twoTaps > 0 && chance::odds(_habits.twoTaps)) {
    _fingers.tap(from, FINGER);
    _secondTap = scattered(mouth, _habits.mouthScatter);
    return framesFor(chance::between(TAP_GAP_MIN, TAP_GAP_MAX));
  }
  if (chance::odds(0.5)) {
    // A drag to the mouth at a child's speed, landing somewhere on the lips.
    const Point to{mouth.x + chance::between(-20, 20), mouth.y + chance::between(-20, 20)};
    const double seconds = std::clamp(distance(from, to) / chance::between(900, 1400), 0.45, 0.9);
    _fingers.drag(from, to, seconds, FINGER);
  } else {
    // A quick flick roughly towards the mouth: for a steady hand well inside the 40 degrees
    // that feed.
    const double aim =
        direction(from, mouth) + chance::between(-_habits.aimScatter, _habits.aimScatter) * DEGREE;
    flick(from, aim);
  }
  return 0;
}

void FeedingBot::letGo(Point from, Point mouth) {
  const double gap = distance(from, mouth);
  const double stopAt = chance::between(_habits.letGoGapMin, _habits.letGoGapMax);
  // Slow, so it is no flick: the item goes back to where it was grabbed. Food already near
  // the mouth is only wiggled, which returns it too.
  const Point to =
      gap > stopAt && gap > FEED_REACH
          ? along(from, direction(from, mouth), gap - stopAt)
          : Point{from.x + chance::between(-15, 15), from.y + chance::between(-15, 15)};
  _fingers.drag(from, to, chance::between(0.7, 0.95), FINGER);
}

void FeedingBot::away(Point from, Point mouth) {
  flick(from, direction(from, mouth) + std::numbers::pi + chance::between(-45, 45) * DEGREE);
}

void FeedingBot::flick(Point from, double angle) {
  const Point to = along(from, angle, chance::between(110, 180));
  _fingers.drag(from, to, chance::between(0.16, 0.32), FINGER);
}

}  // namespace zz::sim
