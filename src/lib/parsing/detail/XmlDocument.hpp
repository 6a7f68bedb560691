// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Private to lib/parsing: the parsed text behind XmlNode, and the node reference the reader
// reads values from.

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "lib/parsing/XmlNode.hpp"

namespace zz {

class XmlDocument {
 public:
  pugi::xml_document xml;
};

namespace detail {

inline bool isText(pugi::xml_node n) {
  return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
}

// An element or text node, or an attribute with its element.
struct XmlRef {
  pugi::xml_node node{};
  pugi::xml_attribute attribute{};  // none for a node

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
  std::shared_ptr<XmlNode> toObject(const std::shared_ptr<const XmlDocument>& document) const {
    return std::make_shared<XmlNode>(document, node.internal_object(), attribute.internal_object());
  }
};

}  // namespace detail
}  // namespace zz
