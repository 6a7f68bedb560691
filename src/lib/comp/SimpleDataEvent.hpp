// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An event that carries one value with it.

#include <string>

#include "core/Event.hpp"
#include "core/Value.hpp"

namespace zz {

class SimpleDataEvent : public Event {
 public:
  SimpleDataEvent(std::string_view type, Value data) : Event(type), _data(std::move(data)) {}
  const Value& data() const { return _data; }
  // A fresh event of the same type and data, not yet sent.
  SimpleDataEvent clone() const { return SimpleDataEvent(type(), _data); }

 private:
  Value _data;
};

}  // namespace zz
