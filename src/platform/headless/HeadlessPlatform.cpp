// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/HeadlessPlatform.hpp"

#include <algorithm>

namespace zz {

// Puts a started stage on virtual time and feeds it gestures as touch or mouse input, as chosen
// here; with a mouse the ids are ignored. The runtime is declared before the stage, so it exists
// when the stage starts and still exists when the destructor stops it.
HeadlessPlatform::HeadlessPlatform(std::uint64_t seed, bool touch)
    : _runtime(seed), _stage(std::make_shared<Stage>()) {
  _stage->setSupportsTouchEvents(touch);
  _stage->start();
}

HeadlessPlatform::~HeadlessPlatform() { _stage->stop(); }

void HeadlessPlatform::press(Point at, int id) {
  if (_stage->supportsTouchEvents())
    _stage->touchBegin(id, at.x, at.y);
  else
    _stage->mouseDown(at.x, at.y);
}

void HeadlessPlatform::moveTo(Point at, int id) {
  if (_stage->supportsTouchEvents())
    _stage->touchMove(id, at.x, at.y);
  else
    _stage->mouseMove(at.x, at.y);
}

void HeadlessPlatform::release(Point at, int id) {
  if (_stage->supportsTouchEvents())
    _stage->touchEnd(id, at.x, at.y);
  else
    _stage->mouseUp(at.x, at.y);
}

void HeadlessPlatform::tap(Point at, int id) {
  press(at, id);
  release(at, id);
}

void HeadlessPlatform::drag(Point from, Point to, double ms, int steps, int id) {
  press(from, id);
  // At least one step, which also keeps the divisions below from dividing by zero.
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i) {
    // Time passes before each move: 80 ms in 8 steps puts the first move at 10 ms and the last,
    // exactly at the end point, at 80 ms, when the release follows at once.
    _runtime.advance(ms / steps);
    double t = static_cast<double>(i) / steps;
    moveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, id);
  }
  release(to, id);
}

std::uint32_t HeadlessPlatform::pixel(int x, int y) {
  _screen.render(*_stage);
  return _screen.pixel(x, y);
}

bool HeadlessPlatform::screenshot(const std::string& path) {
  _screen.render(*_stage);
  return _screen.saveScreenshot(path);
}

}  // namespace zz
