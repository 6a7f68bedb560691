#pragma once
// Private to lib/parsing: one run of XMLish::parse over one document, reading items, objects,
// fields and child arrays by their instructions. It keeps only the nesting depth.

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "lib/parsing/XMLishClassInstructions.hpp"
#include "lib/parsing/XMLishItemInstructions.hpp"
#include "lib/parsing/detail/XmlDocument.hpp"

namespace zz {
class ObjectArena;
}

namespace zz::detail {

// What the reader says of a text that is not well-formed XML.
inline constexpr std::string_view INVALID_XML = "Invalid XML input";

class XMLishReader {
 public:
  using Item = XMLishItemInstructions;
  using Kind = XmlNode::Kind;

  // checking, when given, has the reader check the attributes of every element it reads as an
  // object or a list, as attributesWellFormed does with checking for angles, and keep those
  // elements in checked(). A failed check throws the CRITICAL error INVALID_XML. elements, the
  // count of elements in the document when known, gives the reader's own lists their room.
  explicit XMLishReader(std::shared_ptr<const XmlDocument> document,
                        std::optional<bool> checking = std::nullopt, std::size_t elements = 0)
      : _document(std::move(document)), _checking(checking) {
    if (_checking) _checked.reserve(elements);
    _children.reserve(elements);
  }
  ~XMLishReader();
  XMLishReader(const XMLishReader&) = delete;
  XMLishReader& operator=(const XMLishReader&) = delete;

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
  // Value made. False, having changed nothing, when the property has no setter for what the
  // item reads, or when the text does not convert (readPlain then gives the error or the
  // default).
  bool setDirect(ObjectRead& read, const Item& item, const XmlRef& node, Kind kind);
  // Reads item from node as a value and stores it; false when nothing was stored (a failure
  // the item lets pass, or a value the property refuses from an item that is not strict).
  bool readAndStore(ObjectRead& read, const Item& item, const XmlRef& node, Kind kind);
  // How a failed read of item ends (see readItem): its default, or the error it lets through.
  static Value recover(const Item& item, const std::exception& e);
  Value produce(const Item& item, const XmlRef& node, std::optional<Kind> nodeKind,
                Object* target);
  Value readChildArray(const Item& item, const XmlRef& node, Object* target);
  // An object read from node, of nodeKind when known.
  Value readObject(const Item& item, const XmlRef& node, std::optional<Kind> nodeKind);
  using Marks = XMLishClassInstructions::Marks;
  // Reads the node under the class's item at position i, if there is one (i is size() for none).
  void readItemAt(ObjectRead& read, std::size_t i, const XmlRef& node, Kind kind);
  // The check of one attribute of that value, found at position i of the class's items.
  void checkAttribute(ObjectRead& read, pugi::xml_attribute attribute, const char* value,
                      std::size_t i);
  // Whether an attribute name that no item has came before in the element; keeps it.
  bool repeatedOther(std::string_view name);
  void readField(ObjectRead& read, const Item* item, const Marks& marks, const XmlRef& node,
                 Kind kind);
  bool store(ObjectRead& read, const Item& item, Value&& value);
  bool setOrReject(ObjectRead& read, const ClassInfo::Property* property, std::string_view tag,
                   bool strict, const Value& value);
  enum class Hook { BeforeParse, AfterParse };
  void callHook(ObjectRead& read, Hook which, const XmlRef& node);
  Value nodeValue(const XmlRef& node) const;
  // Where this read makes its objects and lists, from the first of them on.
  ObjectArena& arena();
  ListPtr newList();

  // What one parse learns of a class the first time it makes an object of it: the class's
  // instructions and the class its new objects report; and, as it reads them, where among the
  // class's items the names of its last element's first attributes and last child were, which
  // the next element of the class most often repeats.
  struct ClassSeen {
    ClassSeen(const ClassInfo* m, const ClassInfo* r, const XMLishClassInstructions* i)
        : made(m), reported(r), instructions(i) {
      attributeGuess.fill(NO_GUESS);
    }
    static constexpr std::size_t NO_GUESS = static_cast<std::size_t>(-1);
    const ClassInfo* made;
    const ClassInfo* reported;
    const XMLishClassInstructions* instructions;
    std::array<std::size_t, 8> attributeGuess;
    std::size_t childGuess = NO_GUESS;
  };
  // Throws the CRITICAL error of a class whose instructions cannot be built. The reference
  // lasts for the parse.
  ClassSeen& classSeen(const ClassInfo& cls, const Object& made);

  std::shared_ptr<const XmlDocument> _document;
  Value _hookNode;                 // the node last given to a hook
  std::deque<ClassSeen> _classes;  // kept in place while objects below are read
  std::optional<bool> _checking;
  std::vector<pugi::xml_node> _checked;
  std::vector<pugi::xml_node> _children;  // the child elements of the objects being read
  ObjectArena* _arena = nullptr;  // where the objects of this read are made, from the first
  std::vector<std::string_view> _otherNames;  // one element's attribute names that no item has
  int _depth = 0;
};

}  // namespace zz::detail
