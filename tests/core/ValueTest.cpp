// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Function.hpp"
#include "core/Object.hpp"
#include "core/Record.hpp"
#include "core/Value.hpp"

namespace zz {
namespace {

// Checks the dynamically typed Value: its text form, its truth, how it reads as a number, and when
// two values are identical. A table pairs values with the text and truth expected of them, and the
// other tests take one rule each. Lists are shared between copies of a Value, so identity and
// equal contents are different questions.
struct TextCase {
  Value value;
  const char* text;
  bool truthy;
};

TEST(Value, TextFormAndTruthTable) {
  const double inf = std::numeric_limits<double>::infinity();
  // Numbers are written out in full below 1e21 and down to 0.000001, and with an exponent beyond
  // that. In a list, none gives empty text and an inner list is joined in the same way, hence
  // "1,a,,2,3".
  const TextCase cases[] = {
      {Value(), "undefined", false},
      {Value::none(), "null", false},
      {true, "true", true},
      {false, "false", false},
      {3, "3", true},
      {0, "0", false},
      {-0.0, "0", false},
      {0.1, "0.1", true},
      {1.0 / 3, "0.3333333333333333", true},
      {-2.5, "-2.5", true},
      {NAN, "NaN", false},
      {inf, "Infinity", true},
      {-inf, "-Infinity", true},
      {123456789012345680000.0, "123456789012345680000", true},
      {1e21, "1e+21", true},
      {1.5e300, "1.5e+300", true},
      {0.000001, "0.000001", true},
      {1e-7, "1e-7", true},
      {5e-324, "5e-324", true},
      {"", "", false},
      {"0", "0", true},  // a non-empty text is true-like, whatever it says
      {"red", "red", true},
      {Value::list(), "", true},
      {Value::list({1, "a", Value::none(), Value::list({2, 3})}), "1,a,,2,3", true},
      {Value::record(), "[object Object]", true},
      {Value(Function::make([](Function::Args) { return Value(); })), "function Function() {}",
       true},
      {Value(std::make_shared<Object>()), "[object Object]", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.toString(), c.text) << "text form of a " << Value::kindName(c.value.kind());
    EXPECT_EQ(c.value.truthy(), c.truthy) << "truth of " << c.text;
  }
}

TEST(Value, NumberReading) {
  // Spaces around the number are ignored, empty text counts as 0, and "0x1F" is 16 + 15 = 31.
  const std::pair<Value, double> cases[] = {
      {Value("12"), 12},   {Value(" 1.5 "), 1.5},           {Value(""), 0},
      {Value("0x1F"), 31}, {Value("-3e2"), -300},           {Value(true), 1},
      {Value::none(), 0},  {Value("-Infinity"), -INFINITY},
  };
  for (const auto& [v, n] : cases) EXPECT_EQ(v.toNumber(), n) << v.toString();
  // Unset is no number although none reads as 0, and "inf" is refused where "-Infinity" is read.
  // NaN equals nothing, so isnan has to decide.
  for (const Value& v : {Value(), Value("12px"), Value("inf"), Value("nan"), Value::list()})
    EXPECT_TRUE(std::isnan(v.toNumber())) << "'" << v.toString() << "' is no number";
}

TEST(Value, SharedKindsAreComparedByIdentity) {
  Value a = Value::list({1});
  Value b = a;
  // Changes the list through one Value to see it through the other.
  a.asList()->push_back(2);
  EXPECT_EQ(b.asList()->size(), 2u) << "a copied Value shares its list";
  EXPECT_TRUE(a.identical(b));
  EXPECT_FALSE(a.identical(Value::list({1, 2}))) << "an equal list is another list";
  EXPECT_TRUE(Value("x").identical(Value(std::string("x"))));
  // Numbers are compared as numbers, so NaN isn't identical even to another NaN.
  EXPECT_FALSE(Value(NAN).identical(Value(NAN)));
  EXPECT_FALSE(Value(1).identical(Value("1")));
  EXPECT_TRUE(Value::none().identical(Value::none()));
  EXPECT_FALSE(Value::none().identical(Value()));
}

TEST(Value, NullPointersBecomeNone) {
  // A null pointer must not become an empty list or object, or isNone() would miss it.
  EXPECT_TRUE(Value(ListPtr()).isNone());
  EXPECT_TRUE(Value(ObjectPtr()).isNone());
  EXPECT_TRUE(Value().isNull());
  EXPECT_TRUE(Value::none().isNull());
  EXPECT_FALSE(Value(false).isNull()) << "false is not null";
}

TEST(Value, CheckedAccessorsSayWhy) {
  // Unlike toNumber(), this converts nothing: the kind must already be a number, or `why` names
  // both kinds.
  auto c = Value("x").tryNumber();
  EXPECT_FALSE(c);
  EXPECT_EQ(c.why, "expected a number, got text");
  EXPECT_EQ(*Value(2).tryNumber().value, 2);
}

}  // namespace
}  // namespace zz
