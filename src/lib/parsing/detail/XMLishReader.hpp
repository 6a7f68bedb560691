#pragma once
// Private to lib/parsing: one run of XMLish::parse over one document, reading items, objects,
// fields and child arrays by their instructions. It keeps only the nesting depth.

#include <memory>
#include <optional>
#include <string_view>

#include "lib/parsing/XMLishClassInstructions.hpp"
#include "lib/parsing/XMLishItemInstructions.hpp"
#include "lib/parsing/detail/XmlDocument.hpp"

namespace zz::detail {

class XMLishReader {
 public:
  using Item = XMLishItemInstructions;
  using Kind = XmlNode::Kind;

  explicit XMLishReader(std::shared_ptr<const XmlDocument> document)
      : _document(std::move(document)) {}

  // The value of item read from node, the node being of nodeKind (none: whatever it is) and
  // target the object being filled, if any. Throws XMLishError: CRITICAL always, ERROR from a
  // strict item, EMPTY when nothing was produced and the item has no default.
  Value readItem(const Item& item, const XmlRef& node, std::optional<Kind> nodeKind,
                 Object* target);

 private:
  struct ObjectRead;

  Value produce(const Item& item, const XmlRef& node, Object* target);
  Value readChildArray(const Item& item, const XmlRef& node, Object* target);
  Value readObject(const Item& item, const XmlRef& node);
  using Marks = XMLishClassInstructions::Marks;
  // Reads the node under the class's item of that name, if it has one.
  void readNamedField(ObjectRead& read, std::string_view name, const XmlRef& node, Kind kind);
  void readField(ObjectRead& read, const Item* item, const Marks& marks, const XmlRef& node,
                 Kind kind);
  bool store(ObjectRead& read, const Item& item, Value value);
  bool setOrReject(ObjectRead& read, const ClassInfo::Property* property, std::string_view tag,
                   bool strict, const Value& value);
  void callHook(ObjectRead& read, std::string_view name, const XmlRef& node);
  Value nodeValue(const XmlRef& node) const;

  std::shared_ptr<const XmlDocument> _document;
  std::shared_ptr<XmlNode> _hookNode;  // the node last given to a hook
  int _depth = 0;
};

}  // namespace zz::detail
