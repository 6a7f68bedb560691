// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ShownText.hpp"

namespace zz {

// Builds the escaped copy in one pass; the cut counts bytes read, so the output may be four times
// as long, plus the size note.
std::string shownText(std::string_view text, std::size_t maxBytes) {
  constexpr char HEX[] = "0123456789abcdef";
  const std::string_view shown = text.substr(0, maxBytes);
  std::string out;
  out.reserve(shown.size() + 32);
  for (char c : shown) {
    const auto byte = static_cast<unsigned char>(c);
    // The backslash is escaped too: a literal \x41 in the text comes out as \x5cx41, distinct from
    // an escaped byte.
    if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
      out += c;
    } else {
      out += "\\x";
      out += HEX[byte >> 4];
      out += HEX[byte & 0xf];
    }
  }
  if (shown.size() < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace zz
