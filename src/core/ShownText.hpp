// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Outside text made fit for one line of a message or the debug log: every byte that is not
// printable ASCII written as \xNN (so no newline, carriage return or terminal escape from a
// file or a server ever reaches the terminal), and cut at `maxBytes` of the text, with its full
// size said.

#include <cstddef>
#include <string>
#include <string_view>

namespace zz {

std::string shownText(std::string_view text, std::size_t maxBytes);

}  // namespace zz
