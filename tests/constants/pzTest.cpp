// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "constants/pz.hpp"
#include "platform/display/Shape.hpp"

namespace zz {
namespace {

TEST(pzDist2, IsTheSquaredDistanceAtItsEdges) {
  struct Case {
    double x1, y1, x2, y2, expected;
  };
  // DRAG_MIN_DIST is itself a squared distance, as the 40 px row needs 40 * 40 = 1600. In the last
  // row the difference of 2e200 squares to 4e400, beyond a double's range, so the result is
  // infinity.
  const Case cases[] = {
      {0, 0, 3, 4, 25},
      {3, 4, 0, 0, 25},  // symmetric
      {-3, -4, 0, 0, 25},
      {5, 5, 5, 5, 0},
      {0, 0, 40, 0, pz::DRAG_MIN_DIST},  // a 40 px move is exactly on the limit
      {0.5, 0, 0, 0, 0.25},
      {1e200, 0, -1e200, 0, INFINITY},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pz::dist2(c.x1, c.y1, c.x2, c.y2), c.expected)
        << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
  // NaN equals nothing, not even itself, so this case can't be a row in the table: EXPECT_EQ would
  // fail on the right result.
  EXPECT_TRUE(std::isnan(pz::dist2(std::nan(""), 0, 0, 0))) << "NaN must not pass a limit";
}

TEST(pzLayout, DerivedSizesAreTruncated) {
  EXPECT_EQ(pz::FOOD_DRIFT_MIN_X, 174);
  EXPECT_EQ(pz::FOOD_DRIFT_MIN_Y, 71) << "143 / 2 = 71.5 truncates";
  EXPECT_EQ(pz::FOOD_DRIFT_MAX_X, 945);
  // The cut comes after the subtraction: 600 minus the already truncated 71 would give 529.
  EXPECT_EQ(pz::FOOD_DRIFT_MAX_Y, 528) << "600 - 71.5 = 528.5 truncates";
  EXPECT_EQ(pz::SPIT_DEST_X, 559);
  EXPECT_EQ(pz::SPIT_DEST_Y, 743);
  EXPECT_EQ(pz::BG_WIDTH, 512);
  EXPECT_EQ(pz::BG_HEIGHT, 300);
}

TEST(pzFoodTables, EveryTileBelongsToOneKindAndTheObjectListsNameTheirPictures) {
  // Colour, dummy and bonus ranges tile the sheet 1..104 without gap or overlap.
  int owners[105] = {};
  for (const pz::FoodFrames& kind : pz::FOOD_FRAMES) {
    // The lists and "allfood" name tiles that a range kind also holds, so counting them would
    // break the tally: tile 46, in both red and juice, would reach 2.
    if (kind.isList() || kind.name == "allfood") continue;
    for (int tile = kind.from; tile <= kind.to; ++tile) ++owners[tile];
  }
  // A count of 0 is a gap and 2 an overlap. The array has 105 entries so that a tile number is its
  // own index; entry 0 stays unused.
  for (int tile = 1; tile <= 104; ++tile) EXPECT_EQ(owners[tile], 1) << "tile " << tile;

  for (std::string_view object : pz::BUBBLE_OBJECTS) {
    const pz::FoodFrames* kind = pz::lookup(pz::FOOD_FRAMES, object);
    // This and the next check stop the test, because the loop below dereferences the pointer and
    // walks its list.
    ASSERT_NE(kind, nullptr) << object;
    ASSERT_TRUE(kind->isList()) << object;
    for (int tile : kind->list) {
      // This checks the table backwards, from tile to name. A tile put in two object lists would
      // fail for one of them, since foodName gives a single answer.
      EXPECT_EQ(pz::foodName(tile), object)
          << "tile " << tile << " is in the " << object << " list";
      EXPECT_TRUE(pz::lookup(pz::FOOD_FRAMES, "allfood")->contains(tile)) << tile;
    }
  }
  for (std::string_view color : pz::BUBBLE_COLORS)
    EXPECT_NE(pz::lookup(pz::FOOD_FRAMES, color), nullptr) << color;
  for (int bonus = 1; bonus <= 9; ++bonus)
    EXPECT_NE(pz::lookup(pz::FOOD_FRAMES, "bonus" + std::to_string(bonus)), nullptr) << bonus;
}

TEST(pzFoodTables, SharedTilesAndNames) {
  EXPECT_TRUE(pz::lookup(pz::FOOD_FRAMES, "red")->contains(46));
  EXPECT_TRUE(pz::lookup(pz::FOOD_FRAMES, "juice")->contains(46));
  EXPECT_FALSE(pz::lookup(pz::FOOD_FRAMES, "juice")->contains(47));
  EXPECT_EQ(pz::foodName(30), "chips");
  EXPECT_EQ(pz::foodName(34), "chips");
  EXPECT_EQ(pz::foodName(1), "ball");
  EXPECT_EQ(pz::foodName(53), "candy");
  // 54 and 104 are on the sheet but past the last named tile, 53; the others lie off the sheet.
  // All must give an empty name.
  for (int tile : {0, -1, 54, 104, std::numeric_limits<int>::max()})
    EXPECT_EQ(pz::foodName(tile), "") << "tile " << tile << " has no name";
}

TEST(pzAnimationTables, RangesFollowEachOtherOnTheirSheets) {
  // A creature's sheet holds idle .. spit in order, 105 frames; the fall sheet 13 per colour.
  int next = 1;
  // The running value is the first frame not yet claimed, so a gap or overlap shows at the label
  // where it starts. After the last label it is one past the end, hence 106 for 105 frames.
  for (std::string_view label : {"idle", "jump", "no", "eat", "faint", "spit"}) {
    const pz::FrameRange* range = pz::lookup(pz::ZIB_FRAMES, label);
    ASSERT_NE(range, nullptr) << label;
    EXPECT_EQ(range->from, next) << label;
    next = range->to + 1;
  }
  EXPECT_EQ(next, 106);
  // The fall animations have a sheet of their own, so numbering restarts at 1 and the ranges must
  // be 1-13, 14-26 and 27-39.
  next = 1;
  for (std::string_view label : {"fall_blue", "fall_pink", "fall_yellow"}) {
    const pz::FrameRange* range = pz::lookup(pz::ZIB_FRAMES, label);
    ASSERT_NE(range, nullptr) << label;
    EXPECT_EQ(range->from, next) << label;
    EXPECT_EQ(range->to - range->from + 1, 13) << label;
    next = range->to + 1;
  }
  // The left half of the bubble sheet mirrors the right half, 13 tiles on.
  for (const pz::BubbleFrames& frames : pz::BUBBLE_FRAMES)
    EXPECT_EQ(frames.left, frames.right + 13) << frames.name;
  // The spans give both arrays one type, which the braced list needs, whatever their lengths.
  for (auto names : {std::span<const std::string_view>(pz::BUBBLE_COLORS),
                     std::span<const std::string_view>(pz::BUBBLE_OBJECTS)})
    for (std::string_view name : names) EXPECT_NE(pz::lookup(pz::BUBBLE_FRAMES, name), nullptr);
}

TEST(pzLookup, FindsByNameAndGivesNullOtherwise) {
  EXPECT_EQ(pz::lookup(pz::BUBBLE_FRAMES, "rainbow")->right, 11);
  EXPECT_EQ(pz::lookup(pz::BUBBLE_FRAMES, "purple"), nullptr);

  const pz::TipFrame* combo = pz::lookup(pz::TIP_FRAMES, "combo");
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->frame, 4);
  // A copied entry would pass the checks on its values; only the address shows that the pointer
  // leads into the table.
  EXPECT_EQ(combo, &pz::TIP_FRAMES[3]) << "the lookup must reach the table itself";
  EXPECT_EQ(pz::TIP_FRAMES[0].name, "eat") << "tips are offered in table order";
  EXPECT_EQ(pz::TIP_FRAMES[4].name, "double");
}

TEST(pzModes, NamesGoBothWaysAndTheMeterTablesFollowTheModes) {
  // The round trip also fails if two modes share a name, as the lookup can return just one of
  // them.
  for (const pzMode mode : pz::all<pzMode>())
    EXPECT_EQ(pz::named<pzMode>(pz::nameOf(mode)), mode) << pz::nameOf(mode);
  EXPECT_EQ(pz::nameOf(pzMode::Classic), "classic") << "the name the store's keys and reports use";
  // Names must match exactly: an empty name, a capital, an unknown word and a trailing space each
  // give nullopt, not a default mode.
  for (std::string_view other : {"", "Classic", "turbo", "classic "})
    EXPECT_EQ(pz::named<pzMode>(other), std::nullopt) << "'" << other << "'";
  // Two modes with different values show that the entry picked depends on the mode.
  EXPECT_EQ(pz::byMode(pz::METER_START_VALUE, pzMode::Classic), 30);
  EXPECT_EQ(pz::byMode(pz::METER_START_VALUE, pzMode::Baby), 0);
  EXPECT_TRUE(pz::byMode(pz::METER_POINTS_MODE, pzMode::Classic));
  EXPECT_FALSE(pz::byMode(pz::METER_POINTS_MODE, pzMode::Time));
}

TEST(pzTints, TheSwapFlushTurnsAnyPixelRedAndTheNeutralTintChangesNothing) {
  std::uint8_t white[4] = {255, 255, 255, 255};
  // White tests the scaling, 255 * 0.4 = 102 and 255 * 0.2 = 51. Black tests what is added, since
  // 0 times any factor stays 0 and its red can only come from the offset.
  pz::TINT_ZIB_RED.apply(white);
  EXPECT_EQ(white[0], 255);
  EXPECT_EQ(white[1], 102) << "green times 0.4";
  EXPECT_EQ(white[2], 51) << "blue times 0.2";
  EXPECT_EQ(white[3], 255);
  std::uint8_t black[4] = {0, 0, 0, 200};
  pz::TINT_ZIB_RED.apply(black);
  EXPECT_EQ(black[0], 255) << "red gains 255";
  EXPECT_EQ(black[1], 0);
  // An alpha of 200 shows that the tint leaves alpha alone; a result of 255, as on the white
  // pixel, could also come from a sum capped at the top.
  EXPECT_EQ(black[3], 200);
  EXPECT_TRUE(pz::TINT_NONE.isIdentity());
}

TEST(pzCacheIt, MarksTheObjectForBitmapCaching) {
  Shape shape;
  // The flag must start false, or the check after the call would prove nothing.
  ASSERT_FALSE(shape.cacheAsBitmap());
  pz::cacheIt(shape);
  EXPECT_TRUE(shape.cacheAsBitmap()) << "the platform is android";
}

TEST(pzLinks, EveryKeyHasAnAddressFromTheBuildSettings) {
  for (std::string_view key : {"_site1", "_site2", "_site3", "_site4", "_site5", "_rate"}) {
    const pz::Link* link = pz::lookup(pz::LINKS, key);
    ASSERT_NE(link, nullptr) << key;
    EXPECT_TRUE(link->url.starts_with("https://")) << key << ": " << link->url;
  }
  const std::string_view rate = pz::lookup(pz::LINKS, "_rate")->url;
  const std::string_view site1 = pz::lookup(pz::LINKS, "_site1")->url;
  EXPECT_TRUE(rate.ends_with("/redirect/zibzib/review/android")) << rate;
  // Both sides drop the last character of the _site1 address, so the two links may differ there
  // but must agree on everything before it.
  EXPECT_EQ(rate.substr(0, site1.size() - 1), site1.substr(0, site1.size() - 1))
      << "the review page is reached through the maker's site";
  // This key stays out of the loop above because its address may be empty, which would fail the
  // https check. The entry itself must still exist, as the lookup's result is dereferenced.
  const std::string_view analytics = pz::lookup(pz::LINKS, "_analytics")->url;
  EXPECT_TRUE(analytics.empty() || analytics.ends_with("/AnalyticsWeb/el"))
      << "no server set, or the reports' path on it";
  EXPECT_EQ(pz::LOG_PASS.size(), 10u);
}

}  // namespace
}  // namespace zz
