// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A key pressed on the keyboard (or on a switch interface that presents itself as one), sent by
// the stage to itself. Keys go by name: "space", "enter", "tab", "escape"; the backends pass only
// the keys the game listens for, never a key's repeats.

#include <string>
#include <string_view>

#include "platform/display/DisplayEvent.hpp"

namespace zz {

class KeyEvent : public DisplayEvent {
 public:
  static constexpr const char* KEY_DOWN = "keyDown";

  explicit KeyEvent(std::string_view key) : DisplayEvent(KEY_DOWN), _key(key) {}

  const std::string& key() const { return _key; }

 private:
  std::string _key;
};

}  // namespace zz
