// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ReplyLine.hpp"

#include "core/ShownText.hpp"

namespace zz {

// Passes a server's reply through shownText() with the fixed byte limit.
std::string replyLine(std::string_view reply) { return shownText(reply, MAX_REPLY_BYTES); }

}  // namespace zz
