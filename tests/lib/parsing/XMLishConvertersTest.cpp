// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/Error.hpp"
#include "lib/parsing/XMLish.hpp"

namespace zz {
namespace {

// Exercises the ready-made converters by calling them directly, without any XML around the text. A
// table row gives the text, the params of the definition, and either the expected value or the
// exact message; check() puts text and params into one argument list and makes the call. Numeric
// converters take the upper bound before the lower, with the radix third where there is one.
constexpr double LARGEST = std::numeric_limits<double>::max();

// One call of a converter: the text and the definition's params, and either the value it
// gives or the message it fails with.
struct Case {
  Value text;
  List params;
  Value expected;
  // Null means the call must succeed. An empty string still means it must fail, but with an empty
  // message.
  const char* error = nullptr;
};

void check(const FunctionPtr& converter, const char* name, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    List args{c.text};
    // A converter receives the text as its first argument and the definition's params after it.
    args.insert(args.end(), c.params.begin(), c.params.end());
    std::string call = std::string(name) + "(\"" + c.text.toString() + "\", " +
                       Value(std::make_shared<List>(c.params)).toString() + ")";
    // Tests the pointer, not the content, so the rows that expect "" take the failing branch. Only
    // Error is caught; another exception type would end the test.
    if (c.error) {
      try {
        Value got = (*converter)(args);
        ADD_FAILURE() << call << " should fail with \"" << c.error << "\", gave " << got.toString();
      } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), c.error) << call;
      }
    } else {
      Value got = (*converter)(args);
      // The converter builds its own list, which is not the same object as the expected one, so
      // two lists are compared by their text form instead.
      EXPECT_TRUE(got.identical(c.expected) ||
                  (got.isList() && c.expected.isList() && got.toString() == c.expected.toString()))
          << call << " gave " << got.toString() << ", expected " << c.expected.toString();
    }
  }
}

TEST(XMLishConverters, Number) {
  // With no params the lower bound is -2147483648, and one less is refused. The message quotes the
  // text without its outer spaces, so " -3 " is reported as -3, and "1e999" as written instead of
  // as infinity. Text holding no number fails as invalid before any range is looked at.
  check(XMLish::NUMBER, "NUMBER",
        {
            {"  7.5kg", {}, 7.5},
            {"12", {}, 12},
            {"-2147483648", {}, -2147483648.0},
            {"-2147483649", {}, {}, "Number -2147483649 is out of range"},
            {"-3", {LARGEST, 0}, {}, "Number -3 is out of range"},
            {" -3 ", {LARGEST, 0}, {}, "Number -3 is out of range"},
            {"0.5", {1, 0}, 0.5},
            {"1.5", {1, 0}, {}, "Number 1.5 is out of range"},
            {"Infinity", {}, {}, "Number Infinity is out of range"},
            {"1e999", {}, {}, "Number 1e999 is out of range"},
            {"", {}, {}, "Invalid number"},
            {"abc", {}, {}, "Invalid number"},
            {"NaN", {}, {}, "Invalid number"},
        });
}

TEST(XMLishConverters, Int) {
  // A long run of digits is still a valid integer and so fails on range, while "1.5" and the text
  // with two leading spaces fail as invalid. The default bounds are those of a signed 32-bit
  // integer.
  check(XMLish::INT, "INT",
        {
            {"42", {}, 42},
            {" 12 ", {}, 12},
            {"  12", {}, {}, "Invalid integer"},
            {"ff", {2147483647, -2147483648.0, 16}, 255},
            {"fg", {2147483647, -2147483648.0, 16}, {}, "Invalid integer"},
            {"2147483648", {}, {}, "Number 2147483648 is out of range"},
            {"-2147483648", {}, -2147483648.0},
            {"11", {10, 0}, {}, "Number 11 is out of range"},
            {"1.5", {}, {}, "Invalid integer"},
            {"99999999999999999999999", {}, {}, "Number 99999999999999999999999 is out of range"},
        });
}

TEST(XMLishConverters, UInt) {
  // "-1" is reported as invalid, not as out of range, because negatives are refused while reading,
  // before the bounds apply. In the radix 36 row, z is 35 and fits under the given bound of 100.
  check(XMLish::UINT, "UINT",
        {
            {"4294967295", {}, 4294967295.0},
            {"4294967296", {}, {}, "Number 4294967296 is out of range"},
            {"-1", {}, {}, "Invalid unsigned integer"},
            {"-0", {}, 0},
            {"z", {100, 0, 36}, 35},
            {"x", {}, {}, "Invalid unsigned integer"},
        });
}

TEST(XMLishConverters, Duration) {
  // The params are the field separator and the fraction separator: "1-30,5" with "-" and "," is 60
  // + 30 + 0.5 = 90.5. Failures carry an empty message.
  check(XMLish::DURATION, "DURATION",
        {
            {"1:30", {}, 90},
            {"2:03:04.5", {}, 7384.5},
            {"1-30,5", {"-", ","}, 90.5},
            {"1:30", {":", ":"}, 1.3},
            {"1.2.3", {}, {}, ""},
            {"1:2:3:4:5", {}, {}, ""},
            {"soon", {}, {}, ""},
        });
}

TEST(XMLishConverters, Color) {
  // The message quotes the text exactly as given, outer spaces included.
  check(XMLish::COLOR, "COLOR",
        {
            {"# ff 00 00", {}, 16711680},
            {"#fff", {}, 4095},
            {"ff0000", {}, {}, "Invalid color 'ff0000'"},
            {"#1000000", {}, {}, "Invalid color '#1000000'"},
            {" red ", {}, {}, "Invalid color ' red '"},
        });
}

TEST(XMLishConverters, Boolean) {
  // Words match in any case, but are not trimmed, so " yes" fails. Other text counts by its
  // leading number: "0.0" is false and "1abc" is true. The message shows the text in lower case,
  // hence 'maybe' for "MAYBE".
  check(XMLish::BOOLEAN, "BOOLEAN",
        {
            {"YES", {}, true},
            {"true", {}, true},
            {"No", {}, false},
            {"FALSE", {}, false},
            {"0", {}, false},
            {"0.0", {}, false},
            {"2", {}, true},
            {"1abc", {}, true},
            {"off", {}, {}, "Invalid boolean value 'off'"},
            {" yes", {}, {}, "Invalid boolean value ' yes'"},
            {"MAYBE", {}, {}, "Invalid boolean value 'maybe'"},
            {"", {}, {}, "Invalid boolean value ''"},
        });
}

TEST(XMLishConverters, ValuesList) {
  const char* incorrect =
      "XMLish.VALUES_LIST: Incorrect arguments. Parse function for items is expected";
  // The params are an optional separator, an optional item function, and then that function's own
  // params: {";", NUMBER, 10, 0} holds each item between 0 and 10. A function in first place
  // leaves the separator as a comma. Empty text gives an empty list, unlike split, which gives one
  // empty piece. A failing item fails the whole list with its own message.
  check(XMLish::VALUES_LIST, "VALUES_LIST",
        {
            {"a,,b", {}, Value::list({"a", "", "b"})},
            {" a , b", {}, Value::list({" a ", " b"})},
            {"", {}, Value::list()},
            {"1;2", {";", XMLish::NUMBER, 10, 0}, Value::list({1, 2})},
            {"1;20", {";", XMLish::NUMBER, 10, 0}, {}, "Number 20 is out of range"},
            {"3,4", {XMLish::NUMBER}, Value::list({3, 4})},
            {"1|2", {"|"}, Value::list({"1", "2"})},
            {"1;2", {";", 5}, {}, incorrect},
        });
}

TEST(XMLishConverters, NonEmptyString) {
  // This one answers true or false instead of converting or throwing, as a validator does. A
  // single space counts as not empty; a missing value counts as empty.
  check(XMLish::NON_EMPTY_STRING, "NON_EMPTY_STRING",
        {{"a", {}, true}, {" ", {}, true}, {"", {}, false}, {Value::none(), {}, false}});
}

}  // namespace
}  // namespace zz
