#pragma once
// Turns SDL's input and window events into the stage's input: touch points (ids from 1, in
// logical coordinates) where the device has touch, the mouse otherwise (SDL's mouse events
// made up from touches are dropped then); focus changes into activate and deactivate. The
// window's close button, or the system asking the game to quit, ends the game. F11 goes to
// the full-screen handler.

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

 private:
  void handle(const SDL_Event& e);
  int touchId(std::int64_t finger, bool release);
  void toLogical(float nx, float ny, double& x, double& y) const;

  SDL_Renderer* _renderer;
  Stage& _stage;
  bool _quit = false;
  bool _exposed = true;
  std::map<std::int64_t, int> _fingers;  // SDL finger id to the stage's touch point id
  int _lastTouchId = 0;
  std::function<void()> _onFullscreenKey;
};

}  // namespace zz
