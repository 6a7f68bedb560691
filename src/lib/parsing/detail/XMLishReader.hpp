// SPDX-License-Identifier: GPL-3.0-or-later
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
  // target the object being filled, if any. Throws XMLishError: Critical always, Error from a
  // strict item, Empty when nothing was produced and the item has no default.
  Value readItem(const Item& item, const XmlRef& node, std::optional<Kind> nodeKind,
                 Object* target);

 private:
  struct ObjectRead;

  // How a failed read of item ends (see readItem): its default, or the error it lets through.
  static Value recover(const Item& item, const std::exception& e);
  Value produce(const Item& item, const XmlRef& node, Object* target);
  Value readChildArray(const Item& item, const XmlRef& node, Object* target);
  Value readObject(const Item& item, const XmlRef& node);
  // Reads node into the field of the class's item of that name, if it has one.
  void readNamed(ObjectRead& read, std::string_view name, const XmlRef& node, Kind kind);
  void readField(ObjectRead& read, const Item* item, const XmlRef& node, Kind kind);
  // Reads item from node as a value and stores it; false when nothing was stored (a failure
  // the item lets pass, or a value the property refuses from an item that is not strict).
  bool readAndStore(ObjectRead& read, const Item& item, const XmlRef& node, Kind kind);
  bool store(ObjectRead& read, const Item& item, Value&& value);
  bool setOrReject(ObjectRead& read, const ClassInfo::Property* property, std::string_view tag,
                   bool strict, const Value& value);
  void callHook(ObjectRead& read, std::string_view hook, const XmlRef& node);

  std::shared_ptr<const XmlDocument> _document;
  int _depth = 0;
};

}  // namespace zz::detail
