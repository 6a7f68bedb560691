#pragma once
// A named event. Kinds of event that carry more derive from it.

#include <string>

namespace zz {

class EventSource;

class Event {
 public:
  explicit Event(std::string type) : _type(std::move(type)) {}
  virtual ~Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;

  const std::string& type() const { return _type; }
  // The source that sent the event; set when it is dispatched.
  EventSource* target() const { return _target; }
  // The source whose listeners are being called now (differs from target while a display
  // event travels through the tree).
  EventSource* currentTarget() const { return _currentTarget; }

 private:
  friend class EventSource;
  std::string _type;
  EventSource* _target = nullptr;
  EventSource* _currentTarget = nullptr;
};

}  // namespace zz
