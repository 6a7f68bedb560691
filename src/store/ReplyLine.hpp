// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a server sent, made fit for one line of the debug log (core/ShownText.hpp), cut at
// MAX_REPLY_BYTES of the reply.

#include <cstddef>
#include <string>
#include <string_view>

namespace zz {

constexpr std::size_t MAX_REPLY_BYTES = 300;

std::string replyLine(std::string_view reply);

}  // namespace zz
