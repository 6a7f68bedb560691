// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/parsing/detail/XMLishReader.hpp"

#include <algorithm>
#include <vector>

#include "lib/parsing/XMLish.hpp"
#include "lib/parsing/XMLishError.hpp"

namespace zz::detail {
namespace {

using Level = XMLishError::Level;

// Counts one level of nesting for as long as it lives.
class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : _depth(depth) {
    // Level MAX_DEPTH is still accepted and the next one is refused, which bounds the recursion
    // through nested objects and child arrays.
    if (++_depth > XMLish::MAX_DEPTH) {
      // A constructor that throws gets no destructor call, so the count is taken back by hand;
      // otherwise it would stay one too high for later reads.
      --_depth;
      throw XMLishError(Level::Critical, "Input nested deeper than " +
                                             std::to_string(XMLish::MAX_DEPTH) + " levels");
    }
  }
  ~DepthGuard() { --_depth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& _depth;
};

// A null class is not Text, so produce sends an item with neither converter nor class to
// readObject, which reports it.
bool isTextClass(const ClassInfo* c) { return c && c->builtin() == ClassInfo::Builtin::Text; }

// The instructions of cls; the Critical error of a class whose instructions cannot be built.
const XMLishClassInstructions& instructionsOf(const ClassInfo& cls) {
  try {
    return *XMLishClassInstructions::get(cls);
  } catch (const XMLishError&) {
    // Passed on unchanged, so the error keeps its own level and message.
    throw;
  } catch (const std::exception& e) {
    throw XMLishError(Level::Critical,
                      "Invalid parsing instructions for class " + cls.toString() + ": " + e.what());
  }
}

ObjectPtr create(const ClassInfo& cls) {
  ObjectPtr object;
  try {
    object = cls.create();
  } catch (const XMLishError&) {
    throw;
  } catch (const std::exception&) {
    // An ordinary exception and a null result end in the same Error. As it is not Critical, a
    // non-strict item can still fall back to its default.
    object = nullptr;
  }
  if (!object) throw XMLishError(Level::Error, "Failed to instantiate class " + cls.toString());
  return object;
}

using Names = std::vector<std::string_view>;

bool contains(const Names& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Adds name unless it is there already; true when added.
bool addOnce(Names& names, std::string_view name) {
  if (contains(names, name)) return false;
  names.push_back(name);
  return true;
}

}  // namespace

// What one object read keeps: the tags read in the current pass over its nodes, and the
// properties read (or given their default) so far.
struct XMLishReader::ObjectRead {
  const XMLishClassInstructions& ci;
  Object& object;
  const ClassInfo& cls;  // the class the object reports, which may derive from the item's
  bool strict;
  // Both lists hold views of names kept in the class instructions, which therefore have to outlive
  // the read.
  Names readTags;
  Names readProperties;

  std::string fieldPrefix(std::string_view tag) const {
    return "Parse Error in class " + ci.targetClass().toString() + ", field '" + std::string(tag) +
           "': ";
  }
};

Value XMLishReader::readItem(const Item& item, const XmlRef& node, std::optional<Kind> nodeKind,
                             Object* target) {
  // Thrown before the try, so recover does not answer a node of the wrong kind with the item's
  // default. Items of a child array pass no node kind and skip this test.
  if (item.kind && nodeKind && *item.kind != *nodeKind) throw XMLishError(Level::Empty);
  try {
    Value value = produce(item, node, target);
    // Validators see the value after conversion but before the post-processors, so they must be
    // written for the converted form.
    if (!XMLishFunction::validate(item.validators, value))
      throw XMLishError(Level::Error, "Invalid value");
    return XMLishFunction::chain(item.postProcessors, std::move(value));
  } catch (const std::exception& e) {
    return recover(item, e);
  }
}

Value XMLishReader::recover(const Item& item, const std::exception& e) {
  XMLishError error = XMLishError::convert(e);
  // A Critical error always goes on, an Error only from a strict item. An Error in a non-strict
  // item with default 5 gives 5, and without a default it becomes Empty. The default is returned
  // as it stands, neither validated nor post-processed.
  if (error.isCritical() || (error.isError() && item.isStrict())) throw error;
  if (item.defaultExists) return item.defaultValue;
  throw XMLishError(Level::Empty);
}

Value XMLishReader::produce(const Item& item, const XmlRef& node, Object* target) {
  if (item.isChildArray) return readChildArray(item, node, target);
  // XmlNode is a described class too, so it must be caught before readObject would try to create
  // and fill one.
  if (item.type == &XmlNode::describe()) return node.toObject(_document);
  if (!item.factory && !isTextClass(item.type)) return readObject(item, node);
  // Pre-processors work on text, so they run only for text and converter items; nodes, objects and
  // child arrays have returned by now.
  Value text = XMLishFunction::chain(item.preProcessors, node.text());
  if (!item.factory) return text;
  return item.factory->call(text, target);
}

Value XMLishReader::readChildArray(const Item& item, const XmlRef& node, Object* target) {
  DepthGuard level(_depth);
  auto values = std::make_shared<List>();
  // An attribute has no children to read.
  const pugi::xml_node element = node.attribute ? pugi::xml_node() : node.node;
  for (pugi::xml_node child : element.children()) {
    if (child.type() != pugi::node_element) continue;
    const Item* instructions = item.arrayItemInstructions.get();
    if (item.byTag) {
      const Item::Ptr* byTag = item.byTag->find(child.name());
      // A child whose tag is not in the table has no instructions and is skipped without an error,
      // even in a strict array.
      instructions = byTag ? byTag->get() : nullptr;
    }
    if (!instructions) continue;
    try {
      values->push_back(readItem(*instructions, {child}, std::nullopt, target));
    } catch (const XMLishError& e) {
      // In a strict array one failing child fails the array; otherwise it is left out.
      if (e.isCritical() || item.isStrict()) throw;
    }
  }
  // An empty list counts as no value: recover may put the default in its place, and without one
  // the property stays unread, so a mandatory one is reported missing.
  if (values->empty()) throw XMLishError(Level::Empty);
  return values;
}

Value XMLishReader::readObject(const Item& item, const XmlRef& node) {
  DepthGuard level(_depth);
  if (!item.type) throw XMLishError(Level::Error, "Failed to instantiate class null");
  const ClassInfo& cls = *item.type;
  const ObjectPtr object = create(cls);
  ObjectRead read{instructionsOf(cls), *object, object->classInfo(), item.isStrict(), {}, {}};
  // Runs before any field is stored, so whatever the hook sets can still be replaced by nodes and
  // defaults.
  callHook(read, XMLishClassInstructions::BEFORE_PARSE, node);

  // An attribute or a text has no nodes of its own to read.
  if (!node.attribute) {
    // Only the first text child is kept: for <a>x<b/>y</a> that is x. It is stored after the
    // attributes.
    pugi::xml_node text;
    for (pugi::xml_node child : node.node.children()) {
      if (child.type() == pugi::node_element) {
        readNamed(read, child.name(), {child}, Kind::Element);
      } else if (!text && isText(child)) {
        text = child;
      }
    }
    // Attributes come after elements, so an attribute overrides an element of its name.
    read.readTags.clear();
    for (pugi::xml_attribute a : node.node.attributes())
      readNamed(read, a.name(), {node.node, a}, Kind::Attribute);
    if (text) readField(read, read.ci.textItem(), {text}, Kind::Text);
  }

  // Post-processors of a whole list run once, after its last item, and also when no item was read.
  // This does not mark the property as read, so a default can still replace the result below.
  for (const auto& [prop, list] : read.ci.arrayPostProps()) {
    const ClassInfo::Property* p = read.cls.findProperty(prop);
    Value whole = XMLishFunction::chain(list->postProcessors, p ? p->get(*object) : Value());
    setOrReject(read, p, list->tag, read.strict || list->isStrict(), whole);
  }
  for (const auto& [prop, value] : read.ci.defaultValues()) {
    // Marks the property as read before the default is set, so a mandatory property with a default
    // passes the check that follows.
    if (!addOnce(read.readProperties, prop)) continue;
    setOrReject(read, read.cls.findProperty(prop), prop, read.strict, value);
  }
  for (const auto& [prop, tag] : read.ci.mandatoryProperties())
    if (!contains(read.readProperties, prop))
      throw XMLishError(Level::Error, "Parse Error in class " + cls.toString() +
                                          ": Missing mandatory property '" + tag + "'");

  // Reached only when no field and no check above has thrown, so the hook sees the finished
  // object.
  callHook(read, XMLishClassInstructions::AFTER_PARSE, node);
  return object;
}

void XMLishReader::readNamed(ObjectRead& read, std::string_view name, const XmlRef& node,
                             Kind kind) {
  if (const XMLishClassInstructions::ItemPtr* item = read.ci.items().find(name))
    readField(read, item->get(), node, kind);
}

void XMLishReader::readField(ObjectRead& read, const Item* item, const XmlRef& node, Kind kind) {
  // For an item that is not repeated, the first node stored wins and later ones are not even read:
  // of <n>1</n><n>2</n> the 1 stays. A node that was rejected without an error leaves the tag
  // open, so the next one of that name gets its turn.
  if (!item || contains(read.readTags, item->tag) || !readAndStore(read, *item, node, kind)) return;
  if (!item->isArrayItem) read.readTags.push_back(item->tag);
  addOnce(read.readProperties, item->prop);
}

bool XMLishReader::readAndStore(ObjectRead& read, const Item& item, const XmlRef& node, Kind kind) {
  bool storing = false;  // what store throws goes on as it is
  try {
    Value value = readItem(item, node, kind, &read.object);
    // Errors from store already carry the field prefix, and the flag keeps the handler below from
    // adding it a second time.
    storing = true;
    return store(read, item, std::move(value));
  } catch (const XMLishError& e) {
    if (storing || e.isCritical()) throw;
    // Only a strict item lets an Error through; a non-strict failure leaves the property be.
    if (e.isError())
      throw XMLishError(Level::Error, read.fieldPrefix(item.tag) + e.what(), e.code());
    // Empty arrives here: nothing was stored, and readField leaves the property unmarked.
    return false;
  }
}

bool XMLishReader::store(ObjectRead& read, const Item& item, Value&& value) {
  const ClassInfo::Property* p = read.cls.findProperty(item.prop);
  if (item.isArrayItem) {
    // Repeated nodes append to the list the property holds, a new one at the first.
    Value current = p ? p->get(read.object) : Value();
    ListPtr list = current.isList() ? current.asList() : std::make_shared<List>();
    list->push_back(std::move(value));
    value = list;
  }
  return setOrReject(read, p, item.tag, read.strict || item.isStrict(), value);
}

bool XMLishReader::setOrReject(ObjectRead& read, const ClassInfo::Property* p, std::string_view tag,
                               bool strict, const Value& value) {
  // The setter's result tests true when it refuses the value, hence the negation. A property the
  // class does not have is treated as the same failure.
  if (p && !p->set(read.object, value)) return true;
  if (strict)
    throw XMLishError(Level::Error, read.fieldPrefix(tag) +
                                        "Failed to convert parsed value into target "
                                        "property value");
  return false;
}

void XMLishReader::callHook(ObjectRead& read, std::string_view hook, const XmlRef& node) {
  // Hooks are optional and are looked up on the class the object reports, so a derived class can
  // supply its own.
  const ClassInfo::Method* method = read.cls.findMethod(hook);
  if (!method) return;
  const Value element = node.toObject(_document);
  (*method)(read.object, {&element, 1});
}

}  // namespace zz::detail
