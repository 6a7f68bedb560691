#pragma once
// The game's window: resizable, showing the stage's 1024 × 600 logical screen letterboxed,
// drawn with an accelerated renderer where there is one and SDL's software renderer
// otherwise. `run` is the game's main loop on the real clock: events, due work, and a new
// picture after each display frame, sleeping in between (no busy waiting) until the window
// is closed; in the browser it runs on the page's animation frames and never returns
// (FrameLoop.hpp).

#include <memory>
#include <string>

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

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace zz
