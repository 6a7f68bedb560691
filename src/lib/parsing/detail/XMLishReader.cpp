#include "lib/parsing/detail/XMLishReader.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "core/ObjectArena.hpp"
#include "lib/parsing/XMLish.hpp"
#include "lib/parsing/XMLishError.hpp"
#include "lib/parsing/detail/XmlWellFormed.hpp"

namespace zz::detail {
namespace {

// Counts one level of nesting for as long as it lives.
class DepthGuard {
 public:
  explicit DepthGuard(int& depth) : _depth(depth) {
    if (++_depth > XMLish::MAX_DEPTH) {
      --_depth;
      throw XMLishError(XMLishError::CRITICAL, "Input nested deeper than " +
                                                   std::to_string(XMLish::MAX_DEPTH) + " levels");
    }
  }
  ~DepthGuard() { --_depth; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& _depth;
};

bool isTextClass(const ClassInfo* c) { return c && c->builtin() == ClassInfo::Builtin::Text; }

[[noreturn]] void refuseInvalid() {
  throw XMLishError(XMLishError::CRITICAL, std::string(INVALID_XML));
}

// One element's child elements, put on top of a stack that the reads below it share, and its
// first text child; the stack is given back as it was on leaving, however the read ends.
struct ChildrenOf {
  ChildrenOf(std::vector<pugi::xml_node>& s, pugi::xml_node element) : stack(s), from(s.size()) {
    for (pugi::xml_node child = element.first_child(); present(child);
         child = child.next_sibling()) {
      const pugi::xml_node_type type = child.type();
      if (type == pugi::node_element) {
        stack.push_back(child);
      } else if (!present(text) && isText(type)) {
        text = child;
      }
    }
    to = stack.size();
  }
  ~ChildrenOf() { stack.resize(from); }
  ChildrenOf(const ChildrenOf&) = delete;
  ChildrenOf& operator=(const ChildrenOf&) = delete;
  std::size_t size() const { return to - from; }

  std::vector<pugi::xml_node>& stack;
  const std::size_t from;
  std::size_t to;
  pugi::xml_node text = none<pugi::xml_node>();
};

}  // namespace

// What one object read keeps: the copies of its class's mandatory and defaults tables and
// the tags read in the current pass over its nodes, all as flags over the class's tables.
struct XMLishReader::ObjectRead {
  const XMLishClassInstructions& ci;
  Object& object;
  const ClassInfo& cls;  // the object's own class, looked up once
  bool exactClass;       // an object of the instructions' class, not of a subclass
  bool strict;
  // The three tables below side by side, on the stack unless the class is a large one.
  std::array<char, 96> fewFlags;
  std::vector<char> manyFlags;
  std::span<char> mandatoryLeft;
  std::span<char> defaultsLeft;
  std::span<char> readTags;        // by the first place of the tag in the class's items
  std::span<char> attributesSeen;  // by the place of their name in the class's items

  std::size_t elements = 0;  // how many elements the object's own element holds

  ObjectRead(const XMLishClassInstructions& c, Object& o, const ClassInfo& oc, bool s)
      : ci(c), object(o), cls(oc), exactClass(&cls == &c.targetClass()), strict(s) {
    const std::size_t m = c.mandatoryProperties().size(), d = c.defaultValues().size();
    const std::size_t n = c.items().size();
    const std::size_t all = m + d + 2 * n;
    if (all > fewFlags.size()) manyFlags.resize(all);
    const std::span<char> flags =
        manyFlags.empty() ? std::span(fewFlags).first(all) : std::span<char>(manyFlags);
    mandatoryLeft = flags.first(m);
    defaultsLeft = flags.subspan(m, d);
    readTags = flags.subspan(m + d, n);
    attributesSeen = flags.subspan(m + d + n);
    std::fill(flags.begin(), flags.begin() + static_cast<std::ptrdiff_t>(m + d), 1);
    std::fill(flags.begin() + static_cast<std::ptrdiff_t>(m + d), flags.end(), 0);
  }
  ObjectRead(const ObjectRead&) = delete;
  ObjectRead& operator=(const ObjectRead&) = delete;

  std::string fieldPrefix(std::string_view tag) const {
    return "Parse Error in class " + ci.targetClass().toString() + ", field '" + std::string(tag) +
           "': ";
  }
  void markRead(std::string_view prop) {
    markRead(ci.mandatoryProperties().indexOf(prop), ci.defaultValues().indexOf(prop));
  }
  void markRead(std::size_t mandatory, std::size_t defaults) {
    if (mandatory < mandatoryLeft.size()) mandatoryLeft[mandatory] = 0;
    if (defaults < defaultsLeft.size()) defaultsLeft[defaults] = 0;
  }
  // The looked-up property and hooks serve objects of exactly the instructions' class.
  const ClassInfo::Property* property(const Item& item) const {
    return exactClass && item.classInstructions == &ci ? item.property
                                                       : cls.findProperty(item.prop);
  }
  const ClassInfo::Method* hook(Hook which) const {
    const bool before = which == Hook::BeforeParse;
    if (exactClass) return before ? ci.beforeParse() : ci.afterParse();
    return cls.findMethod(before ? XMLishClassInstructions::BEFORE_PARSE
                                 : XMLishClassInstructions::AFTER_PARSE);
  }
  bool wasRead(std::size_t tagPlace) const {
    return tagPlace < readTags.size() && readTags[tagPlace];
  }
  void newPass() { std::fill(readTags.begin(), readTags.end(), 0); }
};

XMLishReader::~XMLishReader() {
  if (_arena) _arena->release();
}

ObjectArena& XMLishReader::arena() {
  if (!_arena) _arena = ObjectArena::make();
  return *_arena;
}

ListPtr XMLishReader::newList() { return std::allocate_shared<List>(ArenaAllocator<List>(arena())); }

Value XMLishReader::readItem(const Item& item, const XmlRef& node, std::optional<Kind> nodeKind,
                             Object* target) {
  if (item.kind && nodeKind && *item.kind != *nodeKind) throw XMLishError(XMLishError::EMPTY);
  try {
    Value value = produce(item, node, nodeKind, target);
    if (item.validators && !XMLishFunction::validate(item.validators, value))
      throw XMLishError(XMLishError::ERROR, "Invalid value");
    // Most items have no processors: their value is not passed through an empty chain.
    if (!item.postProcessors) return value;
    return XMLishFunction::chain(item.postProcessors, std::move(value));
  } catch (const std::exception& e) {
    return recover(item, e);
  }
}

Value XMLishReader::readPlain(const Item& item, const XmlRef& node, Kind kind) {
  if (item.kind && *item.kind != kind) throw XMLishError(XMLishError::EMPTY);
  try {
    if (!item.textConverter) return node.text();
    std::string spare;
    return (*item.textConverter)(node.textIn(spare));
  } catch (const std::exception& e) {
    return recover(item, e);
  }
}

inline bool XMLishReader::setDirect(ObjectRead& read, const Item& item, const XmlRef& node,
                                    Kind kind) {
  if (item.kind && *item.kind != kind) return false;
  const ClassInfo::Property* p = read.property(item);
  if (!p) return false;
  const TextConverter* converter = item.textConverter ? &*item.textConverter : nullptr;
  const bool settable = !converter                  ? static_cast<bool>(p->setText)
                        : converter->givesBoolean() ? static_cast<bool>(p->setBoolean)
                                                    : static_cast<bool>(p->setNumber);
  if (!settable) return false;
  std::string spare;
  const std::string_view text = node.textIn(spare);
  if (!converter) {
    p->setText(read.object, text);
    return true;
  }
  double n;
  try {
    n = converter->number(text);
  } catch (const std::exception&) {
    return false;  // the value path tells what becomes of a text that does not convert
  }
  if (converter->givesBoolean()) {
    p->setBoolean(read.object, n != 0);
  } else {
    p->setNumber(read.object, n);
  }
  return true;
}

Value XMLishReader::recover(const Item& item, const std::exception& e) {
  XMLishError error = XMLishError::convert(e, XMLishError::ERROR);
  if (error.isCritical() || (error.isError() && item.isStrict())) throw error;
  if (item.defaultExists) return item.defaultValue;
  throw XMLishError(XMLishError::EMPTY);
}

inline Value XMLishReader::produce(const Item& item, const XmlRef& node,
                                   std::optional<Kind> nodeKind, Object* target) {
  if (item.textConverter) {
    std::string spare;
    return (*item.textConverter)(node.textIn(spare));
  }
  if (item.isChildArray) return readChildArray(item, node, target);
  if (item.type == &XmlNode::describe()) return nodeValue(node);
  if (!item.factory && !isTextClass(item.type)) return readObject(item, node, nodeKind);
  Value text = node.text();
  if (item.preProcessors) text = XMLishFunction::chain(item.preProcessors, std::move(text));
  if (!item.factory) return text;
  return item.factory->call(text, target);
}

Value XMLishReader::readChildArray(const Item& item, const XmlRef& node, Object* target) {
  DepthGuard level(_depth);
  ListPtr values = newList();
  if (!present(node.attribute)) {
    const ChildrenOf children(_children, node.node);
    values->reserve(children.size());
    for (std::size_t k = children.from; k < children.to; ++k) {
      const pugi::xml_node child = _children[k];
      const Item* instructions = item.arrayItemInstructions.get();
      if (item.byTag) {
        const Item::Ptr* byTag = item.byTag->find(child.name());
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
  }
  // No item reads the attributes of the list's own element: they are checked as a whole.
  if (_checking && !present(node.attribute)) {
    if (!attributesWellFormed(node.node, *_checking)) refuseInvalid();
    _checked.push_back(node.node);
  }
  if (values->empty()) throw XMLishError(XMLishError::EMPTY);
  return values;
}

Value XMLishReader::readObject(const Item& item, const XmlRef& node, std::optional<Kind> nodeKind) {
  DepthGuard level(_depth);
  if (!item.type) throw XMLishError(XMLishError::ERROR, "Failed to instanciate class null");
  const ClassInfo& cls = *item.type;
  ObjectPtr object;
  try {
    object = cls.createIn(arena());
  } catch (const XMLishError&) {
    throw;
  } catch (const std::exception&) {
    object = nullptr;
  }
  if (!object)
    throw XMLishError(XMLishError::ERROR, "Failed to instanciate class " + cls.toString());

  ClassSeen& seen = classSeen(cls, *object);
  const XMLishClassInstructions* ci = seen.instructions;
  ObjectRead read(*ci, *object, *seen.reported, item.isStrict());
  callHook(read, Hook::BeforeParse, node);

  // An attribute or a text has no nodes of its own to read.
  if (!present(node.attribute)) {
    // The child elements are gathered first, so that a list read from them is made with room
    // for them all, and then read in order.
    const ChildrenOf children(_children, node.node);
    read.elements = children.size();
    for (std::size_t k = children.from; k < children.to; ++k)
      readItemAt(read, read.ci.items().indexOf(_children[k].name(), seen.childGuess),
                 {_children[k]}, Kind::Element);
    // Attributes come after elements, so an attribute overrides an element of its name.
    read.newPass();
    _otherNames.clear();
    std::size_t place = 0;
    for (pugi::xml_attribute a = node.node.first_attribute(); present(a);
         a = a.next_attribute(), ++place) {
      const std::size_t i = place < seen.attributeGuess.size()
                                ? read.ci.items().indexOf(a.name(), seen.attributeGuess[place])
                                : read.ci.items().indexOf(a.name());
      const char* value = a.value();
      if (_checking) checkAttribute(read, a, value, i);
      readItemAt(read, i, {node.node, a, value}, Kind::Attribute);
    }
    // Only an element whose every attribute passed counts as checked (a text read as an
    // object has none).
    if (_checking &&
        (nodeKind ? *nodeKind == Kind::Element : node.node.type() == pugi::node_element))
      _checked.push_back(node.node);
    if (present(children.text))
      readField(read, ci->textItem(), ci->textMarks(), {children.text}, Kind::Text);
  }

  for (const auto& [prop, list] : ci->arrayPostProps()) {
    const ClassInfo::Property* p = read.cls.findProperty(prop);
    Value whole = XMLishFunction::chain(list->postProcessors, p ? p->get(*object) : Value());
    setOrReject(read, p, list->tag, read.strict || list->isStrict(), whole);
  }
  const auto& defaults = ci->defaultValues();
  for (std::size_t i = 0; i < defaults.size(); ++i) {
    if (!read.defaultsLeft[i]) continue;
    setOrReject(read, read.cls.findProperty(defaults[i].first), defaults[i].first, read.strict,
                defaults[i].second);
    read.markRead(defaults[i].first);
  }
  const auto& mandatory = ci->mandatoryProperties();
  for (std::size_t i = 0; i < mandatory.size(); ++i)
    if (read.mandatoryLeft[i])
      throw XMLishError(XMLishError::ERROR, "Parse Error in class " + cls.toString() +
                                                ": Missing mandatory property '" +
                                                mandatory[i].second + "'");

  callHook(read, Hook::AfterParse, node);
  return object;
}

XMLishReader::ClassSeen& XMLishReader::classSeen(const ClassInfo& cls, const Object& made) {
  for (ClassSeen& seen : _classes)
    if (seen.made == &cls) return seen;
  const XMLishClassInstructions* ci = nullptr;
  try {
    ci = XMLishClassInstructions::get(cls).get();
  } catch (const XMLishError&) {
    throw;
  } catch (const std::exception& e) {
    throw XMLishError(XMLishError::CRITICAL,
                      "Invalid parsing instructions for class " + cls.toString() + ": " + e.what());
  }
  return _classes.emplace_back(&cls, &made.classInfo(), ci);
}

inline void XMLishReader::readItemAt(ObjectRead& read, std::size_t i, const XmlRef& node,
                                     Kind kind) {
  if (i == read.ci.items().size()) return;
  readField(read, read.ci.items()[i].second.get(), read.ci.itemMarks(i), node, kind);
}

inline void XMLishReader::checkAttribute(ObjectRead& read, pugi::xml_attribute attribute,
                                         const char* value, std::size_t i) {
  bool repeated;
  if (i < read.attributesSeen.size()) {
    repeated = read.attributesSeen[i];
    read.attributesSeen[i] = 1;
  } else {
    repeated = repeatedOther(attribute.name());
  }
  if (repeated || (*_checking && hasAngle(value))) refuseInvalid();
}

bool XMLishReader::repeatedOther(std::string_view name) {
  const bool repeated =
      std::find(_otherNames.begin(), _otherNames.end(), name) != _otherNames.end();
  _otherNames.push_back(name);
  return repeated;
}

inline void XMLishReader::readField(ObjectRead& read, const Item* item, const Marks& marks,
                                    const XmlRef& node, Kind kind) {
  if (!item || read.wasRead(marks.tag)) return;
  if (!(item->plain && setDirect(read, *item, node, kind)) &&
      !readAndStore(read, *item, node, kind))
    return;
  if (!item->isArrayItem && marks.tag < read.readTags.size()) read.readTags[marks.tag] = 1;
  read.markRead(marks.mandatory, marks.defaults);
}

bool XMLishReader::readAndStore(ObjectRead& read, const Item& item, const XmlRef& node, Kind kind) {
  bool storing = false;  // what store throws goes on as it is
  try {
    Value value =
        item.plain ? readPlain(item, node, kind) : readItem(item, node, kind, &read.object);
    storing = true;
    return store(read, item, std::move(value));
  } catch (const XMLishError& e) {
    if (storing || e.isCritical()) throw;
    // Only a strict item lets an ERROR through; a non-strict failure leaves the property be.
    if (e.isError())
      throw XMLishError(XMLishError::ERROR, read.fieldPrefix(item.tag) + e.what(), e.code());
    return false;
  }
}

bool XMLishReader::store(ObjectRead& read, const Item& item, Value&& value) {
  if (item.isArrayItem) {
    const ClassInfo::Property* p = read.property(item);
    // A list field has its items appended where it is, its list made at the first.
    if (p && p->list) {
      ListPtr& list = p->list(read.object);
      if (!list) {
        list = newList();
        list->reserve(read.elements);
      }
      list->push_back(std::move(value));
      return true;
    }
    Value current = p ? p->get(read.object) : Value();
    // A field holding a list has it grow where it is; setting it again would change nothing.
    if (current.isList() && !p->accessor) {
      current.asList()->push_back(std::move(value));
      return true;
    }
    ListPtr list = current.isList() ? current.asList() : newList();
    // A new list has room for every element that could come into it.
    if (!current.isList()) list->reserve(read.elements);
    list->push_back(std::move(value));
    value = list;
  }
  return setOrReject(read, read.property(item), item.tag, read.strict || item.isStrict(), value);
}

bool XMLishReader::setOrReject(ObjectRead& read, const ClassInfo::Property* p, std::string_view tag,
                               bool strict, const Value& value) {
  if (p && !p->set(read.object, value)) return true;
  if (strict)
    throw XMLishError(XMLishError::ERROR, read.fieldPrefix(tag) +
                                              "Failed to convert parsed value into target "
                                              "property value");
  return false;
}

void XMLishReader::callHook(ObjectRead& read, Hook which, const XmlRef& node) {
  const ClassInfo::Method* hook = read.hook(which);
  if (!hook) return;
  // A node that no earlier hook kept is pointed at this one rather than made anew.
  if (_hookNode.isObject() && _hookNode.asObject().use_count() == 1) {
    static_cast<XmlNode&>(*_hookNode.asObject())
        .moveTo(recordOf(node.node), recordOf(node.attribute));
  } else {
    _hookNode = node.toObject(_document);
  }
  (*hook)(read.object, {&_hookNode, 1});
}

Value XMLishReader::nodeValue(const XmlRef& node) const { return node.toObject(_document); }

}  // namespace zz::detail
