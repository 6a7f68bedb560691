// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/ReplyLine.hpp"

namespace zz {

std::string replyLine(std::string_view reply) {
  constexpr char HEX[] = "0123456789abcdef";
  const std::string_view shown = reply.substr(0, MAX_REPLY_BYTES);
  std::string out;
  out.reserve(shown.size() + 32);
  for (char c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
      out += c;
    } else {
      out += "\\x";
      out += HEX[byte >> 4];
      out += HEX[byte & 0xf];
    }
  }
  if (shown.size() < reply.size()) out += "... (" + std::to_string(reply.size()) + " bytes)";
  return out;
}

}  // namespace zz
