// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/TouchInput.hpp"

#include <algorithm>
#include <cmath>

#include "platform/headless/HeadlessPlatform.hpp"

namespace zz::sim {

// Turns finger gestures into presses, moves and releases on the platform, remembering where each
// pressed finger is. A drag presses at once and leaves its moves to delayed calls, the last of
// which also releases; a new tap or drag first ends the finger's pending one.
TouchInput::TouchInput(HeadlessPlatform& platform) : _platform(platform) {}

// The pending calls point into this object's steps, so none may fire once it is gone.
TouchInput::~TouchInput() {
  for (auto& [id, drag] : _drags)
    for (auto& call : drag.calls) call.cancel();
}

void TouchInput::down(int id, Point at) {
  _pressed[id] = at;
  _platform.press(at, id);
}

void TouchInput::move(int id, Point at) {
  // A finger that is not down still moves on the platform but is not recorded, so it does not
  // become pressed.
  if (auto it = _pressed.find(id); it != _pressed.end() && it->second) it->second = at;
  _platform.moveTo(at, id);
}

void TouchInput::up(int id, Point at) {
  if (auto it = _pressed.find(id); it != _pressed.end()) it->second.reset();
  _platform.release(at, id);
}

void TouchInput::tap(Point at, int id) {
  cancelDrag(id);
  down(id, at);
  up(id, at);
}

void TouchInput::cancelDrag(int id) {
  auto it = _drags.find(id);
  if (it == _drags.end() || it->second.calls.empty()) return;
  for (auto& call : it->second.calls) call.cancel();
  it->second.calls.clear();
  // Released where it had got to, and only if an up has not already lifted it.
  if (auto held = _pressed.find(id); held != _pressed.end() && held->second) up(id, *held->second);
}

void TouchInput::drag(Point from, Point to, double seconds, int id) {
  cancelDrag(id);
  down(id, from);
  // 0.2 s gives 5 steps; a drag of no time still gets one, which carries the release.
  const int steps = std::max(1, static_cast<int>(std::lround(seconds / MOVE_SECONDS)));
  Drag& pending = _drags[id];
  pending.steps.resize(static_cast<std::size_t>(steps));  // no call is left to point into it
  for (int i = 1; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    Step& s = pending.steps[static_cast<std::size_t>(i - 1)];
    s = {this, id, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, i == steps};
    pending.calls.push_back(DelayedCall::after(seconds * t, [at = &s] { step(*at); }));
  }
}

void TouchInput::step(const Step& s) {
  TouchInput& input = *s.input;
  input.move(s.id, s.at);
  if (!s.last) return;
  // `s` lives in the steps, not in the calls, so it outlasts this clear.
  input._drags[s.id].calls.clear();
  input.up(s.id, s.at);
}

bool TouchInput::pressed(int id) const {
  auto it = _pressed.find(id);
  return it != _pressed.end() && it->second.has_value();
}

}  // namespace zz::sim
