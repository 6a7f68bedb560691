// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/parsing/XmlNode.hpp"

#include <sstream>

#include "core/ClassBuilder.hpp"
#include "lib/parsing/XMLishError.hpp"
#include "lib/parsing/detail/TextPlace.hpp"
#include "lib/parsing/detail/XmlDocument.hpp"
#include "lib/parsing/detail/XmlWellFormed.hpp"

namespace zz {
namespace {

// As a fragment, so that text outside the root element is kept, and then refused. Text is
// trimmed after the references are read (settleText), so that both ends are trimmed alike.
constexpr unsigned PARSE_OPTIONS =
    pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_fragment;

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The parser tells Latin-1 from its declaration only when the declaration opens the text; our
// parameters file puts a comment first, so look for the declaration behind comments too.
pugi::xml_encoding declaredEncoding(std::string_view text) {
  std::size_t i = 0;
  for (;;) {
    while (i < text.size() && isSpace(text[i])) ++i;
    // The index never passes the end of the text, so substr is valid here even when the text holds
    // nothing but white space and comments.
    if (text.substr(i, 4) != "<!--") break;
    std::size_t end = text.find("-->", i + 4);
    // A comment that never ends is left for the parser to refuse with a proper place.
    if (end == std::string_view::npos) return pugi::encoding_auto;
    i = end + 3;
  }
  if (text.substr(i, 6) != "<?xml ") return pugi::encoding_auto;
  // Without a closing "?>" the length becomes huge and substr cuts it to the rest of the text.
  std::string_view decl = text.substr(i, text.find("?>", i) - i);
  std::size_t at = decl.find("encoding");
  if (at == std::string_view::npos) return pugi::encoding_auto;
  std::size_t open = decl.find_first_of("\"'", at);
  if (open == std::string_view::npos) return pugi::encoding_auto;
  // The closing quote must be the same character as the opening one. For encoding='ISO-8859-1' the
  // name between them becomes iso-8859-1 in lower case and selects Latin-1.
  std::size_t close = decl.find(decl[open], open + 1);
  if (close == std::string_view::npos) return pugi::encoding_auto;
  std::string name = lower(decl.substr(open + 1, close - open - 1));
  return name == "iso-8859-1" || name == "latin1" || name == "latin-1" ? pugi::encoding_latin1
                                                                       : pugi::encoding_auto;
}

[[noreturn]] void refuse(const detail::TextPlace& place, std::string_view source) {
  std::string message = "Invalid XML input at " + place.toString();
  if (!source.empty()) message += " (" + std::string(source) + ")";
  throw XMLishError(XMLishError::Level::Critical, message);
}

// Raw format adds no indentation or line breaks, so the markup holds only what the node holds.
std::string written(pugi::xml_node n) {
  std::ostringstream out;
  n.print(out, "", pugi::format_raw);
  return out.str();
}

}  // namespace

std::string detail::XmlRef::text() const {
  // A reference to an attribute carries its element as well, so the attribute has to be tested
  // first.
  if (attribute) return attribute.value();
  if (node.type() != pugi::node_element) return node.value();
  std::string content;
  for (pugi::xml_node child : node.children()) {
    // One child element is enough to switch from text to markup, and the text gathered so far is
    // dropped. So <a>x<b>1</b></a> gives that whole string, its own tags included, while <a>x</a>
    // gives x.
    if (child.type() == pugi::node_element) return written(node);
    if (isText(child)) content += child.value();
  }
  return content;
}

std::shared_ptr<XmlNode> XmlNode::parse(std::string_view text, std::string_view source) {
  using detail::TextPlace;
  auto document = std::make_shared<XmlDocument>();
  // The parser works on its own copy of the text, so the caller's buffer may go once this function
  // returns.
  const pugi::xml_parse_result result =
      document->xml.load_buffer(text.data(), text.size(), PARSE_OPTIONS, declaredEncoding(text));
  // The encoding the parser settled on, not the one guessed from the declaration, is what the
  // fault places need to walk the text correctly.
  const pugi::xml_encoding encoding = result.encoding;
  // The parser counts offsets in its UTF-8 copy, hence atParsed here; textFault looks at the
  // original bytes, hence atByte below.
  if (!result) refuse(TextPlace::atParsed(text, encoding, result.offset), source);
  if (const std::size_t fault = detail::textFault(text); fault != std::string_view::npos)
    refuse(TextPlace::atByte(text, encoding, fault), source);
  // Exactly one root element and nothing else beside it.
  pugi::xml_node root;
  for (pugi::xml_node top : document->xml.children()) {
    // Refuses text beside the root as well as a second element, and points at the first node that
    // is one too many.
    if (top.type() != pugi::node_element || root)
      refuse(TextPlace::atParsed(text, encoding, top.offset_debug()), source);
    root = top;
  }
  if (!root) refuse(TextPlace::atByte(text, encoding, text.size()), source);
  if (const pugi::xml_node element = detail::repeatedAttribute(root))
    refuse(TextPlace::atParsed(text, encoding, element.offset_debug()), source);
  detail::settleText(root);
  // The handle points into the document's memory, which the node keeps alive through the shared
  // pointer.
  return std::make_shared<XmlNode>(std::move(document), root.internal_object());
}

const ClassInfo& XmlNode::describe() {
  // The reader recognises items that want the raw node by comparing with this address, so each
  // call has to return the same object.
  static const ClassInfo& info = ClassBuilder<XmlNode>("parsing.XmlNode").add();
  return info;
}

XmlNode::XmlNode(std::shared_ptr<const XmlDocument> document, pugi::xml_node_struct* node,
                 pugi::xml_attribute_struct* attribute)
    : _document(std::move(document)), _node(node), _attribute(attribute) {}

XmlNode::Kind XmlNode::kind() const { return detail::XmlRef::of(*this).kind(); }

std::string_view XmlNode::name() const { return detail::XmlRef::of(*this).name(); }

std::string XmlNode::text() const { return detail::XmlRef::of(*this).text(); }

std::string XmlNode::markup() const {
  detail::XmlRef ref = detail::XmlRef::of(*this);
  // An attribute node also holds its element's handle, so the two are told apart by the attribute
  // alone.
  if (!ref.attribute) return written(ref.node);
  return std::string(ref.attribute.name()) + "=\"" + ref.attribute.value() + "\"";
}

bool XmlNode::hasAttribute(std::string_view name) const {
  // The name is copied because a view need not end in a zero, which the parser's lookup requires.
  return !_attribute && pugi::xml_node(_node).attribute(std::string(name).c_str());
}

std::string_view XmlNode::attribute(std::string_view name) const {
  if (_attribute) return {};
  // The view returned points into the document and is good only while something still holds that
  // document.
  return pugi::xml_node(_node).attribute(std::string(name).c_str()).value();
}

std::vector<std::shared_ptr<XmlNode>> XmlNode::elements(std::string_view name) const {
  std::vector<std::shared_ptr<XmlNode>> out;
  // Without this an attribute would list the children of the element it belongs to.
  if (_attribute) return out;
  for (pugi::xml_node child : pugi::xml_node(_node).children())
    if (child.type() == pugi::node_element && (name.empty() || name == child.name()))
      out.push_back(std::make_shared<XmlNode>(_document, child.internal_object()));
  return out;
}

std::vector<std::shared_ptr<XmlNode>> XmlNode::attributes() const {
  std::vector<std::shared_ptr<XmlNode>> out;
  if (_attribute) return out;
  // The element's handle goes along with the attribute's, so an attribute node can still be traced
  // to its element.
  for (pugi::xml_attribute a : pugi::xml_node(_node).attributes())
    out.push_back(std::make_shared<XmlNode>(_document, _node, a.internal_object()));
  return out;
}

}  // namespace zz
