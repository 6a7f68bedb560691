// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/runtime/Random.hpp"

namespace zz {
namespace {

// Checks Random, whose seed fixes the whole sequence: nextBits gives 64 raw bits and next turns
// them into a double from 0 up to but not including 1. The expected values are written out, so a
// change to the algorithm or to the conversion shows up here.
TEST(RandomTest, SequenceIsFixedForASeed) {
  // Reference values from an independent implementation of splitmix64 + xoshiro256**.
  struct Case {
    std::uint64_t seed;
    std::uint64_t bits[4];
  };
  const Case cases[] = {
      {0, {0x99ec5f36cb75f2b4, 0xbf6e1f784956452a, 0x1a5f849d4933e6e0, 0x6aa594f1262d2d2c}},
      {42, {0x15780b2e0c2ec716, 0x6104d9866d113a7e, 0xae17533239e499a1, 0xecb8ad4703b360a1}},
  };
  for (const auto& c : cases) {
    Random r(c.seed);
    for (auto expected : c.bits) EXPECT_EQ(r.nextBits(), expected) << "seed " << c.seed;
  }
  Random r(42);
  // The first two words for seed 42 above as fractions of 2^64: 0x15780b2e0c2ec716 gives about
  // 0.0839.
  EXPECT_DOUBLE_EQ(r.next(), 0.08386297105988216);
  EXPECT_DOUBLE_EQ(r.next(), 0.3789802506626686);
}

TEST(RandomTest, ReseedingRestartsTheSequence) {
  Random r(7);
  const double first = r.next();
  r.next();
  r.seed(7);
  EXPECT_EQ(r.next(), first);
}

TEST(RandomTest, NumbersStayInTheHalfOpenUnitInterval) {
  Random r(1);
  // Each starts at the opposite end, so the first draw replaces both.
  double lo = 1, hi = 0;
  for (int i = 0; i < 100000; ++i) {
    const double x = r.next();
    ASSERT_GE(x, 0.0);
    ASSERT_LT(x, 1.0);
    lo = std::min(lo, x);
    hi = std::max(hi, x);
  }
  EXPECT_LT(lo, 0.001) << "the low end is reached";
  EXPECT_GT(hi, 0.999) << "the high end is reached";
}

}  // namespace
}  // namespace zz
