#pragma once
// Private to lib/parsing: the checks of well-formedness that the underlying parser lets pass,
// made on the raw text before it is parsed and on the parsed tree after.

#include <pugixml.hpp>
#include <span>
#include <string_view>

namespace zz::detail {

// False when the text holds a NUL byte, a reference that is neither one of the five named
// entities nor a character reference to a character other than NUL, a surrogate or one beyond
// U+10FFFF, or a '<' inside an attribute value.
bool wellFormedText(std::string_view text);

// True when the text needs no reading by wellFormedText so long as none of its parsed
// attribute values holds a '<': a text in 8-bit characters without NUL, references or document
// type declaration, whose tags and their quoted values the parser reads just as wellFormedText
// would, so that a '<' in a parsed value was written so.
bool plainText(std::string_view text);

// Whether a parsed value holds a '<'. Values are short: a plain loop beats a library search.
inline bool hasAngle(const char* value) {
  for (; *value != '\0'; ++value)
    if (*value == '<') return true;
  return false;
}

// False when the element repeats an attribute or, with angles (a plain text), when an attribute
// value holds a '<'.
bool attributesWellFormed(pugi::xml_node element, bool angles);
// attributesWellFormed of every element of root's tree but those already checked, given each
// after the elements below it and in document order among them (an element not met in its
// turn is checked again).
bool treeWellFormed(pugi::xml_node root, bool angles, std::span<const pugi::xml_node> checked = {});

// Trims white space at both ends of every text node, whether written literally or as a
// character reference, dropping nodes left empty. The count of elements in the tree.
std::size_t settleText(pugi::xml_node root);

}  // namespace zz::detail
