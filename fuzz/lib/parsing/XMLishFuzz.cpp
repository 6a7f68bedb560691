// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes read by the XML reader with a few representative instruction sets: the
// first byte picks the set, the rest is the text. The reader may refuse any input, but only
// with its own error; anything else escaping, a crash or a sanitizer report is a fault, and so
// is a text answered otherwise than the same text parsed into a node first.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/ClassBuilder.hpp"
#include "lib/parsing/XMLish.hpp"
#include "lib/parsing/XmlNode.hpp"
#include "support/parsing/SampleClasses.hpp"

namespace zz {
namespace {

// A strict class that nests into itself, with lists by tag of converted values.
struct Tree : Object {
  std::string name;
  double weight = 0;
  bool open = false;
  ListPtr leaves;
  std::shared_ptr<Tree> child;
};

Value convert(const FunctionPtr& f, List params = {}) {
  return Value::record({{"func", f}, {"params", std::make_shared<List>(std::move(params))}});
}

Value tagged(const char* tag, Value definition) {
  Value r = definition.isRecord() ? definition : Value::record({{"type", definition}});
  r.asRecord()->set("tag", tag);
  return r;
}

const ClassInfo& treeClass() {
  static const ClassInfo& c =
      ClassBuilder<Tree>("fuzz.Tree")
          .field("name", &Tree::name)
          .field("weight", &Tree::weight)
          .field("open", &Tree::open)
          .field("leaves", &Tree::leaves)
          .field("child", &Tree::child)
          .statics("XMLish_STRICT", true)
          .statics("XMLish_ITEMS",
                   Value::record(
                       {{"name", Value::record({{"mandatory", true},
                                                {"validate", XMLish::NON_EMPTY_STRING}})},
                        {"weight", convert(XMLish::NUMBER, {100, -100})},
                        {"leaves", Value::list({tagged("int", convert(XMLish::INT, {1000, 0, 16})),
                                                tagged("color", convert(XMLish::COLOR)),
                                                tagged("time", convert(XMLish::DURATION)),
                                                tagged("list", convert(XMLish::VALUES_LIST,
                                                                       {";", XMLish::UINT}))})}}))
          .add();
  return c;
}

const Value& instructionSet(std::uint8_t pick) {
  static const Value sets[] = {
      samples::configClass().asValue(),
      samples::tileSheetInstructions(),
      treeClass().asValue(),
      Value::record({{"type", samples::configClass().asValue()}, {"strict", false}}),
      Value::record(
          {{"child", true},
           {"strict", false},
           {"type", Value::list({treeClass().asValue()})},
           {"postProcess", Function::make([](Function::Args a) { return argAt(a, 0); })}}),
      convert(XMLish::BOOLEAN),
  };
  return sets[pick % std::size(sets)];
}

std::string refusal(const XMLishError& e) {
  return std::to_string(static_cast<int>(e.level())) + " " + e.what();
}

// What the reader answers for the input: the text form of the value, or the refusal.
std::string answer(const Value& input, const Value& instructions) {
  try {
    return "read " + XMLish::parse(input, instructions).toString();
  } catch (const XMLishError& e) {
    return refusal(e);
  }
}

// The answer for the text parsed into a node first.
std::string answerViaNode(const std::string& text, const Value& instructions) {
  std::shared_ptr<XmlNode> node;
  try {
    node = XmlNode::parse(text);
  } catch (const XMLishError& e) {
    return refusal(e);
  }
  return answer(Value(node), instructions);
}

}  // namespace
}  // namespace zz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const zz::Value& instructions = zz::instructionSet(data[0]);
  // A text read as it is and the same text parsed into a node first get the same answer.
  if (zz::answer(text, instructions) != zz::answerViaNode(text, instructions)) __builtin_trap();
  return 0;
}
