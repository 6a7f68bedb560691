// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An event that travels through the display tree: capture from the stage down to the target's
// parent, the target itself, then (when it bubbles) back up to the stage. A listener may stop
// the travel after the current object, or cancel the event's default action.

#include <string>

#include "core/Event.hpp"

namespace zz {

class DisplayEvent : public Event {
 public:
  static constexpr const char* ENTER_FRAME = "enterFrame";
  static constexpr const char* ACTIVATE = "activate";
  static constexpr const char* DEACTIVATE = "deactivate";

  explicit DisplayEvent(std::string_view type, bool bubbles = false, bool cancelable = false)
      : Event(type), _bubbles(bubbles), _cancelable(cancelable) {}

  bool bubbles() const { return _bubbles; }
  bool cancelable() const { return _cancelable; }
  // Listeners receive the event as const; stopping and cancelling are allowed anyway.
  void stopPropagation() const { _stopped = true; }
  void stopImmediatePropagation() const { _stopped = true; }
  bool propagationStopped() const { return _stopped; }
  void preventDefault() const {
    if (_cancelable) _defaultPrevented = true;
  }
  bool isDefaultPrevented() const { return _defaultPrevented; }

 private:
  bool _bubbles;
  bool _cancelable;
  mutable bool _stopped = false;
  mutable bool _defaultPrevented = false;
};

}  // namespace zz
