// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A touch point or the mouse acting on the display tree. Touch points carry the id the device
// gave them (1 and up); the mouse is pointer 0. Coordinates are the stage's.

#include <string>

#include "platform/display/DisplayEvent.hpp"

namespace zz {

class PointerEvent : public DisplayEvent {
 public:
  static constexpr const char* TOUCH_BEGIN = "touchBegin";
  static constexpr const char* TOUCH_MOVE = "touchMove";
  static constexpr const char* TOUCH_END = "touchEnd";
  static constexpr const char* MOUSE_DOWN = "mouseDown";
  static constexpr const char* MOUSE_MOVE = "mouseMove";
  static constexpr const char* MOUSE_UP = "mouseUp";
  // A press and a release over the same object, by a pointer that dragged nothing.
  static constexpr const char* TAP = "tap";

  static constexpr int MOUSE_ID = 0;

  PointerEvent(std::string_view type, int touchPointID, double stageX, double stageY)
      : DisplayEvent(type, true), _id(touchPointID), _stageX(stageX), _stageY(stageY) {}

  int touchPointID() const { return _id; }
  bool isMouse() const { return _id == MOUSE_ID; }
  double stageX() const { return _stageX; }
  double stageY() const { return _stageY; }

 private:
  int _id;
  double _stageX;
  double _stageY;
};

}  // namespace zz
