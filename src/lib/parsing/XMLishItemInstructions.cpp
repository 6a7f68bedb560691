// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/parsing/XMLishItemInstructions.hpp"

#include "core/ClassRegistry.hpp"
#include "core/Record.hpp"
#include "lib/parsing/XMLish.hpp"
#include "lib/parsing/XMLishClassInstructions.hpp"
#include "lib/parsing/XMLishError.hpp"

namespace zz {
namespace {

using Item = XMLishItemInstructions;
using B = ClassInfo::Builtin;

[[noreturn]] void critical(const std::string& message) {
  throw XMLishError(XMLishError::Level::Critical, message);
}

const ClassInfo& builtinClass(B b) { return ClassRegistry::global().builtin(b); }

std::shared_ptr<const ClassInfo> classIn(const Value& v) { return v.objectAs<ClassInfo>(); }

// The full form of a definition; the shorthands spelled out, nothing of the declared table
// changed, so reading a definition twice gives the same instructions.
RecordPtr normalise(const Value& definition) {
  // A new record is filled for each form, so the caller's definition is only read, whichever
  // branch is taken.
  auto out = std::make_shared<Record>();
  Record& def = *out;
  // Null and true leave the record empty, so build takes the property name as the tag and the
  // reflected class as the type. A plain false is caught by the next branch and means ignore.
  if (definition.isNull() || (definition.isBool() && definition.asBool())) {
    // every default
  } else if (definition.isBool()) {
    def.set("ignore", true);
  } else if (definition.isCallable()) {
    def.set("func", definition);
  } else if (classIn(definition) || definition.isList()) {
    def.set("type", definition);
  } else if (definition.isRecord()) {
    def = *definition.asRecord();
  } else {
    critical("Invalid parse instructions");
  }
  // The clash is checked before a callable type moves into func below, because that move would
  // silently overwrite a func given beside it.
  Value type = def.get("type");
  if (!type.isNull() && !def.get("func").isNull())
    critical("Invalid parse instructions: either 'type' OR 'func' may be specified");
  if (type.isCallable()) {
    def.set("func", type);
    // With type left in place, a second pass over the result would find both keys and be refused
    // by the check above.
    def.remove("type");
  } else if (auto cls = classIn(type); cls && cls->builtin() == B::List) {
    // The List class says nothing about its items, so it is spelled out as a list of one element,
    // Text, and setType then needs only the list form.
    def.set("type", Value::list({builtinClass(B::Text).asValue()}));
  }
  return out;
}

// Case is ignored for ASCII letters, so "Attribute" and "ATTRIBUTE" both give Attribute. Any other
// text, or a value that is not text, gives no kind, which leaves the item open to elements and
// attributes alike.
std::optional<Item::Kind> kindOf(const Value& v) {
  if (!v.isText()) return std::nullopt;
  std::string k = v.asText();
  for (char& c : k)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (k == "attribute") return Item::Kind::Attribute;
  if (k == "element") return Item::Kind::Element;
  if (k == "text") return Item::Kind::Text;
  return std::nullopt;
}

// An explicit false still counts as present, which lets a definition turn strict off under a
// strict owner.
bool present(const Record& def, std::string_view key) { return !def.get(key).isUnset(); }

bool hasTag(const Value& v) { return v.isRecord() && !v.asRecord()->get("tag").isNull(); }

// A validator accepting a value whose text form is the text form of one of the values.
FunctionPtr oneOf(const Value& values) {
  // The text forms are made once, when the instructions are built, and the validator owns them.
  // Comparing texts means that a converted value need not have the same type as the listed one.
  std::vector<std::string> texts;
  if (values.isList()) {
    for (const Value& v : *values.asList()) texts.push_back(v.toString());
  } else {
    texts.push_back(values.toString());
  }
  return Function::make([texts = std::move(texts)](Function::Args args) -> Value {
    std::string text = argAt(args, 0).toString();
    for (const std::string& t : texts)
      if (t == text) return true;
    return false;
  });
}

// Turns one definition into one item, calling itself through listItem for the elements of a list.
// The property name is held as a view, so a Builder must not outlive the string it was given; the
// finished item has its own copy.
class Builder {
 public:
  Builder(const XMLishClassInstructions* owner, std::string_view prop)
      : _owner(owner), _prop(prop) {}

  // Null when the definition ignores the property.
  std::shared_ptr<Item> build(const Value& definition, const ClassInfo* reflected) {
    RecordPtr defined = normalise(definition);
    const Record& def = *defined;
    auto item = std::make_shared<Item>();
    item->classInstructions = _owner;
    item->prop = std::string(_prop);
    item->tag = item->prop;
    item->kind = kindOf(def.get("kind"));
    // Kind text wins over a declared tag, since a text node has no name to match. Otherwise the
    // declared tag replaces the property name set above.
    if (item->kind == Item::Kind::Text) {
      item->tag = std::string(Item::TEXT_TAG);
    } else if (!def.get("tag").isNull()) {
      item->tag = def.get("tag").toString();
    }
    // An ignored property leaves here, before its processors and type are looked at, so mistakes
    // in those are not reported.
    if (def.get("ignore").truthy()) return nullptr;

    item->mandatory = def.get("mandatory").truthy();
    // The flag is kept beside the value so that a default which is itself null can be told from
    // having no default.
    item->defaultExists = def.has("defaultValue");
    item->defaultValue = def.get("defaultValue");
    item->preProcessors = XMLishFunction::createArray(def.get("preProcess"));
    item->postProcessors = XMLishFunction::createArray(def.get("postProcess"));
    item->validators = XMLishFunction::createArray(def.get("validate"));
    // The chain is shared and const, so it is copied before the check for the listed values is
    // added. That check goes last, after the declared validators.
    if (present(def, "values")) {
      auto all = item->validators ? *item->validators : std::vector<XMLishFunction>();
      all.emplace_back(oneOf(def.get("values")));
      item->validators = std::make_shared<const std::vector<XMLishFunction>>(std::move(all));
    }
    if (present(def, "strict")) item->strict = def.get("strict").truthy();

    // A converter decides the value alone: setType is skipped and the reflected class plays no
    // part.
    if (!def.get("func").isNull()) {
      if (auto f = XMLishFunction::create(defined))
        item->factory = std::make_shared<const XMLishFunction>(std::move(*f));
    } else if (!setType(*item, def, reflected)) {
      return nullptr;
    }
    // This catches a func from which no converter could be made; each successful path through
    // setType fills one of the four.
    if (!item->type && !item->factory && !item->byTag && !item->arrayItemInstructions)
      critical("Invalid parse instructions");
    return item;
  }

 private:
  // False when an item of a list ignores itself, which ignores the whole property.
  bool setType(Item& item, const Record& def, const ClassInfo* reflected) {
    Value type = def.get("type");
    if (type.isNull()) {
      // A property declared as plain Object tells nothing about how to read it, so it falls back
      // to Text, as does one with no known class. Only an Object written out as the type reaches
      // the error in setClass.
      if (!reflected || reflected->builtin() == B::Object) reflected = &builtinClass(B::Text);
      return setClass(item, *reflected);
    }
    if (auto cls = classIn(type)) return setClass(item, *cls);
    if (type.isList()) return setList(item, *type.asList(), def.get("child").truthy());
    critical("Invalid type definition");
  }

  bool setClass(Item& item, const ClassInfo& cls) {
    // Numbers and Booleans get a converter and leave type null, whereas Text and described classes
    // set type and leave factory null. The reader chooses its way by that difference.
    switch (cls.builtin()) {
      case B::Number:
      case B::Int:
        item.factory = std::make_shared<const XMLishFunction>(XMLish::NUMBER);
        return true;
      case B::UInt:
        item.factory = std::make_shared<const XMLishFunction>(XMLish::UINT);
        return true;
      case B::Boolean:
        item.factory = std::make_shared<const XMLishFunction>(XMLish::BOOLEAN);
        return true;
      case B::Object:
        critical("Object may not be specified as target property type");
      case B::List:
        // Reached when the property is declared as a list and the definition names no type; a List
        // given as the type was already spelled out by normalise.
        return setList(item, {builtinClass(B::Text).asValue()}, false);
      default:
        // The item keeps a bare pointer, so the class description has to outlive the instructions.
        item.type = &cls;
        return true;
    }
  }

  bool setList(Item& item, const List& elements, bool child) {
    item.isChildArray = child;
    item.isArrayItem = !child;
    if (child) requireElementKind(item);
    if (elements.empty())
      critical("When 'type' is an Array - you must specify parsing instructions for its items.");
    // Several element types can only be told apart by tag, and a single element that names a tag
    // is matched by it too. A definition of [Text] uses one set of instructions for every item,
    // while [{tag: "a"}] makes a table that knows only "a".
    if (elements.size() > 1 || hasTag(elements[0])) {
      requireElementKind(item);
      auto table = std::make_shared<Item::ByTag>();
      for (const Value& e : elements) {
        if (!hasTag(e)) critical("'tag' must be specified in all optional types of Array elements");
        std::string tag = e.asRecord()->get("tag").toString();
        if (table->has(tag))
          critical("Duplicate 'tag' definition for more than one Array elements");
        auto sub = listItem(e);
        if (!sub) return false;
        table->addNew(tag, std::move(sub));
      }
      item.byTag = std::move(table);
    } else {
      item.arrayItemInstructions = listItem(elements[0]);
      if (!item.arrayItemInstructions) return false;
    }
    return true;
  }

  static void requireElementKind(Item& item) {
    if (item.kind == Item::Kind::Text || item.kind == Item::Kind::Attribute)
      critical("Arrays-by-tag cannot be defined as kind='text' or kind='attribute'");
    // An open kind is narrowed to Element, so that an attribute of the same name does not feed the
    // list.
    item.kind = Item::Kind::Element;
  }

  std::shared_ptr<Item> listItem(const Value& definition) {
    // No reflected class is passed on, so a list item that names no type is read as Text.
    auto sub = Builder(_owner, _prop).build(definition, nullptr);
    if (!sub) return nullptr;
    // Tested before the flag is set below: at this point either flag can only come from a list
    // type in the item's own definition.
    if (sub->isArrayItem || sub->isChildArray) critical("Array items cannot contain nested arrays");
    sub->isArrayItem = true;
    return sub;
  }

  const XMLishClassInstructions* _owner;
  std::string_view _prop;
};

}  // namespace

Item::Ptr Item::create(const XMLishClassInstructions* owner, std::string_view prop,
                       const Value& definition, const ClassInfo* reflectedType) {
  return Builder(owner, prop).build(definition, reflectedType);
}

Item::Ptr Item::copyFor(const XMLishClassInstructions* owner, const Item& source) {
  auto copy = std::make_shared<Item>(source);
  // Only the owner changes, so a copy without its own strict setting follows the new class.
  copy->classInstructions = owner;
  return copy;
}

bool Item::isStrict() const {
  if (strict) return *strict;
  return classInstructions ? classInstructions->strict() : true;
}

}  // namespace zz
