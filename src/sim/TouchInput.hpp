// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player's fingers on the headless platform, spread over virtual time as real fingers are:
// a drag presses now, moves once a frame and releases when its time is up, while the game
// runs in between. Every simulated input (scripted lines and bots) goes through here. Touch
// point ids are a finger's; on a device without touch every finger is the mouse.

#include <map>
#include <optional>
#include <vector>

#include "platform/display/Point.hpp"
#include "platform/runtime/DelayedCall.hpp"

namespace zz {
class HeadlessPlatform;
}

namespace zz::sim {

class TouchInput {
 public:
  static constexpr double MOVE_SECONDS = 0.04;  // one move a frame

  explicit TouchInput(HeadlessPlatform& platform);
  ~TouchInput();
  TouchInput(const TouchInput&) = delete;
  TouchInput& operator=(const TouchInput&) = delete;

  // Single events, now.
  void down(int id, Point at);
  void move(int id, Point at);
  void up(int id, Point at);
  // A press and release at one point, now.
  void tap(Point at, int id = 1);
  // Presses at `from` now and releases at `to` after `seconds`, moving in a straight line at
  // even speed in between. A finger still busy with an earlier drag lets go of it first.
  void drag(Point from, Point to, double seconds, int id = 1);
  // Whether finger `id` is pressed (by a drag under way or a down without its up).
  bool pressed(int id) const;

 private:
  // One step of a drag: where the finger goes, and whether it lets go there.
  struct Step {
    TouchInput* input;
    int id;
    Point at;
    bool last;
  };
  // A finger's drag under way: its steps and their scheduled calls, none when idle. Kept per
  // finger, with their room, so that drags one after another allocate nothing.
  struct Drag {
    std::vector<Step> steps;
    std::vector<DelayedCall> calls;
  };
  void cancelDrag(int id);
  static void step(const Step& s);

  HeadlessPlatform& _platform;
  std::map<int, std::optional<Point>> _pressed;  // finger id to where it is now, if pressed
  std::map<int, Drag> _drags;
};

}  // namespace zz::sim
