// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opens web pages in the system's browser, for the game's links. Only plain http and https
// addresses are opened, and only through the platform's own call (never through a shell), so
// an address can never become a command.

#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/ScopedGlobal.hpp"

namespace zz {

class Browser {
 public:
  // What opens an address once it has been checked; true when the platform accepted it.
  using Opener = std::function<bool(const std::string& url)>;

  Browser() = delete;

  // Whether `url` may be opened: "http://" or "https://" (any case) followed by a host and
  // no space, control character or quote.
  static bool acceptable(std::string_view url);

  // Opens `url` when acceptable; false when refused or when the platform could not open it
  // (both written to the debug log, without the address).
  static bool open(std::string_view url);

  // Replaces what opens addresses (SDL_OpenURL by default), returning the previous opener;
  // an empty opener puts the default back. Headless runs record the addresses instead.
  static Opener setOpener(Opener opener);
  // An opener in place while it lives, then the one before.
  using ScopedOpener = ScopedGlobal<Opener, &setOpener>;
};

}  // namespace zz
