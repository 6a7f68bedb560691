// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's window: resizable, showing the stage's 1024 × 600 logical screen letterboxed,
// drawn with an accelerated renderer where there is one and SDL's software renderer
// otherwise. `run` is the game's main loop on the real clock: events, due work, and a new
// picture after each display frame, sleeping in between (no busy waiting) until the window
// is closed; in the browser it runs on the page's animation frames and never returns
// (FrameLoop.hpp). F11 toggles full screen.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace zz {

class Runtime;
class Stage;

class Window {
 public:
  // Opens the window; throws std::runtime_error when SDL cannot make one.
  Window(const std::string& title, Stage& stage);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Runs until the window is closed or `quit` is called. The runtime's loop keeps this
  // window's hooks afterwards: iterate it only through a window that lives.
  void run(Runtime& runtime);
  void quit();

  // The window's icon from a packaged PNG; without it (a trace line says why) the desktop
  // shows its own.
  void setIcon(std::string_view packagedPath);

  // Full screen at the desktop's resolution, or the window.
  bool fullscreen() const;
  void setFullscreen(bool on);
  // Called with the new state when the player toggles full screen (F11).
  void onFullscreenToggled(std::function<void(bool on)> listener);
  // Who decides when the player asks to leave: `handler(escape)` for the close button and
  // Alt+F4 (false) and Escape (true); it calls `quit` to let the game end. Without a handler
  // closing quits and Escape does nothing. A signal or the system ending the game always quits.
  void setLeaveHandler(std::function<void(bool escape)> handler);

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace zz
