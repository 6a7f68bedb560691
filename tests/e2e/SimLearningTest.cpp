// SPDX-License-Identifier: GPL-3.0-or-later
// The learning report the simulator prints after the log (--print-report): one line per colour
// and treat, kept in the store from run to run, agreeing with the games' own counts, and gone
// once a parent forgets the player.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "e2e/SimRun.hpp"
#include "support/TempFolder.hpp"

namespace zz::test {
namespace {

struct Line {
  int asked = 0, right = 0, wrong = 0;
  std::string instead;
};

// The report's lines by item, in the order printed.
std::vector<std::pair<std::string, Line>> reportOf(const SimRun& run) {
  std::vector<std::pair<std::string, Line>> out;
  for (const std::string& text : run.lines) {
    if (!text.starts_with("learning,")) continue;
    std::stringstream in(text.substr(9));
    std::string item, asked, right, wrong, instead;
    std::getline(in, item, ',');
    std::getline(in, asked, ',');
    std::getline(in, right, ',');
    std::getline(in, wrong, ',');
    std::getline(in, instead);
    out.push_back({item, {std::stoi(asked), std::stoi(right), std::stoi(wrong), instead}});
  }
  return out;
}

int rightOf(const std::vector<std::pair<std::string, Line>>& report) {
  int sum = 0;
  for (const auto& [item, line] : report) sum += line.right;
  return sum;
}

// The rightCount of every game the run reported.
int reportedRight(const SimRun& run) {
  int sum = 0;
  for (const std::string& line : run.lines) {
    const auto at = line.find(";rightCount=");
    if (line.starts_with("Sending Analytics: game,") && at != std::string::npos)
      sum += std::stoi(line.substr(at + 12));
  }
  return sum;
}

const std::vector<std::string> ITEMS{"red",   "blue",  "brown", "yellow",   "orange",
                                     "green", "juice", "candy", "popsicle", "cake"};

TEST(SimLearningTest, TwoSloppyRunsOnOneStoreAddUpToTheGamesRightAnswers) {
  TempFolder store;
  int before = 0;
  // 97 s: each run ends on the game-over screen of its second game, so every right answer of
  // the run is in a game the run reported (the plain game's play: without the help).
  for (const char* seed : {"1", "2"}) {
    SCOPED_TRACE(seed);
    const SimRun run = runSim({"--bot", "sloppy", "--seed", seed, "--seconds", "97", "--reports",
                               "--print-report", "--no-help", "--store", store.path().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto report = reportOf(run);
    ASSERT_EQ(report.size(), ITEMS.size());
    for (std::size_t i = 0; i < ITEMS.size(); ++i) {
      EXPECT_EQ(report[i].first, ITEMS[i]);
      const Line& l = report[i].second;
      EXPECT_GE(l.asked, l.right + l.wrong) << ITEMS[i];
      EXPECT_EQ(l.wrong == 0, l.instead.empty()) << ITEMS[i];
    }
    EXPECT_EQ(run.find("learning,red,"), run.lines.size() - ITEMS.size()) << "after the log";
    const int reported = reportedRight(run);
    EXPECT_GT(reported, 0);
    EXPECT_EQ(rightOf(report) - before, reported);
    before = rightOf(report);
  }
}

TEST(SimLearningTest, TheGoodBotIsNeverWrongAndAnIdleChildOnlyLetsFoodGo) {
  const SimRun good = runSim({"--bot", "good", "--seconds", "60", "--print-report"});
  ASSERT_EQ(good.exitCode, 0) << good.err;
  for (const auto& [item, l] : reportOf(good)) {
    EXPECT_EQ(l.wrong, 0) << item;
    EXPECT_EQ(l.instead, "") << item;
  }
  EXPECT_GT(rightOf(reportOf(good)), 10);

  const SimRun idle = runSim({"--bot", "idle", "--seconds", "40", "--print-report"});
  ASSERT_EQ(idle.exitCode, 0) << idle.err;
  int missed = 0;
  for (const auto& [item, l] : reportOf(idle)) {
    EXPECT_EQ(l.right + l.wrong, 0) << item;
    missed += l.asked;
  }
  EXPECT_GT(missed, 0) << "each request's food flew away unfed";
  EXPECT_EQ(reportOf(idle).size(), ITEMS.size());
}

TEST(SimLearningTest, TreatsAreCountedAndWhatWasGivenInsteadIsAlwaysNamed) {
  // Time mode asks for treats too, with any coloured food thrown besides.
  const SimRun run =
      runSim({"--bot", "sloppy", "--mode", "time", "--seconds", "600", "--print-report"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(run.has("pzLearning:")) << "every answer counted";
  int treats = 0;
  for (const auto& [item, l] : reportOf(run)) {
    if (item == "juice" || item == "candy" || item == "popsicle" || item == "cake")
      treats += l.asked;
    const bool named = l.instead.empty() || l.instead == "dummy" ||
                       std::find(ITEMS.begin(), ITEMS.end(), l.instead) != ITEMS.end();
    EXPECT_TRUE(named) << item << " given instead: " << l.instead;
  }
  EXPECT_GT(treats, 0);
}

// The intro's options, the options' parents button, the corner's forget and its second
// question (see SimParentsTest).
constexpr const char* FORGET = "1.4 tap 737 390\n2 tap 700 248\n7 tap 665 228\n8 tap 648 366\n";

TEST(SimLearningTest, ForgettingThePlayerClearsTheReport) {
  TempFolder store;
  const SimRun played = runSim(
      {"--bot", "sloppy", "--seconds", "60", "--print-report", "--store", store.path().string()});
  ASSERT_EQ(played.exitCode, 0) << played.err;
  ASSERT_GT(rightOf(reportOf(played)), 0);

  TempFolder input;
  const std::string script = input.file("forget.txt");
  std::ofstream(script) << FORGET;
  const SimRun forgot = runSim({"--bot", "idle", "--parent", "--seconds", "10", "--input", script,
                                "--print-report", "--store", store.path().string()});
  ASSERT_EQ(forgot.exitCode, 0) << forgot.err;
  ASSERT_TRUE(forgot.has("Parents' corner: the player is forgotten; a new one starts."));
  for (const auto& [item, l] : reportOf(forgot)) EXPECT_EQ(l.asked, 0) << item;
}

}  // namespace
}  // namespace zz::test
