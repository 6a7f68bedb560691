// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns SDL's input and window events into the stage's input: touch points (ids from 1, in
// logical coordinates) where the device has touch, the mouse otherwise (SDL's mouse events
// made up from touches are dropped then); focus changes into activate and deactivate. The
// window's close button (Alt+F4 too) ends the game, or goes to the leave handler when there is
// one, as Escape then does; the system asking the game to quit (a signal, the application
// being terminated) always ends it. F11 goes to the full-screen handler.

#include <cstdint>
#include <functional>
#include <map>

struct SDL_Renderer;
union SDL_Event;

namespace zz {

class Stage;

class EventPump {
 public:
  EventPump(SDL_Renderer* renderer, Stage& stage);

  // Handles every waiting event; false once the game should quit.
  bool pump();
  // True when the window needs drawing again (shown, resized, uncovered) since the last call.
  bool takeExposed();
  // Called when the player presses F11 (not on the key's repeats).
  void onFullscreenKey(std::function<void()> handler) { _onFullscreenKey = std::move(handler); }
  // Who decides on a player's request to leave: `handler(escape)` for the close button (false)
  // and Escape (true). Empty: closing ends the game and Escape does nothing.
  void setLeaveHandler(std::function<void(bool escape)> handler) { _onLeave = std::move(handler); }

 private:
  void handle(const SDL_Event& e);
  int touchId(std::int64_t finger, bool release);
  void toLogical(float nx, float ny, double& x, double& y) const;

  SDL_Renderer* _renderer;
  Stage& _stage;
  bool _quit = false;
  // The close button was handed to the leave handler: the quit SDL sends after it is its echo.
  bool _closeHandled = false;
  std::function<void(bool escape)> _onLeave;
  bool _exposed = true;
  std::map<std::int64_t, int> _fingers;  // SDL finger id to the stage's touch point id
  int _lastTouchId = 0;
  std::function<void()> _onFullscreenKey;
};

}  // namespace zz
