// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reading instructions of one class: one item instructions per XML name, made from the
// class's own XMLish_ITEMS, the items of its parent and automatic definitions for its other
// public properties. Built once per class and kept for the life of the process; a build that
// fails is not kept. Internal to the reader.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/ClassInfo.hpp"
#include "lib/parsing/NamedTable.hpp"
#include "lib/parsing/XMLishItemInstructions.hpp"

namespace zz {

class XMLishClassInstructions {
 public:
  using Ptr = std::shared_ptr<const XMLishClassInstructions>;
  using ItemPtr = XMLishItemInstructions::Ptr;
  // Items by tag; a null entry stands for an ignored property.
  using Items = NamedTable<ItemPtr>;

  // The static declarations a class may make; no property or constant may take these names.
  static constexpr std::string_view ITEMS = "XMLish_ITEMS";
  static constexpr std::string_view STRICT = "XMLish_STRICT";
  static constexpr std::string_view EXPLICIT_ONLY = "XMLish_EXPLICIT_ONLY";
  static constexpr std::string_view BEFORE_PARSE = "XMLish_BEFORE_PARSE";
  static constexpr std::string_view AFTER_PARSE = "XMLish_AFTER_PARSE";

  // The kept instructions of cls, built on the first request and kept where they are for the
  // life of the process. Throws a critical XMLishError when the class's declarations are wrong,
  // and again on every later request.
  static const Ptr& get(const ClassInfo& cls);
  // Builds the instructions of cls without looking at the kept ones.
  static Ptr create(const ClassInfo& cls);

  const ClassInfo& targetClass() const { return _targetClass; }
  bool explicitOnly() const { return _explicitOnly; }
  // XMLish_STRICT when the class declares it, otherwise XMLish::strict.
  bool strict() const;

  const Items& items() const { return _items; }
  // The items made from the class's own XMLish_ITEMS, before they were merged into items().
  const Items& explicitItems() const { return _explicit; }
  // The item read from the element's text, the class's own or its parent's; null for none.
  const XMLishItemInstructions* textItem() const { return _textItem.get(); }
  // Lists read from repeated nodes that have a postProcess, by property name: run over the
  // whole list once everything was read.
  const Items& arrayPostProps() const { return _arrayPostProps; }
  // Property name to tag, for every mandatory item.
  const NamedTable<std::string>& mandatoryProperties() const { return _mandatory; }
  // Property name to default value, for every item that declares one.
  const NamedTable<Value>& defaultValues() const { return _defaults; }
  // The parent class's instructions; null above the topmost described class.
  const XMLishClassInstructions* parent() const { return _parent.get(); }

 private:
  explicit XMLishClassInstructions(const ClassInfo& cls);
  void build();
  void addItemTo(Items& table, const ItemPtr& item);
  void computeTables();

  const ClassInfo& _targetClass;
  bool _explicitOnly = false;
  std::optional<bool> _strict;
  Items _items;
  Items _explicit;
  ItemPtr _textItem;
  Items _arrayPostProps;
  Ptr _parent;
  NamedTable<std::string> _mandatory;
  NamedTable<Value> _defaults;
};

}  // namespace zz
