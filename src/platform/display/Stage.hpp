// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The root of the display tree: the logical screen of 1024 × 600 pixels. It routes the
// platform's pointers to the objects under them, moves dragged objects, and sends the frame
// event at 25 frames a second.
//
// Pointers: touch points with the ids the device gives (1 and up) where the device has touch,
// the mouse (pointer 0) otherwise. A press sends touchBegin or mouseDown to the topmost object
// that takes taps there (the stage itself when none), bubbling up to the stage, so that
// stage-wide listeners hear every press; a move and a release do the same with touchMove,
// touchEnd, mouseMove and mouseUp. A release also sends `tap` to the innermost object that
// holds both the pressed and the released object, unless that pointer dragged something.
//
// Frames: each frame first advances every playing clip one frame, then sends enterFrame to
// every display object that listens for it, in the order the objects were made. One stage
// serves the process: its frames drive every clip there is.

#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/runtime/FrameTicker.hpp"

namespace zz {

class Stage : public DisplayObjectContainer {
 public:
  static constexpr int WIDTH = 1024;
  static constexpr int HEIGHT = 600;
  static constexpr int FRAME_RATE = 25;
  // Sent by the stage when the device's orientation is about to change; cancelable.
  static constexpr const char* ORIENTATION_CHANGING = "orientationChanging";

  Stage();
  ~Stage() override;

  int stageWidth() const { return WIDTH; }
  int stageHeight() const { return HEIGHT; }

  // Whether the device delivers touch points; the backend says so at start.
  bool supportsTouchEvents() const { return _touch; }
  void setSupportsTouchEvents(bool v) { _touch = v; }

  // Frames at every 40 ms boundary of the runtime's clock while started; the backend starts
  // the stage once the game is on it. Needs a current runtime.
  void start();
  void stop();
  // One display frame: clips advance, then the enterFrame event. A started stage calls it at
  // each tick; tests may call it directly.
  void enterFrame();
  std::uint64_t frameCount() const { return _frames; }

  // The platform's input, in stage coordinates.
  void touchBegin(int id, double x, double y);
  void touchMove(int id, double x, double y);
  void touchEnd(int id, double x, double y);
  void mouseDown(double x, double y);
  void mouseMove(double x, double y);
  void mouseUp(double x, double y);
  // A key pressed, by name (KeyEvent): sent to the stage's own listeners.
  void keyDown(std::string_view key);
  // The application comes to the front (true) or goes to the background: sends activate or
  // deactivate when that changes.
  void setActive(bool active);
  bool active() const { return _active; }

  // Orientation: a listener is refused (false) where the platform has no orientation events;
  // the backend says whether it has.
  void setOrientationSupported(bool v) { _orientation = v; }
  bool addOrientationListener(Listener listener);
  // Sends ORIENTATION_CHANGING; true when no listener cancelled it.
  bool orientationChanging();

  // The topmost object taking taps at the stage point, or the stage itself.
  DisplayObject* objectUnder(double x, double y);

 private:
  friend class DisplayObject;
  void startDragging(DisplayObject& obj, int pointer);
  void stopDragging(DisplayObject& obj, int pointer);

  struct PointerState {
    double x = 0, y = 0;
    bool down = false;
    bool dragged = false;  // this press moved an object: no tap at its release
    std::weak_ptr<Object> pressed;
  };
  struct Drag {
    std::weak_ptr<Object> object;
    Point offset;  // object position minus pointer, in the parent's space
  };
  void press(int id, double x, double y, const char* type);
  void move(int id, double x, double y, const char* type);
  void release(int id, double x, double y, const char* type);
  void moveDragged(int id);
  void onTick(const Event&);
  void send(DisplayObject& target, const char* type, int id, double x, double y);

  bool _touch = false;
  bool _active = true;
  bool _orientation = false;
  std::uint64_t _frames = 0;
  std::map<int, PointerState> _pointers;
  // By pointer: a flat list that keeps its room, so a drag begun and ended allocates nothing.
  std::vector<std::pair<int, Drag>> _drags;
  std::vector<std::pair<int, Drag>>::iterator dragOf(int pointer);
  FrameTicker _ticker;
};

}  // namespace zz
