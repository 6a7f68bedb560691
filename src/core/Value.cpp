// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Value.hpp"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/Function.hpp"
#include "core/NumberChars.hpp"
#include "core/Object.hpp"
#include "core/Record.hpp"

namespace zz {

// Builds dynamic values and reads them back as text, numbers, truth values or checked C++ types,
// each reader choosing by the kind held. The constructors here turn a null pointer into none, so a
// value built as a list, record, callable or object starts with a target that the readers follow
// without a test. Text and numbers convert both ways through numberToString and textToNumber,
// while the try functions convert nothing and give a reason on a mismatch.
Value::Value(ListPtr l) {
  if (l)
    _v = std::move(l);
  else
    _v = NoneTag{};
}
Value::Value(RecordPtr r) {
  if (r)
    _v = std::move(r);
  else
    _v = NoneTag{};
}
Value::Value(FunctionPtr f) {
  if (f)
    _v = std::move(f);
  else
    _v = NoneTag{};
}
// The public template for classes derived from Object delegates here; the unused int keeps the two
// constructors apart.
Value::Value(ObjectPtr o, int) {
  if (o)
    _v = std::move(o);
  else
    _v = NoneTag{};
}

Value Value::list(std::initializer_list<Value> items) {
  return Value(std::make_shared<List>(items));
}

// Record::make sets the fields in order, so a repeated key keeps its first place and takes its
// last value: a=1, b=2, a=3 gives a=3, b=2.
Value Value::record(std::initializer_list<std::pair<std::string, Value>> fields) {
  return Value(Record::make(fields));
}

// kind() is the variant's index cast to Kind, so the cases and the accessors they call agree only
// while the enum and the variant list the kinds in the same order.
bool Value::truthy() const {
  switch (kind()) {
    case Kind::Unset:
    case Kind::None:
      return false;
    case Kind::Boolean:
      return asBool();
    case Kind::Number:
      // NaN compares unequal to 0, so without the second test it would count as true.
      return asNumber() != 0 && !std::isnan(asNumber());
    case Kind::Text:
      return !asText().empty();
    default:
      return true;
  }
}

// The scripting language's number-to-text rule: integers below 1e21 in full, otherwise the
// shortest digits that read back the same, in plain or exponent form by the magnitude.
std::string numberToString(double n) {
  // NaN, zero and the infinities leave first, as the code below expects digits followed by an
  // exponent.
  if (std::isnan(n)) return "NaN";
  if (n == 0) return "0";  // -0 too
  if (std::isinf(n)) return n > 0 ? "Infinity" : "-Infinity";

  const std::string sci = shortestScientific(std::fabs(n));
  // sci is "d[.ddd]e[+-]xx": take the significant digits and the decimal exponent.
  auto ePos = sci.find('e');
  std::string digits;
  for (std::size_t i = 0; i < ePos; ++i)
    if (sci[i] != '.') digits += sci[i];
  int exp = std::atoi(sci.c_str() + ePos + 1);
  int k = static_cast<int>(digits.size());
  // For 1234.5 the digits are 12345 and the exponent 3, so k is 5, point is 4 and the second
  // branch gives "1234.5".
  int point = exp + 1;  // position of the decimal point relative to the digits

  std::string out = n < 0 ? "-" : "";
  // 1e20 has point 21 and is written as 1 with 20 zeros; 1e21 has point 22 and falls through to
  // "1e+21".
  if (k <= point && point <= 21) {
    out += digits + std::string(point - k, '0');
  } else if (0 < point && point <= 21) {
    out += digits.substr(0, point) + "." + digits.substr(point);
  } else if (-6 < point && point <= 0) {
    // 0.000001 has point -5, giving five zeros after "0." and then the 1; 1e-7 has point -6 and
    // takes the exponent form.
    out += "0." + std::string(-point, '0') + digits;
  } else {
    out += digits.substr(0, 1);
    if (k > 1) out += "." + digits.substr(1);
    out += "e";
    out += (point - 1 >= 0 ? "+" : "-");
    out += std::to_string(std::abs(point - 1));
  }
  return out;
}

std::string Value::toString() const {
  switch (kind()) {
    case Kind::Unset:
      return "undefined";
    case Kind::None:
      return "null";
    case Kind::Boolean:
      return asBool() ? "true" : "false";
    case Kind::Number:
      return numberToString(asNumber());
    case Kind::Text:
      return asText();
    case Kind::List: {
      std::string out;
      // A flag is needed because out may still be empty after the first item: none followed by 1
      // must give ",1".
      bool first = true;
      for (const Value& item : *asList()) {
        if (!first) out += ',';
        first = false;
        // Null items leave their place empty, so 1, none, 3 gives "1,,3", although none alone
        // reads "null".
        if (!item.isNull()) out += item.toString();
      }
      return out;
    }
    case Kind::Record:
      return "[object Object]";
    case Kind::Callable:
      return asCallable()->toString();
    case Kind::Object:
      return asObject()->toString();
  }
  return {};
}

namespace {
bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

double textToNumber(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && isSpace(text[b])) ++b;
  while (e > b && isSpace(text[e - 1])) --e;
  if (b == e) return 0;
  std::string_view s(text.data() + b, e - b);
  // Hexadecimal is taken only without a sign and with something after the prefix; "0x" alone and
  // "-0x10" go on to the decimal reading, where the x makes them NaN.
  if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    double v = 0;
    for (char c : s.substr(2)) {
      int d = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
              : (c >= 'a' && c <= 'f')                    ? c - 'a' + 10
              : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                          : -1;
      if (d < 0) return NAN;
      // Summing in a double means long texts overflow no integer, though digits past its precision
      // are rounded. "0x1F" goes 1, then 1 * 16 + 15 = 31.
      v = v * 16 + d;
    }
    return v;
  }
  bool neg = false;
  std::string_view body = s;
  if (body[0] == '+' || body[0] == '-') {
    neg = body[0] == '-';
    body.remove_prefix(1);
  }
  // Only this exact spelling is taken, after an optional sign; "infinity" fails the digit test
  // below and gives NaN.
  if (body == "Infinity") {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    return neg ? -infinity : infinity;
  }
  // readDouble takes no sign and no "inf"/"nan" words here: letters make the reading fail.
  if (body.empty() || !(std::isdigit(static_cast<unsigned char>(body[0])) || body[0] == '.'))
    return NAN;
  double v = 0;
  auto res = readDouble(body.data(), body.data() + body.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    // strtod settles what readDouble reports as out of range: infinity when too large, zero or
    // close to it when too small. It needs a terminated string, hence the copy of the view.
    v = std::strtod(std::string(body).c_str(), nullptr);
  } else if (res.ec != std::errc() || res.ptr != body.data() + body.size()) {
    return NAN;
  }
  return neg ? -v : v;
}
}  // namespace

double Value::toNumber() const {
  switch (kind()) {
    case Kind::Unset:
      return NAN;
    case Kind::None:
      return 0;
    case Kind::Boolean:
      return asBool() ? 1 : 0;
    case Kind::Number:
      return asNumber();
    case Kind::Text:
      return textToNumber(asText());
    default:
      return NAN;
  }
}

std::string_view Value::kindName(Kind k) {
  switch (k) {
    case Kind::Unset:
      return "unset";
    case Kind::None:
      return "none";
    case Kind::Boolean:
      return "Boolean";
    case Kind::Number:
      return "number";
    case Kind::Text:
      return "text";
    case Kind::List:
      return "list";
    case Kind::Record:
      return "record";
    case Kind::Callable:
      return "function";
    case Kind::Object:
      return "object";
  }
  return "?";
}

namespace {
// Pairs an empty value with a message such as "expected a number, got text", so callers can test
// the result and report why.
template <class T>
Conversion<T> refused(const Value& v, std::string_view expected) {
  return {std::nullopt,
          "expected " + std::string(expected) + ", got " + std::string(Value::kindName(v.kind()))};
}
}  // namespace

// Unlike toNumber, this reads no other kind: the text "5" is refused.
Conversion<double> Value::tryNumber() const {
  if (isNumber()) return {asNumber(), {}};
  return refused<double>(*this, "a number");
}
Conversion<std::string> Value::tryText() const {
  if (isText()) return {asText(), {}};
  return refused<std::string>(*this, "text");
}
// The result shares the list with this value, so a change made through either is seen by both.
Conversion<ListPtr> Value::tryList() const {
  if (isList()) return {asList(), {}};
  return refused<ListPtr>(*this, "a list");
}
Conversion<RecordPtr> Value::tryRecord() const {
  if (isRecord()) return {asRecord(), {}};
  return refused<RecordPtr>(*this, "a record");
}

bool Value::identical(const Value& other) const {
  if (kind() != other.kind()) return false;
  switch (kind()) {
    case Kind::Unset:
    case Kind::None:
      return true;
    case Kind::Boolean:
      return asBool() == other.asBool();
    case Kind::Number:
      // Compared as doubles, so 0 and -0 are identical.
      return asNumber() == other.asNumber();
    case Kind::Text:
      return asText() == other.asText();
    case Kind::List:
      // Pointers are compared, not items: two lists built apart with equal items are not
      // identical, while copies of one value are.
      return asList() == other.asList();
    case Kind::Record:
      return asRecord() == other.asRecord();
    case Kind::Callable:
      return asCallable() == other.asCallable();
    case Kind::Object:
      return asObject() == other.asObject();
  }
  return false;
}

}  // namespace zz
