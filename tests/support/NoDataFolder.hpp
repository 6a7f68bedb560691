// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// While it lives, the platform finds no user data folder: the home is one that cannot be
// written (HOME=/proc/none, no XDG_DATA_HOME), as for a player whose home is read-only. The
// previous values come back when it ends.

#include <optional>

#include "support/ScopedGlobals.hpp"

namespace zz::test {

class NoDataFolder {
 private:
  ScopedEnv _home{"HOME", "/proc/none"};
  ScopedEnv _xdg{"XDG_DATA_HOME", std::nullopt};
};

}  // namespace zz::test
