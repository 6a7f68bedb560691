// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One node of a parsed XML text: an element, an attribute or a text. Nodes share the parsed
// text, so a node stays valid for as long as anyone holds it. Comments and processing
// instructions are dropped, text nodes holding only white space are dropped, and every text
// node is trimmed at both ends; attribute values and CDATA sections are kept as written.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ClassInfo.hpp"
#include "core/Object.hpp"

namespace pugi {
struct xml_node_struct;
struct xml_attribute_struct;
}  // namespace pugi

namespace zz {

class XmlDocument;  // the parsed text, private to the reader

class XmlNode final : public Object {
 public:
  enum class Kind { Element, Attribute, Text };

  // The root element of an XML text. Encodings are told by a byte-order mark or by the XML
  // declaration (ISO-8859-1 too, even behind a leading comment); without either the text is
  // read as UTF-8. A text that is not well-formed XML with exactly one root element throws a
  // critical XMLishError saying where it went wrong, and naming source when one is given:
  // "Invalid XML input at line 3, column 7 (sounds/sound.xml)".
  static std::shared_ptr<XmlNode> parse(std::string_view text, std::string_view source = {});

  // The class description ("parsing.XmlNode"), registered on the first call.
  static const ClassInfo& describe();
  const ClassInfo& classInfo() const override { return describe(); }

  Kind kind() const;
  // The element's or attribute's name; empty for a text node.
  std::string_view name() const;
  // The text value: an attribute's value, a text node's text, an element's text content (empty
  // when it has none) or, for an element with child elements, its markup.
  std::string text() const;
  // The node written as XML, without formatting.
  std::string markup() const;
  // The text value, as a value's text form shows a node.
  std::string toString() const override { return text(); }

  bool hasAttribute(std::string_view name) const;
  // The attribute's value; empty when there is none.
  std::string_view attribute(std::string_view name) const;
  // Child elements in document order, only those of that name when one is given.
  std::vector<std::shared_ptr<XmlNode>> elements(std::string_view name = {}) const;
  // Attributes in document order.
  std::vector<std::shared_ptr<XmlNode>> attributes() const;

  // Made by the reader from the parser's handles: an element or text node, or an attribute of
  // an element.
  XmlNode(std::shared_ptr<const XmlDocument> document, pugi::xml_node_struct* node,
          pugi::xml_attribute_struct* attribute = nullptr);
  const std::shared_ptr<const XmlDocument>& document() const { return _document; }
  pugi::xml_node_struct* nodeHandle() const { return _node; }
  pugi::xml_attribute_struct* attributeHandle() const { return _attribute; }

 private:
  std::shared_ptr<const XmlDocument> _document;
  pugi::xml_node_struct* _node;
  pugi::xml_attribute_struct* _attribute;
};

}  // namespace zz
