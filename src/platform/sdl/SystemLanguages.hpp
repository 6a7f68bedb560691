// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages the person using the device prefers, as the system tells them: the POSIX
// environment's first (see PosixLanguages.hpp), then SDL's preferred locales.

#include <string>
#include <vector>

namespace zz {

// Best first, as codes with an optional country ("de", "pt-BR"); empty when the system
// names none.
std::vector<std::string> systemLanguages();

}  // namespace zz
