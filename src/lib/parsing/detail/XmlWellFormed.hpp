// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Private to lib/parsing: the checks of well-formedness that the underlying parser lets pass,
// made on the raw text before it is parsed and on the parsed tree after.

#include <pugixml.hpp>
#include <string_view>

namespace zz::detail {

// The offset in bytes of the first fault in the text, npos when there is none: a NUL byte, a
// reference that is neither one of the five named entities nor a character reference to a
// character other than NUL, a surrogate or one beyond U+10FFFF, or a '<' inside an attribute
// value.
std::size_t textFault(std::string_view text);

// The first element of root's tree, in document order, that repeats an attribute; none when
// no element does.
pugi::xml_node repeatedAttribute(pugi::xml_node root);

// Trims white space at both ends of every text node, whether written literally or as a
// character reference, dropping nodes left empty.
void settleText(pugi::xml_node root);

}  // namespace zz::detail
