#pragma once
// Private to lib/parsing: one run of XMLish::parse over one document, reading items, objects,
// fields and child arrays by their instructions. It keeps only the nesting depth.

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "lib/parsing/XMLishClassInstructions.hpp"
#include "lib/parsing/XMLishItemInstructions.hpp"
#include "lib/parsing/detail/XmlDocument.hpp"

namespace zz::detail {

// What the reader says of a text that is not well-formed XML.
inline constexpr std::string_view INVALID_XML = "Invalid XML input";

class XMLishReader {
 public:
  using Item = XMLishItemInstructions;
  using Kind = XmlNode::Kind;

  // checking, when given, has the reader check the attributes of every element it reads as an
  // object or a list, as attributesWellFormed does with checking for angles, and keep those
  // elements in checked(). A failed check throws the CRITICAL error INVALID_XML.
  explicit XMLishReader(std::shared_ptr<const XmlDocument> document,
                        std::optional<bool> checking = std::nullopt)
      : _document(std::move(document)), _checking(checking) {}

  // The elements whose attributes were all checked, each after those read below it.
  std::span<const pugi::xml_node> checked() const { return _checked; }

  // The value of item read from node, the node being of nodeKind (none: whatever it is) and
  // target the object being filled, if any. Throws XMLishError: CRITICAL always, ERROR from a
  // strict item, EMPTY when nothing was produced and the item has no default.
  Value readItem(const Item& item, const XmlRef& node, std::optional<Kind> nodeKind,
                 Object* target);

 private:
  struct ObjectRead;

  // readItem for a plain item, read from a node of kind kind.
  Value readPlain(const Item& item, const XmlRef& node, Kind kind);
  // Sets a plain item read from node straight through its property's typed setter, with no
  // Value made, and sets storing as it stores. False, having changed nothing, when the property
  // has no setter for what the item reads, or when the text does not convert (readPlain then
  // gives the error or the default).
  bool setDirect(ObjectRead& read, const Item& item, const XmlRef& node, Kind kind,
                 bool& storing);
  // How a failed read of item ends (see readItem): its default, or the error it lets through.
  static Value recover(const Item& item, const std::exception& e);
  Value produce(const Item& item, const XmlRef& node, Object* target);
  Value readChildArray(const Item& item, const XmlRef& node, Object* target);
  Value readObject(const Item& item, const XmlRef& node);
  using Marks = XMLishClassInstructions::Marks;
  // Reads the node under the class's item at position i, if there is one (i is size() for none).
  void readItemAt(ObjectRead& read, std::size_t i, const XmlRef& node, Kind kind);
  // The check of one attribute, found at position i of the class's items.
  void checkAttribute(ObjectRead& read, pugi::xml_attribute attribute, std::string_view name,
                      std::size_t i);
  void readField(ObjectRead& read, const Item* item, const Marks& marks, const XmlRef& node,
                 Kind kind);
  bool store(ObjectRead& read, const Item& item, Value&& value);
  bool setOrReject(ObjectRead& read, const ClassInfo::Property* property, std::string_view tag,
                   bool strict, const Value& value);
  enum class Hook { BeforeParse, AfterParse };
  void callHook(ObjectRead& read, Hook which, const XmlRef& node);
  Value nodeValue(const XmlRef& node) const;

  // What one parse learns of a class the first time it makes an object of it: the class's
  // instructions and the class its new objects report.
  struct ClassSeen {
    const ClassInfo* made;
    const ClassInfo* reported;
    const XMLishClassInstructions* instructions;
  };
  // Throws the CRITICAL error of a class whose instructions cannot be built.
  ClassSeen classSeen(const ClassInfo& cls, const Object& made);

  std::shared_ptr<const XmlDocument> _document;
  Value _hookNode;  // the node last given to a hook
  std::vector<ClassSeen> _classes;
  std::optional<bool> _checking;
  std::vector<pugi::xml_node> _checked;
  std::vector<std::string_view> _otherNames;  // one element's attribute names that no item has
  int _depth = 0;
};

}  // namespace zz::detail
