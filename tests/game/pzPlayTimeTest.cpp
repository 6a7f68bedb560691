// SPDX-License-Identifier: GPL-3.0-or-later
// The play-time limit: only live frames count, each step falls due once per limit, more time
// moves the limit on from the time played, and a stored value out of range is no limit.

#include <gtest/gtest.h>

#include <vector>

#include "game/pzPlayTime.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "store/pzSO.hpp"
#include "support/ScopedStore.hpp"
#include "support/TempFolder.hpp"

namespace zz::test {
namespace {

using Due = pzPlayTime::Due;

class PlayTimeTest : public ::testing::Test {
 protected:
  // Storing alone is not enough: reload makes the timer take up the new setting. It keeps the time
  // already played, which the tests that set several limits in a row depend on.
  void limit(std::int64_t minutes) {
    pzSO::setNumber(pzPlayTime::MINUTES_KEY, minutes);
    time.reload();
  }
  // `seconds` of 40 ms frames, live or not; what fell due, in order.
  std::vector<Due> play(double seconds, bool live = true) {
    std::vector<Due> due;
    // A second is 25 frames of 40 ms, so play(2) runs 50 frames. The cast drops any part of a
    // frame.
    for (int i = 0; i < static_cast<int>(seconds * 25); ++i) {
      rt.advance(40);
      if (const Due d = time.update(live); d != Due::Nothing) due.push_back(d);
    }
    return due;
  }

  // Members are built from the top down, and the store needs the folder's path, so the folder must
  // stay above it.
  HeadlessRuntime rt;
  TempFolder folder;
  ScopedStoreFolder store{folder.path()};
  pzPlayTime time;
};

TEST_F(PlayTimeTest, OnlyLiveFramesCountAndEachStepFallsDueOnce) {
  limit(2);
  EXPECT_TRUE(play(600, false).empty()) << "menus and pauses do not count";
  EXPECT_EQ(time.playedSeconds(), 0);
  // The steps of a 120 s limit are crossed one at a time: 59 to 61 s passes the warning at 60, 121
  // passes the limit, and 149 to 151 passes the end at 150.
  EXPECT_TRUE(play(59).empty());
  EXPECT_EQ(play(2), std::vector{Due::Warning}) << "a minute before the limit";
  EXPECT_FALSE(time.up());
  EXPECT_EQ(play(60), std::vector{Due::Limit});
  EXPECT_TRUE(time.up());
  EXPECT_TRUE(play(28).empty());
  EXPECT_EQ(play(2), std::vector{Due::EndRound}) << "half a minute past it";
  EXPECT_TRUE(play(60).empty()) << "once";
}

TEST_F(PlayTimeTest, MoreTimeStartsFromTheTimePlayed) {
  for (const auto& [minutes, more] : {std::pair{5, 10}, std::pair{15, 15}}) {
    limit(minutes);
    // Play runs 30 s past the limit, so the extension is measured from 330 s in the first pair.
    // The next limit is then 930 s: nothing at 869, the warning by 871, the limit by 931.
    play(minutes * 60.0 + 30);
    ASSERT_TRUE(time.up());
    time.giveMore();
    EXPECT_FALSE(time.up());
    EXPECT_EQ(play(more * 60.0 - 61), std::vector<Due>{}) << minutes;
    EXPECT_EQ(play(2), std::vector{Due::Warning}) << minutes;
    EXPECT_EQ(play(60), std::vector{Due::Limit}) << "the next limit, " << more << " min on";
  }
}

TEST_F(PlayTimeTest, NoLimitStoredOrOutOfRangeNeverStopsPlay) {
  for (std::int64_t stored : {std::int64_t{0}, std::int64_t{-5}, std::int64_t{100000}}) {
    limit(stored);
    EXPECT_EQ(pzPlayTime::minutes(), 0) << stored;
    EXPECT_TRUE(play(120).empty()) << stored;
    EXPECT_FALSE(time.up()) << stored;
  }
  // The three loops above have left 360 s on the clock, well over this one minute.
  limit(1);
  EXPECT_TRUE(time.up()) << "a limit set below the time already played is up at once";
}

TEST(PlayTimeChoices, TheNextChoiceIsTheFirstAboveAndGoesRound) {
  // A value between two choices, such as 12, moves up to 15. From 45 or anything larger tried here
  // it wraps to 0, which means no limit.
  for (const auto& [from, next] :
       {std::pair{0, 10}, std::pair{10, 15}, std::pair{12, 15}, std::pair{45, 0}, std::pair{90, 0}})
    EXPECT_EQ(pzPlayTime::nextChoice(from), next) << from;
}

}  // namespace
}  // namespace zz::test
