// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/EventPump.hpp"

#include <SDL.h>

#include "platform/display/Stage.hpp"

namespace zz {

// Drains SDL's queue into calls on the stage. pump passes each event to handle, which forwards
// pointer, key and focus events, calls the leave and full-screen handlers, or sets the flags that
// pump and takeExposed report. Touch support is settled here from the devices present, then read
// back from the stage for each event, to choose between finger events and the mouse events SDL
// makes from them.
EventPump::EventPump(SDL_Renderer* renderer, Stage& stage) : _renderer(renderer), _stage(stage) {
  _stage.setSupportsTouchEvents(SDL_GetNumTouchDevices() > 0);
}

// Nothing clears _quit, so once this returns false it keeps doing so, and events still queued stay
// unread.
bool EventPump::pump() {
  SDL_Event e;
  while (!_quit && SDL_PollEvent(&e)) handle(e);
  return !_quit;
}

// The flag starts out true, so the first call asks for a drawing without any event.
bool EventPump::takeExposed() {
  bool was = _exposed;
  _exposed = false;
  return was;
}

// A finger gets the next number when first seen and loses it on release: fingers 7 and 9 become 1
// and 2, and 7 pressed again becomes 3. The id is read before the erase, so the release still
// reports it.
int EventPump::touchId(std::int64_t finger, bool release) {
  auto it = _fingers.find(finger);
  int id = it != _fingers.end() ? it->second : (_fingers[finger] = ++_lastTouchId);
  if (release) _fingers.erase(finger);
  return id;
}

void EventPump::toLogical(float nx, float ny, double& x, double& y) const {
  // Finger positions come normalised to the window; the letterbox maps them to the stage.
  int ww = 0, wh = 0;
  // At nx = 0.5 an 800 wide window gives 400, still in window coordinates. Without a window the
  // size stays 0 and each finger lands on the window's origin.
  if (SDL_Window* win = SDL_RenderGetWindow(_renderer)) SDL_GetWindowSize(win, &ww, &wh);
  float lx = 0, ly = 0;
  SDL_RenderWindowToLogical(_renderer, static_cast<int>(nx * static_cast<float>(ww)),
                            static_cast<int>(ny * static_cast<float>(wh)), &lx, &ly);
  x = lx;
  y = ly;
}

void EventPump::handle(const SDL_Event& e) {
  bool touch = _stage.supportsTouchEvents();
  switch (e.type) {
    case SDL_QUIT:
      // After a close the handler already had its say; otherwise it is the system's own ending.
      if (!_closeHandled) _quit = true;
      // The flag swallows a single quit; the next one without a handled close ends the game.
      _closeHandled = false;
      break;
    case SDL_APP_TERMINATING:
      _quit = true;
      break;
    case SDL_WINDOWEVENT:
      // Without a leave handler the flag stays false, and the quit SDL sends after the last
      // window's close ends the game.
      if (e.window.event == SDL_WINDOWEVENT_CLOSE && _onLeave) {
        _closeHandled = true;
        _onLeave(false);
      }
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _stage.setActive(true);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _stage.setActive(false);
      if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
          e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        _exposed = true;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      _stage.setActive(false);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      _stage.setActive(true);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (!touch) break;
      double x, y;
      toLogical(e.tfinger.x, e.tfinger.y, x, y);
      int id = touchId(e.tfinger.fingerId, e.type == SDL_FINGERUP);
      if (e.type == SDL_FINGERDOWN) _stage.touchBegin(id, x, y);
      if (e.type == SDL_FINGERMOTION) _stage.touchMove(id, x, y);
      if (e.type == SDL_FINGERUP) _stage.touchEnd(id, x, y);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Logical coordinates already: the renderer's logical size scales mouse events.
      if ((touch && e.button.which == SDL_TOUCH_MOUSEID) || e.button.button != SDL_BUTTON_LEFT)
        break;
      if (e.type == SDL_MOUSEBUTTONDOWN)
        _stage.mouseDown(e.button.x, e.button.y);
      else
        _stage.mouseUp(e.button.x, e.button.y);
      break;
    case SDL_KEYDOWN:
      // A held key counts once; its repeats would otherwise call the full-screen handler again and
      // again.
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_F11 && _onFullscreenKey) _onFullscreenKey();
      if (e.key.keysym.sym == SDLK_ESCAPE && _onLeave) _onLeave(true);
      // The keys of switch access: a switch interface presents itself as one of them.
      if (e.key.keysym.sym == SDLK_SPACE) _stage.keyDown("space");
      if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
        _stage.keyDown("enter");
      if (e.key.keysym.sym == SDLK_TAB) _stage.keyDown("tab");
      break;
    case SDL_MOUSEMOTION:
      if (touch && e.motion.which == SDL_TOUCH_MOUSEID) break;
      _stage.mouseMove(e.motion.x, e.motion.y);
      break;
    default:
      break;
  }
}

}  // namespace zz
