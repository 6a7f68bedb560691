// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A named event. Kinds of event that carry more derive from it.

#include <string>
#include <string_view>

#include "core/EventType.hpp"

namespace zz {

class EventSource;

class Event {
 public:
  explicit Event(std::string_view type) : _type(EventType::of(type)) {}
  explicit Event(EventType type) : _type(type) {}
  virtual ~Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;

  const std::string& type() const { return _type.name(); }
  EventType eventType() const { return _type; }
  // The source that sent the event; set when it is dispatched.
  EventSource* target() const { return _target; }
  // The source whose listeners are being called now (differs from target while a display
  // event travels through the tree).
  EventSource* currentTarget() const { return _currentTarget; }

 private:
  friend class EventSource;
  EventType _type;
  EventSource* _target = nullptr;
  EventSource* _currentTarget = nullptr;
};

}  // namespace zz
