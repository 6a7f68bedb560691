// What a player meets around the pause screen, through the simulator: a shown dialog takes
// every touch on it, and nothing is fed while the game is paused. The scripted taps are
// screen pixels: the pause button (984, 564), and on the pause screen "Play on" (512, 375)
// and "Again" (388, 474).

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/SimRun.hpp"
#include "support/TempFolder.hpp"

namespace zz::test {
namespace {

constexpr const char* PAUSE = "tap 984 564";
constexpr const char* PLAY_ON = "tap 512 375";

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
  for (std::string line : {"9.5 " + std::string(PLAY_ON), "10.5 " + std::string(PAUSE), std::string("11.5 tap 388 474")})
    input.push_back(line);
  const SimRun run = runSim({"--seed", "27", "--bot", "idle", "--input", script(folder, input), "--seconds", "16"});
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
        PausedFeed{"FromUnderTheDialog", {"8.0 " + std::string(PAUSE), "8.5 drag 370 450 800 480 0.4"}},
        // The candy held when the player leaves, and let go on the mouth once paused.
        PausedFeed{"HeldAcrossThePause",
                   {"8.0 down 1 370 450", "8.2 move 1 600 460", "8.3 deactivate", "8.5 move 1 800 480",
                    "8.6 up 1 800 480", "9.0 activate"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zz::test
