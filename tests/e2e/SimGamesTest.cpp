// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games through the simulator with the round bots: won classic rounds and the level-up
// dialog between them, lost games with the game-over dialog and the rate request, retries,
// a quit from the pause screen during the level-up dialog, the endless baby mode, and the
// tips that stop after three completed sessions. Each reads the run's debug log; with
// --timestamps each line begins with the virtual time, "[   11.480] ".

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "e2e/SimRun.hpp"
#include "support/TempFolder.hpp"

namespace zz::test {
namespace {

// The virtual seconds of a line written with --timestamps.
double secondsOf(const std::string& line) { return std::stod(line.substr(1)); }

// The indices of the lines containing `text`, in order.
std::vector<std::size_t> linesWith(const SimRun& run, std::string_view text) {
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < run.lines.size(); ++i)
    if (run.lines[i].find(text) != std::string::npos) found.push_back(i);
  return found;
}

// Seconds from line `from` to the next line after it containing `text`; -1 when none follows.
double secondsUntil(const SimRun& run, std::size_t from, std::string_view text) {
  for (std::size_t i = from + 1; i < run.lines.size(); ++i)
    if (run.lines[i].find(text) != std::string::npos)
      return secondsOf(run.lines[i]) - secondsOf(run.lines[from]);
  return -1;
}

TEST(SimGamesTest, TheGoodBotWinsThreeClassicRoundsWithALevelUpDialogBetween) {
  const SimRun run = runSim(
      {"--bot", "good", "--mode", "classic", "--seed", "3", "--seconds", "120", "--timestamps"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto wins = linesWith(run, "CheckPoint: win");
  ASSERT_GE(wins.size(), 3u) << "three rounds won in two minutes";
  EXPECT_FALSE(run.has("CheckPoint: lose"));
  EXPECT_FALSE(run.has("Game Over Screen."));
  for (std::size_t round = 0; round < 3; ++round) {
    const std::size_t next = wins[round] + 1;
    ASSERT_LT(next, run.lines.size());
    EXPECT_TRUE(run.lines[next].ends_with("Level Up Screen.")) << "right after round " << round + 1;
    EXPECT_EQ(linesWith(run, "Level Up Screen.")[round], next) << "once per won round";
    EXPECT_GT(secondsUntil(run, next, "Selected Color: "), 0) << "and the next round follows it";
  }
}

// Six lost games in a row, each retried: the idle bot lets the meter drain.
class LostGamesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    run = new SimRun(runSim({"--bot", "idle", "--after-game", "retry", "--seed", "1", "--seconds",
                             "320", "--timestamps"}));
  }
  static void TearDownTestSuite() {
    delete run;
    run = nullptr;
  }
  static SimRun* run;
};
SimRun* LostGamesTest::run = nullptr;

TEST_F(LostGamesTest, EachLostGameShowsTheGameOverDialog) {
  ASSERT_EQ(run->exitCode, 0) << run->err;
  const auto losses = linesWith(*run, "CheckPoint: lose");
  ASSERT_GE(losses.size(), 6u);
  for (std::size_t at : losses)
    EXPECT_TRUE(run->lines[at + 1].ends_with("Game Over Screen.")) << "right after the loss";
}

TEST_F(LostGamesTest, TheRateRequestComesOnTheFifthGameOverOnly) {
  const auto requests = linesWith(*run, "Rate Screen.");
  ASSERT_EQ(requests.size(), 1u) << "one request in six games";
  EXPECT_TRUE(run->lines[requests[0] - 1].ends_with("sessionCount: 5")) << "on the 5th game over";
  EXPECT_EQ(run->count("sessionCount: 6"), 1u) << "and the 6th game over came after it";
}

TEST_F(LostGamesTest, AgreeingToRateLeadsToTheIntroDespiteRetryWhateverTheGateSays) {
  const std::size_t request = run->find("Rate Screen.");
  ASSERT_LT(request, run->lines.size());
  // The same run, and "sure" (rateMC's `_sure`, centred on the screen) before the pilot's "no";
  // the pilot then answers the grown-ups' gate, rightly only as the parent.
  const double shown = secondsOf(run->lines[request]);
  TempFolder folder;
  const std::string script = folder.file("sure.txt");
  std::ofstream(script) << shown + 0.7 << " tap 642 403\n";
  for (bool parent : {true, false}) {
    SCOPED_TRACE(parent ? "the parent answers" : "a child answers");
    std::vector<std::string> args{
        "--bot",        "idle",    "--after-game", "retry",
        "--seed",       "1",       "--seconds",    std::to_string(shown + 8),
        "--timestamps", "--input", script};
    if (parent) args.push_back("--parent");
    const SimRun agreed = runSim(args);
    ASSERT_EQ(agreed.exitCode, 0) << agreed.err;
    EXPECT_EQ(agreed.has("Browser: open https://"), parent)
        << "the rating page opens only for the parent";
    EXPECT_TRUE(agreed.has(parent ? "Parents' gate for _rate: passed"
                                  : "Parents' gate for _rate: wrong answer"));
    const auto intros = linesWith(agreed, "Intro Screen.");
    ASSERT_EQ(intros.size(), 2u) << "the next game begins from the intro";
    EXPECT_GT(intros[1], agreed.find("Parents' gate for _rate")) << "once the gate has closed";
  }
}

TEST_F(LostGamesTest, RetrySkipsTheIntroTheModesAndTheCreatures) {
  EXPECT_EQ(run->count("Intro Screen."), 1u);
  EXPECT_EQ(run->count("Choose Mode Screen."), 1u);
  EXPECT_EQ(run->count("Choose Zibzib Screen."), 1u);
  EXPECT_GE(run->count("Selected Color: "), 6u) << "yet every game was played";
}

TEST(SimGamesTest, MenuFromThePauseScreenDuringTheLevelUpDialogEndsTheGameWithoutGameOver) {
  const std::vector<std::string> args{"--bot",     "good", "--seed",      "3",
                                      "--seconds", "40",   "--timestamps"};
  const SimRun plain = runSim(args);
  const std::size_t win = plain.find("CheckPoint: win");
  ASSERT_LT(win, plain.lines.size()) << "round 1 is won";
  // The same run up to the win; then, while the level-up dialog waits for the pilot (a second),
  // the pause button (centre of sidePanelGameMC's `_pause` on the screen) and the pause
  // screen's menu (pauseMC's `_menu`).
  const double shown = secondsOf(plain.lines[win]);
  TempFolder folder;
  const std::string script = folder.file("pause.txt");
  std::ofstream(script) << shown + 0.3 << " tap 984 564\n" << shown + 0.7 << " tap 636 474\n";
  std::vector<std::string> withInput = args;
  withInput.insert(withInput.end(), {"--input", script});

  const SimRun run = runSim(withInput);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.count("CheckPoint: quit"), 1u) << "menu quits through the meter";
  EXPECT_LT(run.find("CheckPoint: win"), run.find("CheckPoint: quit"));
  EXPECT_FALSE(run.has("Game Over Screen."));
  EXPECT_EQ(run.count("Intro Screen."), 2u) << "the intro comes back";
  EXPECT_EQ(run.count("Choose Mode Screen."), 2u) << "and the pilot plays on from it";
}

TEST(SimGamesTest, LeavingTheGamePausesItAndComingBackDoesNotResume) {
  TempFolder folder;
  const std::string script = folder.file("focus.txt");
  std::ofstream(script) << "8 deactivate\n10 activate\n";
  const SimRun run = runSim({"--bot", "good", "--seed", "3", "--seconds", "40", "--timestamps",
                             "--input", script, "--reports"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::size_t paused = run.find("sentWhen=pause");
  ASSERT_LT(paused, run.lines.size()) << "the game paused, and said so in a report";
  EXPECT_EQ(secondsOf(run.lines[paused]), 8);
  const std::size_t back = run.find("Sending Analytics: view-resume");
  ASSERT_LT(back, run.lines.size()) << "coming back is reported";
  EXPECT_EQ(secondsOf(run.lines[back]), 10);
  EXPECT_FALSE(run.has("CheckPoint: ")) << "the round waits on the pause screen";
}

// The bot that plays the baby mode.
class BabyModeTest : public ::testing::TestWithParam<const char*> {};

TEST_P(BabyModeTest, NeverEndsByTheMeter) {
  const SimRun run =
      runSim({"--bot", GetParam(), "--mode", "baby", "--seed", "2", "--seconds", "400"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.has("Selected Color: ")) << "the game is played";
  EXPECT_FALSE(run.has("CheckPoint: ")) << "no round ends, won or lost";
  EXPECT_FALSE(run.has("Game Over Screen."));
}

INSTANTIATE_TEST_SUITE_P(GoodAndIdle, BabyModeTest, ::testing::Values("good", "idle"),
                         [](const auto& info) { return std::string(info.param); });

TEST(SimGamesTest, TheTipsStopAfterThreeCompletedSessions) {
  // Time-mode games of about two minutes, each through all its tips, and two more after them.
  const SimRun run = runSim({"--bot", "good", "--mode", "time", "--after-game", "retry", "--seed",
                             "1", "--seconds", "650"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_GE(run.count("Game Over Screen."), 4u);
  // The count is traced at each game's start and when a game completes its tips.
  std::vector<std::string> counts;
  for (std::size_t at : linesWith(run, "Tip Sessions: "))
    counts.push_back(run.lines[at].substr(14));
  std::vector<std::string> rising;
  for (const std::string& n : counts)
    if (rising.empty() || rising.back() != n) rising.push_back(n);
  EXPECT_EQ(rising, (std::vector<std::string>{"0", "1", "2", "3"}))
      << "one session per game, up to 3";
  EXPECT_GE(std::count(counts.begin(), counts.end(), "3"), 3)
      << "later games start with 3 and add none";
}

}  // namespace
}  // namespace zz::test
