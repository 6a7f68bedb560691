// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An event telling that something failed, with the reason as text (a loader's input/output
// and security errors).

#include <string>

#include "core/Event.hpp"

namespace zz {

class ErrorEvent : public Event {
 public:
  ErrorEvent(std::string_view type, std::string text) : Event(type), _text(std::move(text)) {}
  const std::string& text() const { return _text; }

 private:
  std::string _text;
};

}  // namespace zz
