// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/food/pzFoodRelease.hpp"

namespace zz {
namespace {

using Kind = pzFoodRelease::Kind;

// The creature unmirrored at (628, 215): its mouth is at (798, 488).
constexpr Point MOUTH{798, 488};

// Runs the release rules as a pure function of two points, a time and a few settings, so no item
// or clock is needed. Distance to the mouth is judged at the end point, and aim by comparing the
// direction of the move with the direction from the start to the mouth. A creature that is jumping
// sides switches off feeding by distance, by aim and by rolling, which leaves a slow move to
// return and a fast one to fly out.
TEST(pzFoodRelease, ClassifiesEveryRelease) {
  struct Case {
    const char* what;
    Point start, end;
    double ms;
    bool swapping;
    Kind expected;
    pzFoodReach reach{};
  };
  // The help's reach: a tap picks, the catch area grown to 220 px, a roll margin of 90 px, flicks
  // guided in from 65 degrees.
  const pzFoodReach help{220, 90, 65, true};
  // Rows without a last value get an empty reach, which stands for the plain game. The first row
  // moves 25 and 20 px, about 32 px in all, so it returns although it ends 21 px from the mouth.
  // The limit of 180 px is itself outside: x = 618 is exactly 180 px from 798. With the help, x =
  // 500 is 298 px away, inside 220 + 90 = 310, and rolls on, while x = 480 is 318 px away and
  // returns.
  const Case cases[] = {
      {"a move under 40 px returns, even over the mouth",
       {790, 480},
       {815, 500},
       100,
       false,
       Kind::Return},
      {"exactly 40 px is a move", {600, 488}, {640, 488}, 2000, false, Kind::Feed},
      {"within 180 px of the mouth feeds however slow",
       {300, 300},
       {700, 400},
       5000,
       false,
       Kind::Feed},
      {"180 px from the mouth is outside", {300, 488}, {618, 488}, 5000, false, Kind::Return},
      {"within reach, but the creature jumps sides",
       {300, 300},
       {700, 400},
       5000,
       true,
       Kind::Return},
      {"slow and away from the mouth returns", {300, 300}, {250, 200}, 601, false, Kind::Return},
      {"a flick aimed at the mouth feeds from afar",
       {200, 200},
       {260, 230},
       150,
       false,
       Kind::Feed},
      {"a flick at 600 ms still counts", {200, 200}, {260, 230}, 600, false, Kind::Feed},
      {"a flick off by more than 40 degrees swipes",
       {200, 200},
       {200, 100},
       150,
       false,
       Kind::FlyOut},
      {"a flick at the mouth while it jumps swipes",
       {200, 200},
       {260, 230},
       150,
       true,
       Kind::FlyOut},
      {"with the help a short move picks", {790, 480}, {815, 500}, 100, false, Kind::Pick, help},
      {"with the help the grown catch area feeds",
       {300, 488},
       {588, 488},
       5000,
       false,
       Kind::Feed,
       help},
      {"a slow drop heading to the mouth within the margin rolls on",
       {300, 488},
       {500, 488},
       5000,
       false,
       Kind::RollOn,
       help},
      {"beyond the margin it returns", {300, 488}, {480, 488}, 5000, false, Kind::Return, help},
      {"a slow drop moving away never rolls",
       {600, 488},
       {500, 488},
       5000,
       false,
       Kind::Return,
       help},
      {"nor while the creature jumps", {300, 488}, {500, 488}, 5000, true, Kind::Return, help},
      {"a flick 55 degrees off is guided in",
       {200, 488},
       {200 + 57, 488 - 82},
       150,
       false,
       Kind::Feed,
       help},
      {"but not without the help", {200, 488}, {200 + 57, 488 - 82}, 150, false, Kind::FlyOut},
      {"a flick 75 degrees off swipes even with the help",
       {200, 488},
       {200 + 26, 488 - 97},
       150,
       false,
       Kind::FlyOut,
       help},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pzFoodRelease::classify(c.start, c.end, MOUTH, c.ms, c.swapping, c.reach).kind,
              c.expected)
        << c.what;
}

// The angle is that of the move itself and not of the way to the mouth. Screen y grows downward,
// so a move from y = 300 to 200 has a negative angle. The mouth lies about 32 degrees below the
// horizontal here, over 120 degrees off, so the flick cannot feed.
TEST(pzFoodRelease, AFlickFliesAlongItsOwnDirection) {
  const pzFoodRelease r = pzFoodRelease::classify({500, 300}, {500, 200}, MOUTH, 100, false);
  ASSERT_EQ(r.kind, Kind::FlyOut);
  EXPECT_DOUBLE_EQ(r.angle, -std::numbers::pi / 2) << "straight up";
}

TEST(pzFoodRelease, DirectionsAreComparedWithoutWrapAround) {
  // The mouth at about 179° (left, a little lower) and a flick at about -179° (left, a little
  // higher): 2 degrees apart on the circle, 358 by the plain difference.
  const Point start{900, 300};
  const Point mouth{300, 310};
  const Point end{800, 298};
  // The plain game takes the raw difference of the two angles, about 358 degrees. That is over its
  // limit of 40, so the item flies out although it heads almost straight for the mouth.
  const pzFoodRelease r = pzFoodRelease::classify(start, end, mouth, 100, false);
  EXPECT_EQ(r.kind, Kind::FlyOut);
  // Taken without its sign, because left is the place where angles change from pi to -pi. This
  // flick is at about -3.12.
  EXPECT_GT(std::abs(r.angle), 3.1) << "the flick itself points left";
  // The catch radius stays at 180, and the flick ends about 500 px from the mouth, so the change
  // to Feed can only come from the comparison of angles. The help measures the short way round,
  // about 2 degrees, well within 65.
  const pzFoodReach help{180, 90, 65, true};
  EXPECT_EQ(pzFoodRelease::classify(start, end, mouth, 100, false, help).kind, Kind::Feed)
      << "the help's wider aim goes round the circle";
}

}  // namespace
}  // namespace zz
