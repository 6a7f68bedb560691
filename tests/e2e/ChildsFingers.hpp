// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A child's fingers as an input script, written knowing nothing of the game: a tap anywhere
// three times a second, now and then a press held for a while or a swipe, and Escape or the
// window's close about every 20 s, from `from` to `to` virtual seconds.

#include <string>

namespace zz::test {

std::string childsFingers(unsigned seed, double from, double to);

// A child's switches, knowing nothing of the game: about twice a second Space, Enter or Tab, or
// a click or a tap anywhere on the screen, from `from` to `to` virtual seconds.
std::string switchPresses(unsigned seed, double from, double to);

}  // namespace zz::test
