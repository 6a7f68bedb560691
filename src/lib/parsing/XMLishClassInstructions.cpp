// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/parsing/XMLishClassInstructions.hpp"

#include <unordered_map>

#include "core/ClassRegistry.hpp"
#include "core/Record.hpp"
#include "lib/parsing/XMLish.hpp"
#include "lib/parsing/XMLishError.hpp"

namespace zz {
namespace {

using B = ClassInfo::Builtin;
using Item = XMLishItemInstructions;

// Builds the tables by which an element's attributes and children are matched to the properties of
// a class. get keeps one finished instance per ClassInfo and otherwise calls create, which runs
// build on a new instance. build reads the statics, gets the parent's instructions through get,
// and fills the items in a fixed order: copies of the parent's, then the declared ones, then
// automatic ones for what is left. computeTables comes last, since it derives the mandatory and
// default tables from the merged items.
[[noreturn]] void critical(const std::string& message) {
  throw XMLishError(XMLishError::Level::Critical, message);
}

bool isReserved(std::string_view name) {
  return name == XMLishClassInstructions::ITEMS || name == XMLishClassInstructions::STRICT ||
         name == XMLishClassInstructions::EXPLICIT_ONLY;
}

std::string reservedMessage(std::string_view what, std::string_view name) {
  return std::string(what) + " name '" + std::string(name) +
         "' is reserved for static parse instructions. Make sure you didn't forget to make it "
         "'static'";
}

}  // namespace

const XMLishClassInstructions::Ptr& XMLishClassInstructions::get(const ClassInfo& cls) {
  static std::unordered_map<const ClassInfo*, Ptr> kept;
  if (auto it = kept.find(&cls); it != kept.end()) return it->second;
  // Built before anything is stored, so a throw leaves no entry behind. Building also calls get
  // for the parent, which may add to kept, so the lookup above must not be reused for the
  // insertion.
  Ptr built = create(cls);
  return kept.emplace(&cls, std::move(built)).first->second;
}

XMLishClassInstructions::Ptr XMLishClassInstructions::create(const ClassInfo& cls) {
  XmlNode::describe();  // properties typed XmlNode must resolve
  // Items point back at their owner, so the instructions are built where they will stay.
  std::shared_ptr<XMLishClassInstructions> ci(new XMLishClassInstructions(cls));
  ci->build();
  return ci;
}

XMLishClassInstructions::XMLishClassInstructions(const ClassInfo& cls) : _targetClass(cls) {}

// The fallback is read on each call, so a change of XMLish::strict also reaches classes whose
// instructions are already built.
bool XMLishClassInstructions::strict() const { return _strict.value_or(XMLish::strict); }

void XMLishClassInstructions::build() {
  const ClassInfo& cls = _targetClass;
  const std::string className = cls.toString();
  _explicitOnly = cls.getStatic(EXPLICIT_ONLY).truthy();
  // Tested with hasStatic because a declared false must differ from no declaration: the first
  // fixes the class as lenient, the second leaves _strict empty.
  if (cls.hasStatic(STRICT)) _strict = cls.getStatic(STRICT).truthy();

  for (const ClassInfo* c = &cls; c; c = c->parent())
    for (const std::string& name : c->constants())
      if (isReserved(name)) critical(reservedMessage("Constant", name));

  if (const ClassInfo* p = cls.parent()) _parent = get(*p);

  Value declared = cls.getStatic(ITEMS);
  if (!declared.isNull() && !declared.isRecord())
    critical("Error in parse instructions for class " + className +
             ": XMLish_ITEMS must be a record of item definitions");
  static const Record NO_ITEMS;
  // A reference into the record that declared holds, so declared has to stay in scope until the
  // merging is done.
  const Record& ownItems = declared.isRecord() ? *declared.asRecord() : NO_ITEMS;

  // The readable properties with their types; null for a property that gets no automatic
  // definition (explicit-only classes). Fields first, then get/set properties.
  NamedTable<const ClassInfo*> types;
  const ClassInfo& text = ClassRegistry::global().builtin(B::Text);
  for (bool accessors : {false, true}) {
    for (const ClassInfo::Property* p : cls.allProperties()) {
      if (p->accessor != accessors) continue;
      if (isReserved(p->name)) critical(reservedMessage("Property", p->name));
      const ClassInfo* type = p->type() ? p->type() : &text;
      // A listed property keeps its type even if it is a function or the class is explicit-only,
      // so its definition can be built below. An unlisted function property gets no entry at all.
      if (ownItems.has(p->name)) {
        types.put(p->name, type);
      } else if (type->builtin() != B::Function) {
        types.put(p->name, _explicitOnly ? nullptr : type);
      }
    }
  }

  if (_parent)
    for (const auto& [tag, item] : _parent->_items)
      _items.put(tag, item ? Item::copyFor(this, *item) : nullptr);

  NamedTable<bool> defined;
  for (const auto& [name, definition] : ownItems) {
    if (!types.has(name))
      critical("Error in parse instructions for class " + className + ": Unknown property '" +
               name + "'");
    // Remembers the property name, which may differ from the tag. If x is declared with the tag
    // "posX", its item is stored under "posX", and only this entry keeps the last loop from adding
    // a second item under "x".
    defined.put(name, true);
    ItemPtr item;
    try {
      // The type found here is not null: the name is listed, and listed properties got their real
      // type above.
      item = Item::create(this, name, definition, *types.find(name));
    } catch (const std::exception& e) {
      std::string message =
          "Error in parse instructions for class " + className + ", property '" + name + "'";
      if (*e.what()) message += std::string(": ") + e.what();
      critical(message);
    }
    if (item) {
      addItemTo(_explicit, item);
    } else {
      // An ignored property has no item to supply a tag, so the blank goes under the property
      // name.
      _explicit.addNew(name, nullptr);
    }
  }
  // Explicit items replace inherited ones; a blank hides the inherited item of its tag.
  for (const auto& [tag, item] : _explicit) _items.put(tag, item);

  for (const auto& [name, type] : types) {
    // The last test is by tag: once a declared item has taken the tag "y", a property y gets no
    // automatic item. Blanks count as taken too.
    if (!type || defined.has(name) || _items.has(name)) continue;
    if (ItemPtr item = Item::create(this, name, type->asValue(), type)) addItemTo(_items, item);
  }

  // Comes after both loops, so a text item of this class wins, and before computeTables, which
  // reads its default. The parent's item is shared here, not copied.
  if (!_textItem && _parent) _textItem = _parent->_textItem;
  computeTables();
}

void XMLishClassInstructions::addItemTo(Items& table, const ItemPtr& item) {
  if (item->kind == Item::Kind::Text) {
    // The first text item wins. Declared items are added before automatic ones, so they take
    // precedence.
    if (!_textItem) _textItem = item;
    return;
  }
  if (!item->isArrayItem) {
    table.addNew(item->tag, item);
    return;
  }
  // A list read from repeated nodes: its items answer to their tags, and the list itself is
  // kept aside when it has work to do on the whole list.
  if (item->byTag) {
    // A list of records tagged "a" and "b" gives two entries, one under each tag, and none under
    // the list's own name.
    for (const auto& [tag, sub] : *item->byTag) table.addNew(tag, sub);
  } else {
    table.addNew(item->arrayItemInstructions->tag, item->arrayItemInstructions);
  }
  if (item->postProcessors || item->defaultExists) _arrayPostProps.addNew(item->prop, item);
}

void XMLishClassInstructions::computeTables() {
  for (const auto& [tag, item] : _items) {
    if (!item) continue;
    if (item->mandatory) _mandatory.put(item->prop, item->tag);
    if (item->defaultExists && !item->isArrayItem) _defaults.put(item->prop, item->defaultValue);
  }
  for (const auto& [prop, list] : _arrayPostProps)
    if (list->defaultExists) _defaults.put(prop, list->defaultValue);
  if (_textItem && _textItem->defaultExists)
    _defaults.put(_textItem->prop, _textItem->defaultValue);
  // Lists kept only for their default have done their part.
  Items withPostProcess;
  // Filtering has to wait until the defaults were collected above, or a list with a default but no
  // postProcess would lose it.
  for (const auto& [prop, list] : _arrayPostProps)
    if (list->postProcessors) withPostProcess.put(prop, list);
  _arrayPostProps = std::move(withPostProcess);
}

}  // namespace zz
