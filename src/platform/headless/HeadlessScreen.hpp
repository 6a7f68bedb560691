// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's renderer drawing onto a 1024 × 600 software surface instead of a window (SDL's
// dummy video driver: no window system needed), so that a screenshot shows exactly what a
// player would see. Installs the game's font engine while it lives.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Image.hpp"

namespace zz {

class Stage;

class HeadlessScreen {
 public:
  HeadlessScreen();
  ~HeadlessScreen();
  HeadlessScreen(const HeadlessScreen&) = delete;
  HeadlessScreen& operator=(const HeadlessScreen&) = delete;

  // Draws the stage onto the surface.
  void render(Stage& stage);
  // Renders only when the picture changed since the last render, as the window does; whether
  // it rendered.
  bool renderIfChanged(Stage& stage);
  // Draws the last render's calls again straight to SDL: the floor a frame is measured on.
  void replayLast();
  // A pixel of the last render as 0xAARRGGBB (alpha always 0xFF); 0 outside the screen.
  std::uint32_t pixel(int x, int y) const;
  // A copy of the last render.
  ImagePtr snapshot() const;
  // Writes the last render as a PNG; false with the reason written to the debug log.
  bool saveScreenshot(const std::string& path) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace zz
