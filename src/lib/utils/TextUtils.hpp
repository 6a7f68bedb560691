// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text helpers.

#include <string>
#include <string_view>

namespace zz::TextUtils {

// text without one white-space character (space, tab, line feed, carriage return, form feed,
// vertical tab) at its start, if there is one, and then one at its end; further white space
// stays (two blanks and "5" trim to one blank and "5").
std::string trim(std::string_view text);

// Whether text is well-formed UTF-8: no stray continuation byte, no sequence cut short, no
// overlong form, no surrogate, nothing past U+10FFFF.
bool validUtf8(std::string_view text);

}  // namespace zz::TextUtils
