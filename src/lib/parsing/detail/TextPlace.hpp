// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Private to lib/parsing: where in a text the reader met a fault, as a person editing the file
// looks for it: its line and column, both from 1, lines ending at '\n' and columns counting
// characters (a byte-order mark takes none).

#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace zz::detail {

struct TextPlace {
  std::size_t line = 1;
  std::size_t column = 1;

  // The place of the byte at offset in text, written in encoding (as the parser told it).
  static TextPlace atByte(std::string_view text, pugi::xml_encoding encoding, std::size_t offset);
  // The place of offset in the parser's copy of text, which the parser converts to UTF-8: the
  // offsets it gives in its result and its nodes.
  static TextPlace atParsed(std::string_view text, pugi::xml_encoding encoding,
                            std::ptrdiff_t offset);

  // "line 3, column 7"
  std::string toString() const;
};

}  // namespace zz::detail
