// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/runtime/HeadlessRuntime.hpp"
#include "platform/runtime/Trace.hpp"
#include "store/StoreFolder.hpp"
#include "store/pzLearning.hpp"
#include "store/pzSO.hpp"

namespace zz {
namespace {

constexpr double DAY_MS = 24.0 * 60 * 60 * 1000;

class pzLearningTest : public ::testing::Test {
 protected:
  // Looks the item up by name and returns a copy of its counts, so it can be called on a temporary
  // report such as recent(). An item that is not listed fails the test and gives zero counts,
  // which alone would look like an item never asked.
  static pzLearning::Counts of(const pzLearning::Report& report, std::string_view item) {
    for (const pzLearning::Item& i : report) {
      if (i.name == item) return i.counts;
    }
    ADD_FAILURE() << item << " is not in the report";
    return {};
  }

  HeadlessRuntime _rt{1};
  test::StoreFolder _folder;
  TraceCapture _trace;
};

TEST_F(pzLearningTest, AnswersAreCountedPerItemAndKeptAcrossRuns) {
  pzLearning::right("red");
  pzLearning::right("red");
  pzLearning::wrong("orange", "yellow");
  pzLearning::wrong("orange", "yellow");
  pzLearning::wrong("orange", "dummy");
  pzLearning::missed("orange");
  pzLearning::wrong("cake", "red");
  EXPECT_EQ(pzSO::getText(pzLearning::KEY), "") << "counted in memory until saved";
  pzSO::close();  // saves them; the next reading opens the file again
  // Reads the file past pzSO, so the text must really have been stored; a missing key and an empty
  // text both fail.
  EXPECT_NE(_folder.openDirect()->getText(pzLearning::KEY).value_or(""), "");

  const pzLearning::Report all = pzLearning::allPlay();
  ASSERT_EQ(all.size(), 10u);
  EXPECT_EQ(all[0].name, "red");
  EXPECT_EQ(all[9].name, "cake");
  const pzLearning::Counts red = of(all, "red");
  EXPECT_EQ((std::array{red.asked, red.right, red.wrong}), (std::array{2, 2, 0}));
  EXPECT_EQ(red.mostInstead(), "");
  const pzLearning::Counts orange = of(all, "orange");
  // Three wrong answers and one miss make four asked: a miss counts as asked but as neither right
  // nor wrong. Yellow was given twice and dummy once, so yellow is named.
  EXPECT_EQ((std::array{orange.asked, orange.right, orange.wrong}), (std::array{4, 0, 3}));
  EXPECT_EQ(orange.mostInstead(), "yellow");
  EXPECT_EQ(of(all, "cake").mostInstead(), "red");

  const auto lines = pzLearning::lines(all);
  // The fields are the name, asked, right, wrong and the answer most often given instead, left
  // empty when there was none.
  EXPECT_EQ(lines[0], "learning,red,2,2,0,");
  EXPECT_EQ(lines[4], "learning,orange,4,0,3,yellow");
  EXPECT_EQ(lines[5], "learning,green,0,0,0,") << "an item never asked is listed too";

  pzLearning::right("purple");
  EXPECT_EQ(_trace.lines().back(), "pzLearning: \"purple\" is not a colour or treat; not counted");
  EXPECT_EQ(pzLearning::lines(pzLearning::allPlay()), lines);
}

TEST_F(pzLearningTest, TheLastSevenDaysFollowTheClockAndAllPlayKeepsEverything) {
  // Each answer saved on its day, as the end of its round saves it.
  pzLearning::right("blue");  // day 0
  pzLearning::save();
  _rt.advance(3 * DAY_MS);
  pzLearning::wrong("blue", "green");  // day 3
  pzLearning::save();
  EXPECT_EQ(of(pzLearning::recent(), "blue").asked, 2);

  // On day 7 the window holds days 1 to 7, so the answer of day 3 still counts and one asked is
  // left.
  _rt.advance(4 * DAY_MS);  // day 7: day 0 left the window
  const pzLearning::Counts week = of(pzLearning::recent(), "blue");
  EXPECT_EQ((std::array{week.asked, week.right, week.wrong}), (std::array{1, 0, 1}));
  EXPECT_EQ(week.mostInstead(), "green");

  _rt.advance(3 * DAY_MS);  // day 10: nothing in the window
  pzLearning::missed("juice");
  pzLearning::wrong("juice", "spaceship");
  EXPECT_EQ(_trace.lines().back(),
            "pzLearning: \"spaceship\" is not a colour, treat or thing; not counted");
  EXPECT_EQ(of(pzLearning::recent(), "blue").asked, 0);
  // The miss alone is counted; the unknown answer after it adds nothing, not even to the times
  // asked.
  EXPECT_EQ(of(pzLearning::recent(), "juice").asked, 1);
  const pzLearning::Counts ever = of(pzLearning::allPlay(), "blue");
  EXPECT_EQ((std::array{ever.asked, ever.right, ever.wrong}), (std::array{2, 1, 1}));
  EXPECT_EQ(pzSO::getText(pzLearning::KEY).find("\n0 "), std::string::npos)
      << "the days that left the window are not kept: " << pzSO::getText(pzLearning::KEY);
}

TEST_F(pzLearningTest, ADamagedLineIsLeftOutAndTheRestStays) {
  // Only the first line is sound. The others have, in order, a count that is no number, an unknown
  // item, an unknown first word, a wrong answer without a name and a negative count, which makes
  // the five trace lines expected below.
  pzSO::setText(pzLearning::KEY,
                "all red 3 2 1 blue=1\n"
                "all red x 1 0\n"
                "all purple 1 1 0\n"
                "soon red 1 1 0\n"
                "all blue 2 1 1 =4\n"
                "all green 2 1 -1\n");
  const pzLearning::Report all = pzLearning::allPlay();
  EXPECT_EQ(of(all, "red").asked, 3);
  EXPECT_EQ(of(all, "red").mostInstead(), "blue");
  // The first three counts of the blue line are readable, yet the line is dropped as a whole.
  EXPECT_EQ(of(all, "blue").asked, 0);
  EXPECT_EQ(of(all, "green").asked, 0);
  EXPECT_EQ(std::count_if(_trace.lines().begin(), _trace.lines().end(),
                          [](const std::string& line) {
                            return line.starts_with("pzLearning: a stored line is not counts");
                          }),
            5);

  pzLearning::right("red");
  // The first stored line gave 2 right, and the new answer makes 3.
  EXPECT_EQ(of(pzLearning::allPlay(), "red").right, 3) << "counting goes on from what was read";
}

TEST_F(pzLearningTest, ForgettingThePlayerClearsWhatWasLearned) {
  // This answer is not saved yet, so forgetting has to clear the counts in memory as well as the
  // stored text.
  pzLearning::wrong("candy", "brown");
  pzSO::forgetPlayer();
  for (const pzLearning::Item& item : pzLearning::allPlay()) EXPECT_EQ(item.counts.asked, 0);
  EXPECT_EQ(pzSO::getText(pzLearning::KEY), "");
}

}  // namespace
}  // namespace zz
