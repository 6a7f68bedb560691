// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The languages a POSIX system's environment asks for, in the order its own programs follow:
// the LANGUAGE list (best first), then the one locale that sets the messages' language, the
// first set of LC_ALL, LC_MESSAGES and LANG.

#include <functional>
#include <string>
#include <vector>

namespace zz {

// `variable` gives an environment variable's value, or null when it is not set (getenv). Each
// entry as a code with an optional country ("pt-BR", "de"), without its codeset or modifier;
// the C and POSIX locales, the system's own, are English ("en"), and under them the LANGUAGE
// list does not count (as for the system's own programs).
std::vector<std::string> posixLanguages(const std::function<const char*(const char*)>& variable);

}  // namespace zz
