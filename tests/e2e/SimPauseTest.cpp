// SPDX-License-Identifier: GPL-3.0-or-later
// What a player meets around the pause screen and the ends of games, through the simulator:
// the intro keeps its menu art however often the player comes back to it, nothing of a round
// runs while the game is paused (even a pause made before the round became live), a shown
// dialog takes every touch on it, and a finished game is not paused again. The scripted taps
// are screen pixels: the pause button (984, 564), and on the pause screen "Play on"
// (512, 375) and "Again" (388, 474).

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/SimRun.hpp"
#include "platform/sdl/ImageCodec.hpp"
#include "platform/sdl/SdlLibraries.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "support/TempFolder.hpp"

namespace zz::test {
namespace {

constexpr const char* PAUSE = "tap 984 564";
constexpr const char* PLAY_ON = "tap 512 375";

// The virtual seconds of a line written with --timestamps.
double secondsOf(const std::string& line) { return std::stod(line.substr(1)); }

// The lines containing `text`.
std::vector<std::string> linesWith(const SimRun& run, std::string_view text) {
  std::vector<std::string> found;
  for (const std::string& line : run.lines)
    if (line.find(text) != std::string::npos) found.push_back(line);
  return found;
}

// Writes the input script `lines` into `folder` and gives its path.
std::string script(const TempFolder& folder, const std::vector<std::string>& lines) {
  const std::string path = folder.file("input.txt");
  std::ofstream out(path);
  for (const std::string& line : lines) out << line << '\n';
  return path;
}

ImagePtr readPng(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string why;
  ImagePtr image = ImageCodec::decode(bytes, why);
  EXPECT_TRUE(image) << path << ": " << why;
  return image;
}

TEST(SimPauseTest, TheIntroShowsTheMenuArtAgainAfterEveryReturn) {
  SdlLibraries sdl(true);
  TempFolder folder;
  // The idle bot loses a game in about 50 s and goes to the menu; the intro comes back at
  // 54.1 s and 107.7 s, and the bot leaves it 1.5 s later.
  const std::vector<std::string> shots{folder.file("first.png"), folder.file("second.png"),
                                       folder.file("third.png")};
  const SimRun run = runSim({"--bot", "idle", "--after-game", "menu", "--seconds", "110",
                             "--screenshot", "1.5:" + shots[0], "--screenshot", "54.6:" + shots[1],
                             "--screenshot", "108.2:" + shots[2]});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_EQ(run.count("Intro Screen."), 3u) << "the intro came back twice";
  const ImagePtr first = readPng(shots[0]);
  ASSERT_TRUE(first);
  // Points of the menu art that neither the title nor the buttons cover.
  const std::vector<std::pair<int, int>> points{
      {40, 300}, {980, 300}, {512, 300}, {120, 580}, {900, 40}};
  for (const auto& [x, y] : points)
    ASSERT_NE(first->getPixel32(x, y) & 0xFFFFFF, 0u)
        << "the first intro is not black at " << x << "," << y;
  for (std::size_t i = 1; i < shots.size(); ++i) {
    const ImagePtr again = readPng(shots[i]);
    ASSERT_TRUE(again);
    std::string differs;
    for (const auto& [x, y] : points)
      if (again->getPixel32(x, y) != first->getPixel32(x, y))
        differs += " " + std::to_string(x) + "," + std::to_string(y);
    EXPECT_EQ(differs, "") << "return " << i << ": the menu art differs from the first intro's at";
  }
}

// A pause made in the second before a round becomes live: after the round's start (4.24 s)
// or after its request (4.84 s), before play opens (5.24 s).
struct EarlyPause {
  const char* mode;
  double at;
  double roundLength;  // how long the idle bot's round lasts once it runs
};

class SimEarlyPauseTest : public ::testing::TestWithParam<EarlyPause> {};

TEST_P(SimEarlyPauseTest, HoldsTheRoundUntilTheResume) {
  const EarlyPause c = GetParam();
  TempFolder folder;
  constexpr double RESUME = 60;
  const std::string input =
      script(folder, {std::to_string(c.at) + " " + PAUSE, std::to_string(RESUME) + " " + PLAY_ON});
  const SimRun run =
      runSim({"--bot", "idle", "--mode", c.mode, "--input", input, "--seconds",
              std::to_string(RESUME + c.roundLength + 15), "--timestamps", "--reports"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto points = linesWith(run, "CheckPoint: ");
  ASSERT_FALSE(points.empty()) << "the round ends after the resume";
  EXPECT_GT(secondsOf(points.front()), RESUME + c.roundLength - 5)
      << "nothing of the round ran during the pause: " << points.front();
  EXPECT_EQ(run.count("sentWhen=pause"), 1u) << "one pause, one report";
}

INSTANTIATE_TEST_SUITE_P(, SimEarlyPauseTest,
                         ::testing::Values(EarlyPause{"classic", 4.5, 47},
                                           EarlyPause{"classic", 4.9, 47},
                                           EarlyPause{"time", 4.9, 123}),
                         [](const auto& info) {
                           return std::string(info.param.mode) + "_" +
                                  std::to_string(static_cast<int>(info.param.at * 10));
                         });

TEST(SimPauseTest, AReportSentBeforeTheFirstRoundNamesModeCreatureAndGame) {
  TempFolder folder;
  // Just after the creature is chosen (4.04 s), while it is still being brought in.
  const SimRun run = runSim({"--bot", "idle", "--mode", "time", "--creature", "pink", "--input",
                             script(folder, {"4.05 deactivate"}), "--seconds", "6", "--reports"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto reports = linesWith(run, "sentWhen=pause");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("=> mode=time;avatar=pink;gameID=1;"), std::string::npos) << reports[0];
}

// Seed 27: at 8 s a red candy waits on the food home under "Again", and red is asked for.
// Each case tries to feed it while the game is paused, then plays on, pauses again and
// taps "Again" over that food home.
struct PausedFeed {
  const char* name;
  std::vector<std::string> tries;
};

class SimPausedFeedTest : public ::testing::TestWithParam<PausedFeed> {};

TEST_P(SimPausedFeedTest, FeedsNothingAndLeavesTheButtonsTheirTaps) {
  TempFolder folder;
  std::vector<std::string> input = GetParam().tries;
  for (std::string line : {"9.5 " + std::string(PLAY_ON), "10.5 " + std::string(PAUSE),
                           std::string("11.5 tap 388 474")})
    input.push_back(line);
  const SimRun run = runSim({"--seed", "27", "--bot", "idle", "--input", script(folder, input),
                             "--seconds", "16", "--reports"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto reports = linesWith(run, "sentWhen=pause");
  ASSERT_EQ(reports.size(), 2u) << "the resume worked and the second pause was reported";
  for (const std::string& report : reports) {
    EXPECT_NE(report.find("rightCount=0;"), std::string::npos) << report;
    EXPECT_NE(report.find("errorCount=0;"), std::string::npos) << report;
    EXPECT_NE(report.find("score=0;"), std::string::npos) << report;
  }
  EXPECT_EQ(run.count("Selected Color: "), 2u) << "\"Again\" took its tap: a new game began";
}

INSTANTIATE_TEST_SUITE_P(
    , SimPausedFeedTest,
    ::testing::Values(
        // The candy dragged from under the dialog onto the creature's mouth.
        PausedFeed{"FromUnderTheDialog",
                   {"8.0 " + std::string(PAUSE), "8.5 drag 370 450 800 480 0.4"}},
        // The candy held when the player leaves, and let go on the mouth once paused.
        PausedFeed{"HeldAcrossThePause",
                   {"8.0 down 1 370 450", "8.2 move 1 600 460", "8.3 deactivate",
                    "8.5 move 1 800 480", "8.6 up 1 800 480", "9.0 activate"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The idle bot loses at 51.7 s; 0.3 s later, on the game-over dialog of a locked game, the
// player leaves the front, presses Escape or closes the window (the last two ask the gate,
// which nobody answers).
class SimEndedGameTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SimEndedGameTest, NeitherPausesNorReportsAPause) {
  TempFolder folder;
  KeyValueStore::open("plumpZibZibSharedObject", folder.path())->set("childLock", true);
  const SimRun run = runSim({"--bot", "idle", "--after-game", "menu", "--reports", "--input",
                             script(folder, {std::string("52.0 ") + GetParam(), "52.3 activate"}),
                             "--seconds", "80", "--store", folder.path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_TRUE(run.has("CheckPoint: lose"));
  EXPECT_EQ(run.count("sentWhen=end"), 1u);
  EXPECT_EQ(run.count("sentWhen=pause"), 0u) << "no pause report after the end report";
  EXPECT_EQ(run.count("Intro Screen."), 2u) << "no pause screen held the game-over dialog";
}

INSTANTIATE_TEST_SUITE_P(, SimEndedGameTest, ::testing::Values("deactivate", "escape", "close"));

}  // namespace
}  // namespace zz::test
