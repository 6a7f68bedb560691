// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything a test or the simulator needs to run display code headless: virtual time (the
// headless runtime, seeded), the tween engine, a started stage and the software screen. Input
// is injected in stage coordinates; gestures spread their moves over virtual time, so drag
// speeds and flick times are exactly what the test says.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Point.hpp"
#include "platform/display/Stage.hpp"
#include "platform/headless/HeadlessScreen.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "platform/tween/TweenEngine.hpp"

namespace zz {

class HeadlessPlatform {
 public:
  // `touch`: whether the pretend device delivers touch points (else it has a mouse).
  explicit HeadlessPlatform(std::uint64_t seed = 0, bool touch = true);
  ~HeadlessPlatform();

  HeadlessRuntime& runtime() { return _runtime; }
  Stage& stage() { return *_stage; }
  const std::shared_ptr<Stage>& stagePtr() const { return _stage; }
  HeadlessScreen& screen() { return _screen; }

  void advance(double ms) { _runtime.advance(ms); }

  // A press and release at one point: touch point `id` on a touch device, the mouse
  // otherwise.
  void tap(Point at, int id = 1);
  // Press at `from`, `steps` moves evenly spaced in place and time reaching `to` after `ms`,
  // release at `to`.
  void drag(Point from, Point to, double ms, int steps = 8, int id = 1);
  void press(Point at, int id = 1);
  void moveTo(Point at, int id = 1);
  void release(Point at, int id = 1);

  // Renders the stage, then reads the screen.
  std::uint32_t pixel(int x, int y);
  bool screenshot(const std::string& path);

 private:
  HeadlessRuntime _runtime;
  TweenEngine _tweens;
  std::shared_ptr<Stage> _stage;
  HeadlessScreen _screen;
};

}  // namespace zz
