// SPDX-License-Identifier: GPL-3.0-or-later
// Feeding by two taps and the help for small and unsteady fingers, through the simulator: a
// script of plain taps, the tapper and the toddler, each with the help and without it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "e2e/SimRun.hpp"
#include "support/TempFolder.hpp"

namespace zz::test {
namespace {

// The food fed as the learning report counts it: right answers, and wrong ones.
struct Fed {
  int right = 0, wrong = 0;
};
Fed fedIn(const SimRun& run) {
  Fed fed;
  for (const std::string& line : run.lines) {
    if (!line.starts_with("learning,")) continue;
    std::stringstream in(line);
    std::string field;
    std::vector<std::string> fields;
    while (std::getline(in, field, ',')) fields.push_back(field);
    fed.right += std::stoi(fields.at(3));
    fed.wrong += std::stoi(fields.at(4));
  }
  return fed;
}

// The sizes the help traced, in order: "Finger help: grab 96 px, catch 180 px".
struct Areas {
  std::vector<int> grab, catchArea;
};
Areas areasIn(const SimRun& run) {
  Areas areas;
  for (const std::string& line : run.lines) {
    int grab = 0, caught = 0;
    if (std::sscanf(line.c_str(), "Finger help: grab %d px, catch %d px", &grab, &caught) == 2) {
      areas.grab.push_back(grab);
      areas.catchArea.push_back(caught);
    }
  }
  return areas;
}

TEST(SimFingerHelpTest, PlainTapsOnEachFoodThenTheMouthFeedOverAMinute) {
  // Each food's home in turn, then the creature's mouth 0.4 s later, through a minute of the
  // first classic round.
  constexpr int HOMES[][2] = {{230, 140}, {400, 115}, {570, 150}, {270, 300},
                              {450, 285}, {230, 455}, {390, 440}};
  TempFolder folder;
  const std::string script = folder.file("taps.txt");
  {
    std::ofstream out(script);
    int i = 0;
    for (double t = 6; t < 66; t += 0.8, ++i) {
      const auto& home = HOMES[i % 7];
      out << t << " tap " << home[0] << ' ' << home[1] << '\n' << t + 0.4 << " tap 798 488\n";
    }
  }
  for (const char* seed : {"1", "2", "3"}) {
    SCOPED_TRACE(seed);
    const std::vector<std::string> args{"--bot",   "idle", "--seed",        seed, "--seconds", "66",
                                        "--input", script, "--print-report"};
    const SimRun helped = runSim(args);
    ASSERT_EQ(helped.exitCode, 0) << helped.err;
    const Fed fed = fedIn(helped);
    EXPECT_GE(fed.right + fed.wrong, 10);
    std::vector<std::string> plainArgs = args;
    plainArgs.push_back("--no-help");
    const Fed plain = fedIn(runSim(plainArgs));
    EXPECT_EQ(plain.right + plain.wrong, 0) << "without the help a tap puts the food back";
  }
}

TEST(SimFingerHelpTest, TheTapperWinsClassicRoundsByTapsAlone) {
  for (const char* seed : {"1", "2"}) {
    SCOPED_TRACE(seed);
    const SimRun run = runSim({"--bot", "tapper", "--seed", seed, "--seconds", "600"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_GE(run.count("CheckPoint: win"), 3u);
  }
}

TEST(SimFingerHelpTest, TheHelpGrowsForTheToddlerShrinksAgainAndFeedsItMore) {
  const std::vector<std::string> args{"--bot", "toddler",   "--mode", "baby",          "--seed",
                                      "1",     "--seconds", "1200",   "--print-report"};
  const SimRun helped = runSim(args);
  ASSERT_EQ(helped.exitCode, 0) << helped.err;
  const Areas areas = areasIn(helped);
  ASSERT_FALSE(areas.grab.empty());
  for (const auto& [sizes, plain, limit] :
       {std::tuple{&areas.grab, 79, 130}, std::tuple{&areas.catchArea, 180, 270}}) {
    EXPECT_GT(*std::max_element(sizes->begin(), sizes->end()), plain + 20) << "grown";
    EXPECT_LE(*std::max_element(sizes->begin(), sizes->end()), limit) << "within its limit";
    const auto top = std::max_element(sizes->begin(), sizes->end());
    EXPECT_LT(*std::min_element(top, sizes->end()), *top) << "and shrinking again";
  }
  std::vector<std::string> plainArgs = args;
  plainArgs.push_back("--no-help");
  const SimRun plain = runSim(plainArgs);
  EXPECT_FALSE(plain.has("Finger help:"));
  const int withHelp = fedIn(helped).right, without = fedIn(plain).right;
  EXPECT_GE(withHelp * 2, without * 3)
      << withHelp << " right with the help, " << without << " without";
}

}  // namespace
}  // namespace zz::test
