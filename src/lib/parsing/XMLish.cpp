#include "lib/parsing/XMLish.hpp"

#include <cmath>
#include <limits>

#include "core/Error.hpp"
#include "lib/parsing/ParsingUtils.hpp"
#include "lib/parsing/XMLishItemInstructions.hpp"
#include "lib/parsing/detail/XMLishReader.hpp"
#include "lib/utils/MathUtils.hpp"
#include "lib/utils/TextUtils.hpp"

namespace zz {
namespace {

constexpr std::string_view ROOT_TAG = "<root element>";
constexpr double LARGEST_REAL = std::numeric_limits<double>::max();

[[noreturn]] void critical(const std::string& message) {
  throw XMLishError(XMLishError::CRITICAL, message);
}

// The converter's text: what the reader passes, or the text form of a value given directly.
std::string textArg(Function::Args args) {
  const Value& v = argAt(args, 0);
  return v.isNull() ? std::string() : v.toString();
}

// textArg seen in place when the value is a text, as it is when the reader passes it; other
// values are written into spare.
std::string_view textView(Function::Args args, std::string& spare) {
  const Value& v = argAt(args, 0);
  if (v.isText()) return v.asText();
  spare = textArg(args);
  return spare;
}

double numberArg(Function::Args args, std::size_t i, double absent) {
  const Value& v = argAt(args, i);
  return v.isUnset() ? absent : v.toNumber();
}

std::string textArgOr(Function::Args args, std::size_t i, std::string_view absent) {
  const Value& v = argAt(args, i);
  return v.isUnset() ? std::string(absent) : v.toString();
}

// The range rule shared by NUMBER, INT and UINT.
Value inRange(std::string_view text, double value, Function::Args args, double max, double min) {
  if (!MathUtils::inLimits(numberArg(args, 2, min), value, numberArg(args, 1, max)))
    throw Error("Number " + TextUtils::trim(text) + " is out of range");
  return value;
}

Value toNumber(Function::Args args) {
  std::string spare;
  const std::string_view text = textView(args, spare);
  double v = ParsingUtils::decimalAtStart(text);
  if (std::isnan(v)) throw Error("Invalid number");
  return inRange(text, v, args, LARGEST_REAL, -2147483648.0);
}

Value toInt(Function::Args args) {
  std::string spare;
  const std::string_view text = textView(args, spare);
  double v = ParsingUtils::toInt(text, numberArg(args, 3, 10));
  if (std::isnan(v)) throw Error("Invalid integer");
  return inRange(text, v, args, 2147483647.0, -2147483648.0);
}

Value toUInt(Function::Args args) {
  std::string spare;
  const std::string_view text = textView(args, spare);
  double v = ParsingUtils::toUInt(text, numberArg(args, 3, 10));
  if (std::isnan(v)) throw Error("Invalid unsigned integer");
  return inRange(text, v, args, 4294967295.0, 0);
}

Value toDuration(Function::Args args) {
  return ParsingUtils::parseDuration(textArg(args), textArgOr(args, 1, ":"),
                                     textArgOr(args, 2, "."), ParsingUtils::NaN, true);
}

Value toColor(Function::Args args) {
  std::string text = textArg(args);
  double v = ParsingUtils::parseColor(text);
  if (std::isnan(v)) throw Error("Invalid color '" + text + "'");
  return v;
}

Value toBoolean(Function::Args args) {
  std::string text = textArg(args);
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (text == "true" || text == "yes") return true;
  if (text == "false" || text == "no" || text == "0") return false;
  double v = ParsingUtils::decimalAtStart(text);
  if (std::isnan(v)) throw Error("Invalid boolean value '" + text + "'");
  return v != 0;
}

Value toValuesList(Function::Args args) {
  std::string text = textArg(args);
  auto list = std::make_shared<List>();
  if (text.empty()) return list;
  std::string separator = ",";
  std::size_t next = 1;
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
    itemArgs.insert(itemArgs.end(), args.begin() + static_cast<std::ptrdiff_t>(next) + 1,
                    args.end());
    list->push_back((*itemConverter)(itemArgs));
  }
  return list;
}

Value isNonEmptyString(Function::Args args) { return !textArg(args).empty(); }

}  // namespace

const FunctionPtr XMLish::NUMBER = Function::make(toNumber, "NUMBER");
const FunctionPtr XMLish::INT = Function::make(toInt, "INT");
const FunctionPtr XMLish::UINT = Function::make(toUInt, "UINT");
const FunctionPtr XMLish::DURATION = Function::make(toDuration, "DURATION");
const FunctionPtr XMLish::COLOR = Function::make(toColor, "COLOR");
const FunctionPtr XMLish::BOOLEAN = Function::make(toBoolean, "BOOLEAN");
const FunctionPtr XMLish::VALUES_LIST = Function::make(toValuesList, "VALUES_LIST");
const FunctionPtr XMLish::NON_EMPTY_STRING = Function::make(isNonEmptyString, "NON_EMPTY_STRING");

Value XMLish::parse(const Value& input, const Value& instructions) {
  if (instructions.isNull()) critical("Parse instructions required");
  XmlNode::describe();

  XMLishItemInstructions::Ptr root;
  try {
    root = XMLishItemInstructions::create(nullptr, ROOT_TAG, instructions);
  } catch (const std::exception& e) {
    critical(std::string("Invalid parse instructions: ") + e.what());
  }
  // A root that ignores itself gives the message of the ignore signal: none.
  if (!root) critical("Invalid parse instructions: ");

  std::shared_ptr<XmlNode> node = input.objectAs<XmlNode>();
  if (!node && input.isList() && !input.asList()->empty())
    node = input.asList()->front().objectAs<XmlNode>();
  if (!node) node = XmlNode::parse(input.toString());
  if (!node) critical("Invalid XML input");

  detail::XMLishReader reader(node->document());
  return reader.readItem(*root, detail::XmlRef::of(*node), std::nullopt, nullptr);
}

}  // namespace zz
