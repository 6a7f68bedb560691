#pragma once
// Private to lib/parsing: the parsed text behind XmlNode, and the light node handle the reader
// walks without making an object per node.

#include <concepts>
#include <cstring>
#include <pugixml.hpp>
#include <string>
#include <type_traits>

#include "lib/parsing/XmlNode.hpp"

namespace zz {

class XmlDocument {
 public:
  pugi::xml_document xml;
};

namespace detail {

// A node or attribute handle is one pointer to the library's own record, null for none. The
// reader makes, tests and opens handles itself, with no call into the library: those calls, one
// or more for every node and attribute a walk steps over, were a good part of a read's time.
template <class T>
concept Handle = std::same_as<T, pugi::xml_node> || std::same_as<T, pugi::xml_attribute>;

template <Handle H>
using RecordOf = decltype(std::declval<H>().internal_object());  // the record's pointer type

// The record behind a handle (xml_node_struct or xml_attribute_struct), null for none. Copied
// byte for byte, which compilers make a plain move (the browser's library has no bit_cast).
template <Handle H>
RecordOf<H> recordOf(H handle) {
  static_assert(sizeof(H) == sizeof(RecordOf<H>) && std::is_trivially_copyable_v<H>);
  RecordOf<H> record;
  std::memcpy(&record, &handle, sizeof record);
  return record;
}
// Whether a handle refers to anything.
template <Handle H>
bool present(H handle) {
  return recordOf(handle) != nullptr;
}
// The handle that refers to nothing, made by the library once and copied from then on.
template <Handle H>
H none() {
  static const H nothing;
  return nothing;
}

// An element or text node, or an attribute with its element.
struct XmlRef {
  pugi::xml_node node = none<pugi::xml_node>();
  pugi::xml_attribute attribute = none<pugi::xml_attribute>();
  const char* value = nullptr;  // the attribute's value when already at hand

  const char* attributeValue() const { return value ? value : attribute.value(); }

  static XmlRef of(const XmlNode& n) {
    return {pugi::xml_node(n.nodeHandle()), pugi::xml_attribute(n.attributeHandle())};
  }
  XmlNode::Kind kind() const {
    if (present(attribute)) return XmlNode::Kind::Attribute;
    return node.type() == pugi::node_element ? XmlNode::Kind::Element : XmlNode::Kind::Text;
  }
  std::string_view name() const { return present(attribute) ? attribute.name() : node.name(); }
  // The text value (see XmlNode::text).
  std::string text() const;
  // The text value where the parser keeps it (an attribute's value, or a node's one piece of
  // text); otherwise written into spare.
  std::string_view textIn(std::string& spare) const;
  std::shared_ptr<XmlNode> toObject(const std::shared_ptr<const XmlDocument>& document) const {
    return std::make_shared<XmlNode>(document, node.internal_object(), attribute.internal_object());
  }
};

// The root of text parsed as XmlNode::parse parses it, its text nodes settled but its
// attributes not yet checked (see treeWellFormed); plain tells whether the text is plain (see
// plainText), elements how many elements it holds. Null for a text refused before its
// attributes are looked at.
std::shared_ptr<XmlNode> parseUnchecked(std::string_view text, bool& plain,
                                        std::size_t& elements);

inline bool isText(pugi::xml_node_type type) {
  return type == pugi::node_pcdata || type == pugi::node_cdata;
}
inline bool isText(pugi::xml_node n) { return isText(n.type()); }

}  // namespace detail
}  // namespace zz
