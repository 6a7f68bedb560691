// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/parsing/XMLish.hpp"

#include <array>
#include <cmath>
#include <limits>

#include "core/Error.hpp"
#include "lib/parsing/ParsingUtils.hpp"
#include "lib/parsing/XMLishItemInstructions.hpp"
#include "lib/parsing/detail/XMLishReader.hpp"
#include "lib/parsing/detail/XmlDocument.hpp"
#include "lib/utils/MathUtils.hpp"
#include "lib/utils/TextUtils.hpp"

namespace zz {
namespace {

// Turns XML text into typed values and starts the reading of a whole input. The converters of
// numbers, colors and Booleans share one path: functionOf wraps a NumberReading in a function that
// collects the text and the params, then runs the reading's body, which throws Error when the text
// gives no number. Durations, lists and the non-empty test work on the arguments directly.
// XMLish::parse first turns the instructions into a root item, then finds or parses the node, and
// last hands both to an XMLishReader.
constexpr std::string_view ROOT_TAG = "<root element>";
constexpr double LARGEST_REAL = std::numeric_limits<double>::max();

[[noreturn]] void critical(const std::string& message) {
  throw XMLishError(XMLishError::Level::Critical, message);
}

// The converter's text: what the reader passes, or the text form of a value given directly.
std::string textArg(Function::Args args) {
  const Value& v = argAt(args, 0);
  // A null value counts as an empty text, so the converters work on "" and not on a text form of
  // null.
  return v.isNull() ? std::string() : v.toString();
}

// The default stands in only for an argument that isUnset reports; any other value goes through
// toNumber, whatever its type.
double numberArg(Function::Args args, std::size_t i, double absent) {
  const Value& v = argAt(args, i);
  return v.isUnset() ? absent : v.toNumber();
}

std::string textArgOr(Function::Args args, std::size_t i, std::string_view absent) {
  const Value& v = argAt(args, i);
  return v.isUnset() ? std::string(absent) : v.toString();
}

// The range rule shared by NUMBER, INT and UINT.
double inRange(std::string_view text, double value, double max, double min) {
  // The parameters come max first, as in Params, while inLimits takes min first. With max 255 and
  // min 0, the text " 300 " throws "Number 300 is out of range".
  if (!MathUtils::inLimits(min, value, max))
    throw Error("Number " + TextUtils::trim(text) + " is out of range");
  return value;
}

// The params of the converters of numbers: max, min and radix, as far as each takes them.
using Params = std::array<double, 3>;

double readNumber(std::string_view text, const Params& p) {
  double v = ParsingUtils::decimalAtStart(text);
  // NaN is tested before the range, so a text without a number gets this message and not the
  // out-of-range one.
  if (std::isnan(v)) throw Error("Invalid number");
  return inRange(text, v, p[0], p[1]);
}

double readInt(std::string_view text, const Params& p) {
  double v = ParsingUtils::toInt(text, p[2]);
  if (std::isnan(v)) throw Error("Invalid integer");
  return inRange(text, v, p[0], p[1]);
}

double readUInt(std::string_view text, const Params& p) {
  double v = ParsingUtils::toUInt(text, p[2]);
  if (std::isnan(v)) throw Error("Invalid unsigned integer");
  return inRange(text, v, p[0], p[1]);
}

double readColor(std::string_view text, const Params&) {
  double v = ParsingUtils::parseColor(text);
  if (std::isnan(v)) throw Error("Invalid color '" + std::string(text) + "'");
  return v;
}

double readBoolean(std::string_view written, const Params&) {
  std::string text(written);
  // Only ASCII letters are lowered. Surrounding spaces stay, so " yes" matches none of the words
  // below and goes on to the decimal reading.
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (text == "true" || text == "yes") return 1;
  if (text == "false" || text == "no" || text == "0") return 0;
  double v = ParsingUtils::decimalAtStart(text);
  if (std::isnan(v)) throw Error("Invalid boolean value '" + text + "'");
  // Any number but zero is true: "2" gives 1, "0.0" gives 0. functionOf turns the result into a
  // Boolean value.
  return v != 0 ? 1 : 0;
}

// A converter of a text to a number: its body and the value of each param when it is absent;
// a Boolean one gives true for a number other than zero.
struct NumberReading {
  double (*body)(std::string_view text, const Params& params);
  // In the order max, min, radix, which the bodies index as p[0], p[1] and p[2].
  Params absent;
  bool boolean = false;
};

// The min is far tighter than the max: "3000000000" is read, but "-3000000000" is out of range
// unless the definition passes a lower min. readNumber does not use the radix.
constexpr NumberReading NUMBER_READ{readNumber, {LARGEST_REAL, -2147483648.0, 10}};
constexpr NumberReading INT_READ{readInt, {2147483647.0, -2147483648.0, 10}};
constexpr NumberReading UINT_READ{readUInt, {4294967295.0, 0, 10}};
constexpr NumberReading COLOR_READ{readColor, {}};
constexpr NumberReading BOOLEAN_READ{readBoolean, {}, true};

// The converter as a function value: the text, then its params.
FunctionPtr functionOf(const NumberReading& reading, std::string name) {
  // The function keeps a reference to reading, not a copy, so reading must outlive it. The
  // constants above qualify because they live as long as the program.
  return Function::make(
      [&reading](Function::Args args) {
        Params params{};
        // Argument 0 is the text, so param i is argument i + 1. For INT called with ("12", 255),
        // params become 255, -2147483648 and 10.
        for (std::size_t i = 0; i < params.size(); ++i)
          params[i] = numberArg(args, i + 1, reading.absent[i]);
        const double n = reading.body(textArg(args), params);
        return reading.boolean ? Value(n != 0) : Value(n);
      },
      std::move(name));
}

Value toDuration(Function::Args args) {
  return ParsingUtils::parseDuration(textArg(args), textArgOr(args, 1, ":"),
                                     textArgOr(args, 2, "."), ParsingUtils::NOT_A_NUMBER, true);
}

Value toValuesList(Function::Args args) {
  std::string text = textArg(args);
  auto list = std::make_shared<List>();
  // Returns before the other arguments are looked at, so a wrong item converter goes unnoticed for
  // an empty text.
  if (text.empty()) return list;
  std::string separator = ",";
  std::size_t next = 1;
  // The separator may be left out: a callable second argument is already the item converter. next
  // is the index where the converter is expected, 1 without a separator and 2 with one.
  if (args.size() > 1 && !args[1].isCallable()) {
    separator = args[1].toString();
    next = 2;
  }
  FunctionPtr itemConverter;
  if (next < args.size()) {
    if (!args[next].isCallable())
      throw Error("XMLish.VALUES_LIST: Incorrect arguments. Parse function for items is expected");
    itemConverter = args[next].asCallable();
  }
  for (std::string& piece : ParsingUtils::split(text, separator)) {
    if (!itemConverter) {
      list->push_back(std::move(piece));
      continue;
    }
    // The piece, then the converter's own arguments.
    List itemArgs{Value(std::move(piece))};
    // The converter sits at next, so its own arguments start one later. For ("10;300", ";", INT,
    // 255), next is 2 and the calls are INT("10", 255) and INT("300", 255); the second throws, and
    // the whole list fails with it.
    itemArgs.insert(itemArgs.end(), args.begin() + static_cast<std::ptrdiff_t>(next) + 1,
                    args.end());
    list->push_back((*itemConverter)(itemArgs));
  }
  return list;
}

Value isNonEmptyString(Function::Args args) { return !textArg(args).empty(); }

}  // namespace

const FunctionPtr XMLish::NUMBER = functionOf(NUMBER_READ, "NUMBER");
const FunctionPtr XMLish::INT = functionOf(INT_READ, "INT");
const FunctionPtr XMLish::UINT = functionOf(UINT_READ, "UINT");
const FunctionPtr XMLish::DURATION = Function::make(toDuration, "DURATION");
const FunctionPtr XMLish::COLOR = functionOf(COLOR_READ, "COLOR");
const FunctionPtr XMLish::BOOLEAN = functionOf(BOOLEAN_READ, "BOOLEAN");
const FunctionPtr XMLish::VALUES_LIST = Function::make(toValuesList, "VALUES_LIST");
const FunctionPtr XMLish::NON_EMPTY_STRING = Function::make(isNonEmptyString, "NON_EMPTY_STRING");

Value XMLish::parse(const Value& input, const Value& instructions, std::string_view source) {
  if (instructions.isNull()) critical("Parse instructions required");
  // Must run before the instructions are built, because a described class may have properties
  // typed XmlNode.
  XmlNode::describe();

  XMLishItemInstructions::Ptr root;
  try {
    root = XMLishItemInstructions::create(nullptr, ROOT_TAG, instructions);
  } catch (const std::exception& e) {
    // Whatever went wrong while building the root, an XMLishError included, reaches the caller as
    // Critical with this prefix.
    critical(std::string("Invalid parse instructions: ") + e.what());
  }
  // A root that ignores itself gives the message of the ignore signal: none.
  if (!root) critical("Invalid parse instructions: ");

  std::shared_ptr<XmlNode> node = input.objectAs<XmlNode>();
  // Only the first element is looked at. If it is not an XmlNode, node stays null and the text
  // form of the whole list is parsed below.
  if (!node && input.isList() && !input.asList()->empty())
    node = input.asList()->front().objectAs<XmlNode>();
  // Anything else is parsed by its text form.
  if (!node) node = XmlNode::parse(input.toString(), source);
  detail::XMLishReader reader(node->document());
  return reader.readItem(*root, detail::XmlRef::of(*node), std::nullopt, nullptr);
}

}  // namespace zz
