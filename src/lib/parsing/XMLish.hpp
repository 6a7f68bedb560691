// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The declarative XML reader: reads an XML element into a new object of a described class (or
// into a text, number, list or node) by the instructions the class declares in its statics.
//
// A class lists how its properties are read in the static XMLish_ITEMS, a record from property
// name to item definition; properties it does not list are read by their declared type from an
// attribute or element of their name (XMLish_EXPLICIT_ONLY true turns that off). XMLish_STRICT
// sets the class's strictness. Statics are not inherited; items are. An item definition is:
//   true or none: every default; false: the property is ignored; a function: the converter;
//   a class or a list: the type; or a record with any of
//   tag, kind ("attribute", "element", "text"), mandatory, defaultValue, type (a class, or a
//   list of item definitions: one for a simple list, several records with a tag for a list by
//   tag), func (converter: a function or method name) with params, preProcess, postProcess,
//   validate (function references), values (the allowed values), strict, child (the list
//   is read from the children of one element), ignore.
// Objects may have the methods XMLish_BEFORE_PARSE(element) and XMLish_AFTER_PARSE(element),
// called before anything is read into them and after everything was.
//
//   ClassBuilder<Tile>("gfx.Tile")
//       .field("name", &Tile::name)
//       .field("x", &Tile::x)
//       .statics("XMLish_ITEMS", Value::record({{"x", Value::record({
//           {"func", XMLish::NUMBER}, {"params", Value::list({1.7976931348623157e308, 0})}})}}))
//       .add();
//   Value tile = Value::record({{"tag", "SubTexture"}, {"type", tileClass.asValue()}});
//   Value tiles = XMLish::parse(text, Value::record({{"child", true},
//                                                    {"type", Value::list({tile})}}));

#include <string_view>

#include "core/Function.hpp"
#include "core/Value.hpp"
#include "lib/parsing/XMLishError.hpp"

namespace zz {

class XMLish {
 public:
  // The strictness of every class that declares no XMLish_STRICT.
  static inline bool strict = false;

  // The deepest nesting of objects and child arrays that one parse reads. Deeper input fails
  // with a critical error instead of exhausting the stack.
  static constexpr int MAX_DEPTH = 64;

  // The value read from input by the item definition instructions: usually a class, or a
  // record such as a child array definition. input is an XmlNode, a list whose first element is
  // one, or anything else, whose text form is parsed as XML (see XmlNode::parse; source names
  // the text in its error). Throws XMLishError: Critical for wrong instructions or input that
  // is not XML, Error or Empty as strictness decides (the root is strict unless its definition
  // says strict false).
  static Value parse(const Value& input, const Value& instructions, std::string_view source = {});

  // Converters, for func or type in item definitions. The text comes first, then the params of
  // the definition; a failure throws zz::Error with the message given.
  // NUMBER(text, max = largest real, min = -2147483648): the decimal number at the start of
  //   the text; "Invalid number", or "Number <trimmed text> is out of range".
  static const FunctionPtr NUMBER;
  // INT(text, max = 2147483647, min = -2147483648, radix = 10): ParsingUtils::toInt;
  //   "Invalid integer", or the out-of-range message.
  static const FunctionPtr INT;
  // UINT(text, max = 4294967295, min = 0, radix = 10): ParsingUtils::toUInt;
  //   "Invalid unsigned integer", or the out-of-range message.
  static const FunctionPtr UINT;
  // DURATION(text, separator = ":", fraction separator = "."): seconds by
  //   ParsingUtils::parseDuration; an empty message.
  static const FunctionPtr DURATION;
  // COLOR(text): ParsingUtils::parseColor; "Invalid color '<text>'".
  static const FunctionPtr COLOR;
  // BOOLEAN(text): true or yes, false, no or 0, else the decimal number at the start is not
  //   zero; "Invalid boolean value '<lower-cased text>'". Not trimmed.
  static const FunctionPtr BOOLEAN;
  // VALUES_LIST(text, [separator = ","], [item converter, its arguments...]): the pieces
  //   between separators, untrimmed, each through the converter when one is given; an empty
  //   text is an empty list.
  static const FunctionPtr VALUES_LIST;
  // NON_EMPTY_STRING(text): true when the text has a character (meant as a validator).
  static const FunctionPtr NON_EMPTY_STRING;
};

}  // namespace zz
