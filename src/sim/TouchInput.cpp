// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/TouchInput.hpp"

#include <algorithm>
#include <cmath>

#include "platform/headless/HeadlessPlatform.hpp"

namespace zz::sim {

TouchInput::TouchInput(HeadlessPlatform& platform) : _platform(platform) {}

TouchInput::~TouchInput() {
  for (auto& [id, steps] : _drags)
    for (auto& step : steps) step.cancel();
}

void TouchInput::down(int id, Point at) {
  _pressed[id] = at;
  _platform.press(at, id);
}

void TouchInput::move(int id, Point at) {
  if (auto it = _pressed.find(id); it != _pressed.end()) it->second = at;
  _platform.moveTo(at, id);
}

void TouchInput::up(int id, Point at) {
  _pressed.erase(id);
  _platform.release(at, id);
}

void TouchInput::tap(Point at, int id) {
  cancelDrag(id);
  down(id, at);
  up(id, at);
}

void TouchInput::cancelDrag(int id) {
  auto it = _drags.find(id);
  if (it == _drags.end()) return;
  for (auto& step : it->second) step.cancel();
  _drags.erase(it);
  if (auto held = _pressed.find(id); held != _pressed.end()) up(id, held->second);
}

void TouchInput::drag(Point from, Point to, double seconds, int id) {
  cancelDrag(id);
  down(id, from);
  const int steps = std::max(1, static_cast<int>(std::lround(seconds / MOVE_SECONDS)));
  auto& pending = _drags[id];
  for (int i = 1; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps;
    const Point at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
    const bool last = i == steps;
    pending.push_back(DelayedCall::after(seconds * t, [this, id, at, last] {
      move(id, at);
      if (!last) return;
      _drags.erase(id);
      up(id, at);
    }));
  }
}

bool TouchInput::pressed(int id) const { return _pressed.contains(id); }

}  // namespace zz::sim
