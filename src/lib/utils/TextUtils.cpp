// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/utils/TextUtils.hpp"

#include <cstdint>

namespace zz::TextUtils {

namespace {
// Trims at most one blank from each end of a text and checks UTF-8 by decoding each sequence to
// its code point.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
}  // namespace

std::string trim(std::string_view text) {
  if (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  // Tested for empty again, since the first removal may have taken the only character.
  if (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

bool validUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80                   ? 0
                      : lead >= 0xC2 && lead < 0xE0 ? 1
                      : lead >= 0xE0 && lead < 0xF0 ? 2
                      : lead >= 0xF0 && lead < 0xF5 ? 3
                                                    : -1;
    // The lead byte and its extra bytes must all fit in what is left, so text[i + k] below stays
    // in range.
    if (extra < 0 || text.size() - i <= static_cast<std::size_t>(extra)) return false;
    // Drops the length marker: E2 82 AC starts as 0x02, becomes 0x82, then 0x20AC.
    std::uint32_t point = lead & (0x7F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      point = (point << 6) | (next & 0x3F);
    }
    static constexpr std::uint32_t LEAST[4] = {0, 0x80, 0x800, 0x10000};
    // LEAST catches overlong forms the lead byte lets through: E0 80 80 decodes to 0, below 0x800.
    if (point < LEAST[extra] || point > 0x10FFFF || (point >= 0xD800 && point < 0xE000))
      return false;
    i += 1 + extra;
  }
  return true;
}

}  // namespace zz::TextUtils
