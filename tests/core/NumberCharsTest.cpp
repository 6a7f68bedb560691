// SPDX-License-Identifier: GPL-3.0-or-later
// The portable number text must read and write exactly as the standard library's charconv
// does where it has one (here), since the game's files and logs depend on it everywhere.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "core/NumberChars.hpp"

namespace zz {
namespace {

// Holds readDouble and shortestScientific against std::from_chars and std::to_chars, so the
// expected results are computed and not written down. Reading is tried on picked texts, comparing
// where it stops, its error code, the value and the sign. Writing is tried on picked, random and
// everyday numbers.
TEST(NumberChars, ReadsAsFromCharsDoes) {
  const char* cases[] = {
      "0",
      "-0",
      "1",
      "12.5",
      "-3.25e2",
      ".5",
      "5.",
      "1e",
      "1e+",
      "1e-3x",
      "2E10",
      "007",
      "1.7976931348623157e308",
      "1e309",
      "-1e309",
      "1e-400",
      "4.9e-324",
      "2.2250738585072014e-308",
      "inf",
      "-Infinity",
      "INFx",
      "nan",
      "NaN(abc)",
      "nan(",
      "infin",
      "",
      "-",
      "+1",
      " 1",
      ".",
      "-.",
      "e5",
      "0x10",
      "abc",
      "1.2.3",
      "3.14159265358979323846264338",
      "123456789012345678901234567890",
      "0.1",
      "0.30000000000000004",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    const char* last = text + std::strlen(text);
    // Both start from 42, so a text that is no number, such as "abc", must leave the output as
    // untouched as from_chars does.
    double mine = 42, theirs = 42;
    const auto a = readDouble(text, last, mine);
    const auto b = std::from_chars(text, last, theirs);
    EXPECT_EQ(a.ptr - text, b.ptr - text);
    EXPECT_EQ(a.ec, b.ec);
    // NaN is unequal even to itself, so it is tested by kind and sign.
    if (std::isnan(theirs)) {
      EXPECT_TRUE(std::isnan(mine));
      EXPECT_EQ(std::signbit(mine), std::signbit(theirs));
    } else {
      EXPECT_EQ(mine, theirs);
      // Needed besides the comparison above, as -0 equals 0 there.
      EXPECT_EQ(std::signbit(mine), std::signbit(theirs));
    }
  }
}

TEST(NumberChars, WritesTheShortestDigitsAsToCharsDoes) {
  // The fixed seed makes a failure come back on the next run.
  std::mt19937_64 bits(7);
  std::vector<double> values = {1,         0.1,      1.0 / 3, 100,
                                1e21,      1e-7,     5e-324,  1.7976931348623157e308,
                                123456789, 0.000123, 2.5,     9.999999999999999e22};
  for (int i = 0; i < 20000; ++i) {
    double v = 0;
    const auto word = bits();
    // Random bits reach every range of exponents, which random values would not; infinities and
    // NaNs are dropped and signs removed.
    std::memcpy(&v, &word, sizeof v);
    if (std::isfinite(v)) values.push_back(std::fabs(v));
  }
  std::uniform_real_distribution<double> plain(0, 1000);
  for (int i = 0; i < 5000; ++i) values.push_back(plain(bits));
  for (double v : values) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    ASSERT_EQ(shortestScientific(v), std::string(buf, r.ptr)) << v;
  }
}

}  // namespace
}  // namespace zz
