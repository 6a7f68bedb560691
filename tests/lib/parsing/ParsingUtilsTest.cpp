// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/Error.hpp"
#include "core/NumberChars.hpp"
#include "lib/parsing/ParsingUtils.hpp"

namespace zz {
namespace {

using namespace ParsingUtils;

// Pins down the text-to-number helpers: which part of a text they read, what they refuse, and how
// failure is reported. Tables of text and expected result go through expectReading, where NaN
// stands for a refused text. The helpers that take a throwing flag answer a bad text with NaN, or
// with the caller's error value, until the flag turns the failure into an Error.
constexpr double INF = std::numeric_limits<double>::infinity();

struct Reading {
  const char* text;
  double expected;  // NaN: not a number
};

struct RadixReading {
  const char* text;
  double radix;
  double expected;
};

// NaN compares unequal even to itself, so a refusal needs its own branch. Other results are
// compared exactly, without tolerance. Since -0 equals 0, this check can't see the sign of zero;
// tests that care about it use signbit.
void expectReading(double got, const Reading& r, const std::string& what) {
  if (std::isnan(r.expected)) {
    EXPECT_TRUE(std::isnan(got)) << what << "(\"" << r.text << "\") should fail, got " << got;
  } else {
    EXPECT_EQ(got, r.expected) << what << "(\"" << r.text << "\")";
  }
}

TEST(ParsingUtils, DecimalAtStartReadsTheLongestLeadingNumber) {
  // Reading stops at the first character that can't continue the number: "0x1F" gives 0 because x
  // ends it, and "2e+" gives 2 because an exponent without digits is not taken. Too large a value
  // becomes infinity and too small a one becomes 0, neither being a failure.
  const Reading cases[] = {
      {"12px", 12},
      {"0x1F", 0},
      {"  7.5kg", 7.5},
      {"-3", -3},
      {"+.5", 0.5},
      {"5.", 5},
      {"1e3", 1000},
      {"1E-2x", 0.01},
      {"2e", 2},
      {"2e+", 2},
      {"Infinity", INF},
      {"-Infinityx", -INF},
      {"infinity", NOT_A_NUMBER},
      {"", NOT_A_NUMBER},
      {".", NOT_A_NUMBER},
      {"-", NOT_A_NUMBER},
      {"abc", NOT_A_NUMBER},
      {"\t\n 4", 4},
      {"1e400", INF},
      {"-1e400", -INF},
      {"1e-400", 0},
      {"0.000001e-400", 0},
      {"123456789012345678901234567890e-10", 1.2345678901234568e19},
  };
  for (const Reading& r : cases) expectReading(decimalAtStart(r.text), r, "decimalAtStart");
  EXPECT_TRUE(std::signbit(decimalAtStart("-0"))) << "the sign of zero survives";
  EXPECT_EQ(decimalAtStart(std::string(400, '9')), INF)
      << "hundreds of digits overflow to infinity";
}

// Short decimals take a quicker road than long ones; both must land on the same double as the
// full reading, at every length and place of the point, and across the road's limits.
TEST(ParsingUtils, DecimalAtStartRoundsShortAndLongNumbersAlike) {
  // 9007199254740993 is 2^53 + 1, which no double holds, so it shows how a tie is rounded. The 15-
  // and 16-digit entries lie on both sides of the precision a double keeps for any decimal.
  std::vector<std::string> texts = {"0.1",
                                    "0.3",
                                    "2.675",
                                    "1.005",
                                    ".5",
                                    "5.",
                                    "-0.0",
                                    "0.7e1",
                                    "9007199254740993",
                                    "0.000000000000001",
                                    "123456789012345",
                                    "1234567890123456",
                                    "0.1234567890123456"};
  // Digits grow as 7, 71, 712 and so on up to 18 of them, and the point is put at every place,
  // both ends included: 71 yields ".71", "7.1" and "71.".
  for (std::string digits = "7"; digits.size() <= 18; digits += std::to_string(digits.size() % 10))
    for (std::size_t point = 0; point <= digits.size(); ++point)
      texts.push_back(digits.substr(0, point) + "." + digits.substr(point));
  for (const std::string& text : texts) {
    const bool negative = text.front() == '-';
    double full = 0;
    // The reference reading is given the text without its minus sign, as adding the bool skips one
    // character when it is set; the sign is put back in the comparison.
    readDouble(text.data() + negative, text.data() + text.size(), full);
    EXPECT_EQ(decimalAtStart(text), negative ? -full : full) << text;
  }
}

TEST(ParsingUtils, WholeAtStartReadsDigitsOfTheRadix) {
  // Unlike decimalAtStart, leading white space is refused here. Radix 0 reads as ten, while 1 and
  // 37 lie outside the usable range and give NaN. A digit beyond the radix ends the number, so
  // "19" in radix 8 gives 1, but "9" alone leaves nothing to read.
  const RadixReading cases[] = {
      {"08", 10, 8},
      {"ff", 16, 255},
      {"FFz", 16, 255},
      {"19", 8, 1},
      {"9", 8, NOT_A_NUMBER},
      {"-12", 0, -12},
      {"+7", 10, 7},
      {"z", 36, 35},
      {"1", 1, NOT_A_NUMBER},
      {"1", 37, NOT_A_NUMBER},
      {"", 10, NOT_A_NUMBER},
      {"-", 10, NOT_A_NUMBER},
      {" 5", 10, NOT_A_NUMBER},
  };
  for (const RadixReading& c : cases)
    expectReading(wholeAtStart(c.text, c.radix), {c.text, c.expected},
                  "wholeAtStart radix " + std::to_string(c.radix));
}

TEST(ParsingUtils, ToIntAcceptsOnlyAWholeNumberOfTheRadix) {
  // One space in front is accepted but two are not, and spaces inside refuse the text. In these
  // cases a letter beyond the radix refuses the whole text ("fg" in 16), whereas the decimal digit
  // 9 in radix 8 just ends the number, so "19" gives 1.
  const RadixReading cases[] = {
      {"ff", 16, 255},           {"FF", 16, 255},
      {" 12 ", 10, 12},          {"  12", 10, NOT_A_NUMBER},
      {"fg", 16, NOT_A_NUMBER},  {"0x1f", 16, NOT_A_NUMBER},
      {"1 2", 10, NOT_A_NUMBER}, {"19", 8, 1},
      {"9", 8, NOT_A_NUMBER},    {"-", 10, NOT_A_NUMBER},
      {"", 10, NOT_A_NUMBER},    {"-42", 10, -42},
      {"+42", 10, 42},           {"12", 37, NOT_A_NUMBER},
      {"a", 10, NOT_A_NUMBER},   {"zz", 36, 1295},
      {"1.5", 10, NOT_A_NUMBER}, {"--1", 10, NOT_A_NUMBER},
  };
  for (const RadixReading& c : cases)
    expectReading(toInt(c.text, c.radix), {c.text, c.expected},
                  "toInt radix " + std::to_string(c.radix));
  EXPECT_THROW(toInt("x", 10, true), Error);
}

TEST(ParsingUtils, ToUIntRefusesNegativesButNotMinusZero) {
  // 4294967295 is 2^32 - 1, the largest 32-bit unsigned value.
  EXPECT_EQ(toUInt("4294967295"), 4294967295.0);
  EXPECT_TRUE(std::isnan(toUInt("-1")));
  EXPECT_EQ(toUInt("-0"), 0);
  // The comparison above would pass for -0 as well, so the sign is checked by itself.
  EXPECT_FALSE(std::signbit(toUInt("-0"))) << "minus zero reads as plain zero";
  EXPECT_THROW(toUInt("-1", 10, true), Error);
}

TEST(ParsingUtils, ParseColorReadsHashAndHexDigits) {
  // The hash is required and white space is dropped wherever it stands. Short forms are plain hex
  // numbers, not doubled digits: "#fff" is 0xfff, or 4095, not white. "#1000000" is one more than
  // 0xFFFFFF and so refused.
  const Reading cases[] = {
      {"# ff 00 00", 16711680},
      {"#0000ff", 255},
      {"#ff", 255},
      {"#fff", 4095},
      {"#FFFFFF", 16777215},
      {"ff0000", NOT_A_NUMBER},
      {"#", NOT_A_NUMBER},
      {"#1000000", NOT_A_NUMBER},
      {"#gg", NOT_A_NUMBER},
      {"", NOT_A_NUMBER},
      {" #\t1 ", 1},
      {"#-1", NOT_A_NUMBER},
  };
  for (const Reading& r : cases) expectReading(parseColor(r.text), r, "parseColor");
  EXPECT_THROW(parseColor("red", true), Error);
}

TEST(ParsingUtils, ParseDurationAddsWeightedFields) {
  // Fields are weighted from the right by 1, 60, 3600 and 86400, so "1:2:3:4" is 86400 + 7200 +
  // 180 + 4 = 93784. A field may exceed its usual range ("1:75" is 135) and an empty one counts as
  // zero. Spaces around a field are ignored, but one between digits is refused.
  const Reading cases[] = {
      {"1:30", 90},
      {"2:03:04.5", 7384.5},
      {"45", 45},
      {"0.25", 0.25},
      {":30", 30},
      {"", 0},
      {"1:75", 135},
      {"1.2.3", NOT_A_NUMBER},
      {"1:2:3:4:5", NOT_A_NUMBER},
      {"1:2:3:4", 93784},
      {" 1 : 30 ", 90},
      {"1:-30", NOT_A_NUMBER},
      {"1:3 0", NOT_A_NUMBER},
      {"a", NOT_A_NUMBER},
      {"1:30.", 90},
      {"1:2:3:4.5", 93784.5},
  };
  for (const Reading& r : cases) expectReading(parseDuration(r.text), r, "parseDuration");
  // With ":" in both roles, 30 is read as the fraction and 1 as whole seconds, giving 1.3 instead
  // of 90.
  EXPECT_EQ(parseDuration("1:30", ":", ":"), 1.3)
      << "same separators: the last field is the fraction";
  EXPECT_EQ(parseDuration("x", ":", ".", -1), -1) << "the caller's error value";
  EXPECT_THROW(parseDuration("x", ":", ".", NOT_A_NUMBER, true), Error);
}

TEST(ParsingUtils, SplitKeepsEmptyPieces) {
  EXPECT_EQ(split("a,,b", ","), (std::vector<std::string>{"a", "", "b"}));
  // A separator of several characters is matched as a whole, so ";;" leaves no empty piece in
  // between.
  EXPECT_EQ(split("a;;b", ";;"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(split("", ","), (std::vector<std::string>{""}));
  // An empty separator cuts the text into single characters.
  EXPECT_EQ(split("ab", ""), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace zz
