// SPDX-License-Identifier: GPL-3.0-or-later
// The parents' play-time limit through the simulator: the warning a minute before, the last
// round, the sleeping screen that no child's finger gets past (with the child lock on or off),
// and the two ways on from it behind the gate: more time, or the menu.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/ChildsFingers.hpp"
#include "e2e/SimRun.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "support/TempFolder.hpp"

namespace zz::test {
namespace {

// sleepingMC's corner button `_grownUps` (x 948, y 12, 64 x 64) and, after the gate, the ways
// on `_moreTime` (x 262) and `_toMenu` (x 522), at y 260, 240 x 80 (assets/clips/screens.xml).
constexpr const char* SLEEPING_CORNER = "980 44";
constexpr const char* SLEEPING_MORE = "382 300";
constexpr const char* SLEEPING_MENU = "642 300";

double secondsOf(const std::string& line) { return std::stod(line.substr(1)); }

// A run of the good player in classic under a five-minute limit, `script` as its input, on a
// store whose child lock is `locked`.
SimRun runLimited(const std::string& script, bool locked, std::vector<std::string> more) {
  TempFolder folder;
  KeyValueStore::open("plumpZibZibSharedObject", folder.path())->set("childLock", locked);
  const std::string input = folder.file("input.txt");
  std::ofstream(input) << script;
  std::vector<std::string> args{
      "--mode",       "classic", "--play-minutes",      "5", "--input", input,
      "--timestamps", "--store", folder.path().string()};
  args.insert(args.end(), more.begin(), more.end());
  return runSim(args);
}

class SleepingFingersTest : public ::testing::TestWithParam<std::tuple<bool, int>> {};

// Once the time is up, ten minutes of a child's fingers: no round starts, no gate passes, and
// with the lock on the game is not left either.
TEST_P(SleepingFingersTest, NoRoundStartsAfterTheLimitWhateverIsTapped) {
  const auto [locked, seed] = GetParam();
  const SimRun run = runLimited(childsFingers(static_cast<unsigned>(seed), 385, 985), locked,
                                {"--seed", std::to_string(seed), "--seconds", "985", "--reports"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::size_t warning = run.find("Play time: one minute left.");
  const std::size_t up = run.find("] Play time is up.");
  ASSERT_LT(up, run.lines.size()) << "the limit came";
  EXPECT_LT(warning, up) << "the warning comes first";
  EXPECT_GE(secondsOf(run.lines[up]), 300);
  EXPECT_LE(secondsOf(run.lines[up]), 380);
  EXPECT_GE(secondsOf(run.lines[up]) - secondsOf(run.lines[warning]), 60) << "a minute's play";
  EXPECT_EQ(run.lines[up + 1].substr(11), "Sleeping Screen.");
  for (std::size_t i = up; i < run.lines.size(); ++i)
    EXPECT_EQ(run.lines[i].find("Selected Color"), std::string::npos) << run.lines[i];
  EXPECT_FALSE(run.has(": passed")) << "no gate ever passed";
  EXPECT_FALSE(run.has("more time given"));
  // The reports are on, so a pause would show as its report: nothing under the night pauses.
  EXPECT_EQ(run.find("sentWhen=pause", up), run.lines.size()) << "no pause under the night";
  if (!locked) return;
  EXPECT_GT(run.count("Quit requested."), 5u) << "the fingers did try to leave";
  EXPECT_FALSE(run.has("] Quit."));
}

INSTANTIATE_TEST_SUITE_P(FourRunsEach, SleepingFingersTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Range(1, 5)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "locked" : "unlocked") +
                                  "_seed" + std::to_string(std::get<1>(info.param));
                         });

// A grown-up taps the corner, answers the gate (the pilot with --parent) and chooses: more time
// starts the held round; the menu ends the game, and the next game sleeps again at once.
TEST(SimPlayTimeTest, AGrownUpGivesMoreTimeOrGoesToTheMenu) {
  struct Case {
    const char* way;
    const char* expected;
  };
  for (const Case& c : {Case{SLEEPING_MORE, "Play time: more time given."},
                        Case{SLEEPING_MENU, "Play time: to the menu."}}) {
    const std::string script =
        std::string("335 tap ") + SLEEPING_CORNER + "\n345 tap " + c.way + "\n";
    const SimRun run = runLimited(script, true, {"--seed", "1", "--seconds", "420", "--parent"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::size_t up = run.find("] Play time is up.");
    ASSERT_LT(secondsOf(run.lines[up]), 335) << "asleep before the corner is tapped";
    EXPECT_TRUE(run.has("Parents' gate for more play time: passed"));
    const std::size_t chosen = run.find(c.expected);
    ASSERT_LT(chosen, run.lines.size()) << c.expected;
    const std::size_t round = run.find("Selected Color", chosen);
    if (c.way == SLEEPING_MORE) {
      EXPECT_LT(round, run.lines.size()) << "play goes on";
      EXPECT_EQ(run.count("] Play time is up."), 1u);
    } else {
      EXPECT_LT(run.find("Intro Screen.", chosen), run.lines.size());
      EXPECT_EQ(round, run.lines.size()) << "no round: the limit still holds";
      EXPECT_EQ(run.count("] Play time is up."), 2u) << "the next game sleeps at its first round";
    }
  }
}

// A round that never ends by itself (the baby way with nobody playing) ends half a minute past
// the limit, and the game winds down.
TEST(SimPlayTimeTest, ARoundPastTheLimitEndsHalfAMinuteLater) {
  const SimRun run = runSim({"--mode", "baby", "--bot", "idle", "--play-minutes", "1", "--seconds",
                             "200", "--timestamps"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::size_t last = run.find("Play time: this round is the last.");
  const std::size_t ends = run.find("Play time: the last round ends now.");
  const std::size_t up = run.find("] Play time is up.");
  ASSERT_LT(up, run.lines.size());
  EXPECT_LT(last, ends);
  EXPECT_LT(ends, up);
  EXPECT_NEAR(secondsOf(run.lines[ends]) - secondsOf(run.lines[last]), 30, 0.1);
  EXPECT_EQ(run.find("Selected Color", up), run.lines.size());
}

}  // namespace
}  // namespace zz::test
