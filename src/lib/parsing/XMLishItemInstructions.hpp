// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How one property of a class, or one item of a list property, is read from XML: the name it
// answers to, the kind of node, the converter or target class, processors, validators, default,
// mandatory flag and strictness. Built from an item definition (see XMLish.hpp for the forms);
// internal to the reader and immutable once built.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/ClassInfo.hpp"
#include "core/Value.hpp"
#include "lib/parsing/NamedTable.hpp"
#include "lib/parsing/XMLishFunction.hpp"
#include "lib/parsing/XmlNode.hpp"

namespace zz {

class XMLishClassInstructions;

class XMLishItemInstructions {
 public:
  using Ptr = std::shared_ptr<const XMLishItemInstructions>;
  using Kind = XmlNode::Kind;
  using ByTag = NamedTable<Ptr>;

  // The tag of an item of kind "text".
  static constexpr std::string_view TEXT_TAG = "<Text Element>";

  // The instructions for property prop from its definition, owned by owner (null for the root
  // and its list items); reflectedType is the property's declared class, when known. Null when
  // the definition ignores the property. Throws a critical XMLishError for a definition that
  // cannot be read, with the message naming the fault.
  static Ptr create(const XMLishClassInstructions* owner, std::string_view prop,
                    const Value& definition, const ClassInfo* reflectedType = nullptr);
  // A copy of source owned by owner (an inherited item); tables and references are shared.
  static Ptr copyFor(const XMLishClassInstructions* owner, const XMLishItemInstructions& source);

  // The own strictness when set, else the owner's; an item without owner is strict.
  bool isStrict() const;

  const XMLishClassInstructions* classInstructions = nullptr;
  std::string tag;            // the XML name the item answers to
  std::string prop;           // the property that receives the value
  std::optional<Kind> kind;   // none: an attribute or an element
  bool isArrayItem = false;   // values are appended to a list property
  bool isChildArray = false;  // the value is a whole list read from one element's children
  bool mandatory = false;
  bool defaultExists = false;
  Value defaultValue;
  std::shared_ptr<const XMLishFunction> factory;  // the converter, or null
  XMLishFunction::Chain preProcessors, postProcessors, validators;
  std::shared_ptr<const ByTag> byTag;  // a list by tag: how each tag is read
  Ptr arrayItemInstructions;           // a simple list: how every item is read
  // The target when no converter produces the value: text, XmlNode or a described class.
  const ClassInfo* type = nullptr;
  std::optional<bool> strict;  // own setting
};

}  // namespace zz
