// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The name of a kind of event, interned once into a small number: sources keep their listeners
// under that number, so a delivery neither builds nor compares names. Interned names live as
// long as the process; the game has a few dozen kinds of event.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zz {

class EventType {
 public:
  // The type named so, interned on first use.
  static EventType of(std::string_view name);
  // The type named so when some source or event ever used that name; no source can have
  // listeners for a name never interned.
  static std::optional<EventType> find(std::string_view name);

  std::uint32_t id() const { return _id; }
  const std::string& name() const { return *_name; }

  bool operator==(const EventType& o) const { return _id == o._id; }

 private:
  EventType(std::uint32_t id, const std::string* name) : _id(id), _name(name) {}

  std::uint32_t _id;
  const std::string* _name;
};

}  // namespace zz
