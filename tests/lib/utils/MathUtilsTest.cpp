// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "lib/utils/MathUtils.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"

namespace zz {
namespace {

// Checks the number helpers against tables of inputs and expected results. The whole-number draw
// is tested from two sides: randomIntFor takes the random fraction as an argument, so its edges
// can be hit exactly, while randomInt takes none and depends on the runtime alive at the time. NaN
// serves both as bad input and as the expected answer to it.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(Limit, ClampsAndGivesNaNForImpossibleOrNaNInput) {
  struct Case {
    double min, value, max, expected;
  };
  const Case cases[] = {{0, 5, 1, 1},     {0, -5, 1, 0},    {0, 0.5, 1, 0.5},
                        {2, 2, 2, 2},     {1, 5, 0, NaN},   {0, NaN, 1, NaN},
                        {NaN, 5, 1, NaN}, {0, 5, NaN, NaN}, {0, INFINITY, 1, 1}};
  for (const Case& c : cases) {
    double got = MathUtils::limit(c.min, c.value, c.max);
    // NaN equals nothing, itself included, so EXPECT_EQ could not confirm it.
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(got)) << c.min << " " << c.value << " " << c.max;
    } else {
      EXPECT_EQ(got, c.expected) << c.min << " " << c.value << " " << c.max;
    }
  }
}

TEST(InLimits, IncludesBothEndsAndRefusesNaN) {
  struct Case {
    double min, value, max;
    bool expected;
  };
  const Case cases[] = {{0, 0, 1, true},    {0, 1, 1, true},    {0, 1.5, 1, false},
                        {1, 0.5, 0, false}, {0, NaN, 1, false}, {NaN, 0, 1, false},
                        {0, 1, NaN, false}};
  for (const Case& c : cases)
    EXPECT_EQ(MathUtils::inLimits(c.min, c.value, c.max), c.expected)
        << c.min << " " << c.value << " " << c.max;
}

// Each case names the draw it tests.
std::int32_t draw(double r, double a, double b) { return MathUtils::randomIntFor(r, a, b); }

TEST(RandomInt, FollowsTheAlgorithmAtItsEdges) {
  constexpr double almostOne = 1 - 1e-12;
  struct Case {
    double r, a, b;
    std::int32_t expected;
  };
  // Bounds are cut towards zero (-3.7 becomes -3), a NaN bound counts as 0, and the bounds may
  // come in either order. From 2 to 4 there are three values, so 0.5 gives 2 + floor(1.5) = 3. The
  // row expecting 2147483646 is one below floor(almostOne * 2147483648), so plain scaling by the
  // count does not satisfy it.
  const Case cases[] = {
      {0, 2, 4, 2},
      {almostOne, 2, 4, 4},
      {0.5, 2, 4, 3},
      {almostOne, 4, 2, 4},
      {0, 4, 2, 2},
      {almostOne, 3, 3, 3},
      {almostOne, NaN, 5, 5},
      {0, NaN, 5, 0},
      {almostOne, 2.9, 4.9, 4},
      {0, -3.7, -1, -3},
      {almostOne, -3, -1, -1},
      {almostOne, 2147483647, 0, 2147483646},
      {0, -2147483648.0, 2147483647, -2147483647 - 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(draw(c.r, c.a, c.b), c.expected) << "r=" << c.r << " a=" << c.a << " b=" << c.b;
}

TEST(RandomInt, EveryIntegerOfTheRangeIsEquallyLikely) {
  std::map<std::int32_t, int> counts;
  // The 300 even steps over [0, 1) put 100 draws in each third.
  for (int i = 0; i < 300; ++i) ++counts[draw(i / 300.0, 2, 4)];
  EXPECT_EQ(counts, (std::map<std::int32_t, int>{{2, 100}, {3, 100}, {4, 100}}));
}

TEST(RandomInt, DrawsFromTheRuntimesSeededSource) {
  std::vector<std::int32_t> first, second;
  // Each pass has its own runtime, gone before the next starts again from seed 42.
  for (auto* out : {&first, &second}) {
    HeadlessRuntime rt(42);
    for (int i = 0; i < 50; ++i) out->push_back(MathUtils::randomInt(1, 6));
  }
  EXPECT_EQ(first, second) << "the same seed gives the same integers";
  EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](int v) { return v >= 1 && v <= 6; }));
  // A source stuck on one value would pass both checks above.
  EXPECT_GT(std::set<std::int32_t>(first.begin(), first.end()).size(), 3u);
}

}  // namespace
}  // namespace zz
