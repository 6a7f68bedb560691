#pragma once
// Private to lib/parsing: the parsed text behind XmlNode, and the light node handle the reader
// walks without making an object per node.

#include <pugixml.hpp>
#include <string>

#include "lib/parsing/XmlNode.hpp"

namespace zz {

class XmlDocument {
 public:
  pugi::xml_document xml;
};

namespace detail {

// An element or text node, or an attribute with its element.
struct XmlRef {
  pugi::xml_node node;
  pugi::xml_attribute attribute;

  static XmlRef of(const XmlNode& n) {
    return {pugi::xml_node(n.nodeHandle()), pugi::xml_attribute(n.attributeHandle())};
  }
  XmlNode::Kind kind() const {
    if (attribute) return XmlNode::Kind::Attribute;
    return node.type() == pugi::node_element ? XmlNode::Kind::Element : XmlNode::Kind::Text;
  }
  std::string_view name() const { return attribute ? attribute.name() : node.name(); }
  // The text value (see XmlNode::text).
  std::string text() const;
  // The text value where the parser keeps it, when it is one piece there; otherwise written
  // into spare.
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

inline bool isText(pugi::xml_node n) {
  return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
}

}  // namespace detail
}  // namespace zz
