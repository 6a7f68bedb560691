// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/tween/Ease.hpp"
#include "platform/tween/TweenPath.hpp"

namespace zz {
namespace {

// Checks the easing curves against tabulated values and the value paths against sums worked out by
// hand. Ease::byName turns a name into a function of progress from 0 to 1. TweenPath::at takes a
// start, an end and such a progress and gives a value, so no clock or engine is needed here.
TEST(Ease, CurvesAtSamplePoints) {
  struct Row {
    const char* name;
    double at25, at50, at75;
  } rows[] = {
      {"linear", 0.25, 0.5, 0.75},
      {"quadOut", 0.4375, 0.75, 0.9375},
      {"sineInOut", 0.1464466, 0.5, 0.8535534},
      {"sineOut", 0.3826834, 0.7071068, 0.9238795},
      {"elasticOut", 0.9116117, 1.0156250, 1.0055243},  // 1 + 2^(−10t)·sin((t − 0.075)·2π / 0.3)
  };
  for (const auto& r : rows) {
    Ease::Fn f = Ease::byName(r.name);
    ASSERT_TRUE(f) << r.name;
    EXPECT_NEAR(f(0), 0, 1e-12) << r.name << " starts at 0";
    // The elastic formula alone gives about 1.00049 at t = 1, so this tolerance needs the end to
    // be exact.
    EXPECT_NEAR(f(1), 1, 1e-12) << r.name << " ends at 1";
    EXPECT_NEAR(f(0.25), r.at25, 1e-6) << r.name;
    EXPECT_NEAR(f(0.5), r.at50, 1e-6) << r.name;
    EXPECT_NEAR(f(0.75), r.at75, 1e-6) << r.name;
  }
  EXPECT_EQ(Ease::byName("bounce"), nullptr);
}

TEST(TweenPath, QuadraticBezierThroughOneControlValue) {
  TweenPath arc = TweenPath::bezier({0});
  EXPECT_DOUBLE_EQ(arc.at(255, 400, 0), 255);
  EXPECT_DOUBLE_EQ(arc.at(255, 400, 0.5), 0.25 * 255 + 0.25 * 400) << "pulled up towards 0";
  EXPECT_DOUBLE_EQ(arc.at(255, 400, 1), 400);
}

TEST(TweenPath, SeveralControlValuesJoinAtTheirMidpoints) {
  TweenPath p = TweenPath::bezier({10, 30});
  EXPECT_DOUBLE_EQ(p.at(0, 40, 0.5), 20) << "the join lies halfway between the controls";
  // Progress 0.25 is the middle of the first curve, which runs from 0 to the join at 20 with 10 as
  // its control: 0 + 5 + 5 = 10.
  EXPECT_DOUBLE_EQ(p.at(0, 40, 0.25), 0.25 * 0 + 0.5 * 10 + 0.25 * 20);
  EXPECT_DOUBLE_EQ(p.at(0, 40, 1), 40);
}

TEST(TweenPath, ThroughValuesPassesEachAtEqualSteps) {
  TweenPath glow = TweenPath::through({1, 0.2, 1});
  // The start and end passed to at() are the outer two of five points, so the steps are quarters.
  double expected[] = {0, 1, 0.2, 1, 0};
  for (int i = 0; i <= 4; ++i) EXPECT_NEAR(glow.at(0, 0, i / 4.0), expected[i], 1e-12) << i;
  EXPECT_GT(glow.at(0, 0, 0.125), 0) << "a curve, rising between the first two values";
}

}  // namespace
}  // namespace zz
