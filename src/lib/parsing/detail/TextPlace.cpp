// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/parsing/detail/TextPlace.hpp"

#include <cstdint>

namespace zz::detail {
namespace {

// One character of a text: its size there and in the parser's UTF-8 copy, and whether it
// starts a column (a UTF-8 text is not decoded: each of its bytes but continuation bytes does).
struct Character {
  std::size_t bytes;
  std::size_t parsedBytes;
  bool newLine;
  bool column;
};

std::size_t utf8Size(std::uint32_t code) {
  return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

// The wide unit of the given size at text[at], in the byte order of the encoding.
std::uint32_t unitAt(std::string_view text, std::size_t at, std::size_t size, bool bigEndian) {
  std::uint32_t unit = 0;
  for (std::size_t b = 0; b < size; ++b) {
    const auto byte = static_cast<unsigned char>(text[at + (bigEndian ? b : size - 1 - b)]);
    unit = (unit << 8) | byte;
  }
  return unit;
}

Character wideAt(std::string_view text, std::size_t at, std::size_t size, bool bigEndian) {
  if (at + size > text.size()) return {text.size() - at, 0, false, false};
  const std::uint32_t unit = unitAt(text, at, size, bigEndian);
  const bool pair = size == 2 && unit >= 0xD800 && unit < 0xDC00 && at + 4 <= text.size();
  if (pair) return {4, 4, false, true};
  return {size, utf8Size(unit), unit == '\n', true};
}

Character characterAt(std::string_view text, std::size_t at, pugi::xml_encoding encoding) {
  const auto byte = static_cast<unsigned char>(text[at]);
  switch (encoding) {
    case pugi::encoding_utf16_le:
      return wideAt(text, at, 2, false);
    case pugi::encoding_utf16_be:
      return wideAt(text, at, 2, true);
    case pugi::encoding_utf32_le:
      return wideAt(text, at, 4, false);
    case pugi::encoding_utf32_be:
      return wideAt(text, at, 4, true);
    case pugi::encoding_latin1:
      return {1, utf8Size(byte), byte == '\n', true};
    default:
      return {1, 1, byte == '\n', (byte & 0xC0) != 0x80};
  }
}

// The size of the text's byte-order mark, 0 when it has none.
std::size_t markSize(std::string_view text, pugi::xml_encoding encoding) {
  using namespace std::string_view_literals;
  switch (encoding) {
    case pugi::encoding_utf16_le:
      return text.starts_with("\xff\xfe"sv) ? 2 : 0;
    case pugi::encoding_utf16_be:
      return text.starts_with("\xfe\xff"sv) ? 2 : 0;
    case pugi::encoding_utf32_le:
      return text.starts_with("\xff\xfe\0\0"sv) ? 4 : 0;
    case pugi::encoding_utf32_be:
      return text.starts_with("\0\0\xfe\xff"sv) ? 4 : 0;
    case pugi::encoding_latin1:
      return 0;
    default:
      return text.starts_with("\xef\xbb\xbf"sv) ? 3 : 0;
  }
}

// The place where the walk over text reaches offset, counted in its own bytes or in the
// parser's copy.
TextPlace placeOf(std::string_view text, pugi::xml_encoding encoding, std::size_t offset,
                  bool parsed) {
  TextPlace place;
  std::size_t at = markSize(text, encoding);
  std::size_t parsedAt = at == 0 ? 0 : 3;  // the copy keeps the mark, in UTF-8
  while (at < text.size() && (parsed ? parsedAt : at) < offset) {
    const Character c = characterAt(text, at, encoding);
    if (c.newLine) {
      ++place.line;
      place.column = 1;
    } else if (c.column) {
      ++place.column;
    }
    at += c.bytes;
    parsedAt += c.parsedBytes;
  }
  return place;
}

}  // namespace

TextPlace TextPlace::atByte(std::string_view text, pugi::xml_encoding encoding,
                            std::size_t offset) {
  return placeOf(text, encoding, offset, false);
}

TextPlace TextPlace::atParsed(std::string_view text, pugi::xml_encoding encoding,
                              std::ptrdiff_t offset) {
  return placeOf(text, encoding, offset < 0 ? 0 : static_cast<std::size_t>(offset), true);
}

std::string TextPlace::toString() const {
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace zz::detail
