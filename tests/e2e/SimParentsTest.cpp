// SPDX-License-Identifier: GPL-3.0-or-later
// What grown-ups control, through the simulator: the gate before the parents' corner and before
// every web link (the pilot answers it rightly only with --parent, and nobody answers it with
// --bot none), and the corner's settings as the game then plays, stores and reports them.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "e2e/SimRun.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/TempFolder.hpp"

namespace zz::test {
namespace {

// The intro's options button, once the intro has risen (assets/clips/screens.xml).
constexpr const char* INTRO_OPTIONS = "737 390";
// optionsMC's `_parents` button (x 575, y 210, 250 x 76).
constexpr const char* OPTIONS_PARENTS = "700 248";
// parentsCornerMC's `_site1` (x 152, y 476, 220 x 70).
constexpr const char* CORNER_SITE1 = "262 511";

// parentsCornerMC's `_forget` (x 600, y 296, 250 x 76), the second question's `_forgetYes`
// (x 538, y 326, 220 x 80), the corner's `_back` (x 138, y 26, 90 x 90 at 0.8) and the
// options' `_back` (x 190, y 430, 90 x 90).
constexpr const char* CORNER_FORGET = "725 334";
constexpr const char* CONFIRM_FORGET = "648 366";
constexpr const char* CORNER_BACK = "174 62";
constexpr const char* OPTIONS_BACK = "235 475";

// Runs the simulator with `script` as its input (one event a line) and `args` after it.
SimRun runWith(const std::string& script, std::vector<std::string> args) {
  TempFolder folder;
  const std::string path = folder.file("input.txt");
  std::ofstream(path) << script;
  args.insert(args.end(), {"--input", path});
  return runSim(args);
}

// A store folder whose parents' setting `key` is already `on`, as the corner leaves it.
struct StoreWith {
  StoreWith(const std::string& key, bool on) {
    KeyValueStore::open("plumpZibZibSharedObject", folder.path())->set(key, on);
  }
  std::vector<std::string> args(std::vector<std::string> more) const {
    more.insert(more.end(), {"--store", folder.path().string()});
    return more;
  }
  TempFolder folder;
};

// The virtual seconds of a line written with --timestamps.
double secondsOf(const std::string& line) { return std::stod(line.substr(1)); }

// The options from the intro, then the parents' button: the pilot answers the gate a second
// later, and the corner's first link is tapped once the corner would be open.
const std::string TO_THE_CORNER_AND_ITS_LINK = std::string("1.4 tap ") + INTRO_OPTIONS +
                                               "\n2 tap " + OPTIONS_PARENTS + "\n4 tap " +
                                               CORNER_SITE1 + "\n";

TEST(SimParentsTest, ASiteLinkOpensOnlyAfterTheRightAnswers) {
  const SimRun parent =
      runWith(TO_THE_CORNER_AND_ITS_LINK, {"--bot", "idle", "--seconds", "8", "--parent"});
  ASSERT_EQ(parent.exitCode, 0) << parent.err;
  const std::size_t corner = parent.find("Parents' gate for parents' corner: passed");
  ASSERT_LT(corner, parent.lines.size());
  EXPECT_EQ(parent.lines[corner + 1], "Parents' corner.");
  const std::size_t link = parent.find("Parents' gate for _site1: passed");
  ASSERT_LT(link, parent.lines.size()) << "the link asked the gate again";
  ASSERT_LT(link + 1, parent.lines.size());
  EXPECT_TRUE(parent.lines[link + 1].starts_with("Browser: open https://"))
      << "opened right after the answer";
  EXPECT_EQ(parent.count("Browser: open"), 1u);

  const SimRun child = runWith(TO_THE_CORNER_AND_ITS_LINK, {"--bot", "idle", "--seconds", "8"});
  ASSERT_EQ(child.exitCode, 0) << child.err;
  EXPECT_TRUE(child.has("Parents' gate for parents' corner: wrong answer"));
  EXPECT_FALSE(child.has("Parents' corner."));
  EXPECT_FALSE(child.has("Browser: open"));
}

TEST(SimParentsTest, NoAnswerIn15SecondsOpensNothing) {
  const SimRun run =
      runWith(std::string("1.4 tap ") + INTRO_OPTIONS + "\n2 tap " + OPTIONS_PARENTS + "\n",
              {"--bot", "none", "--seconds", "20", "--timestamps"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::size_t closed = run.find("Parents' gate for parents' corner: no answer");
  ASSERT_LT(closed, run.lines.size());
  EXPECT_EQ(run.lines[closed].substr(0, 10), "[  17.000]") << "15 s after the tap at 2 s";
  EXPECT_FALSE(run.has("Parents' corner."));
  EXPECT_FALSE(run.has("Browser: open"));
}

TEST(SimParentsTest, WithTheChildLockOnlyTheRightAnswerQuits) {
  // Escape during the first round: the game pauses under the gate.
  const StoreWith lock("childLock", true);
  const SimRun parent = runWith(
      "12 escape\n", lock.args({"--bot", "idle", "--parent", "--seconds", "40", "--timestamps"}));
  ASSERT_EQ(parent.exitCode, 0) << parent.err;
  EXPECT_LT(parent.find("Device: full screen."), parent.find("Intro Screen."))
      << "locked, the game runs full screen";
  const std::size_t asked = parent.find("Quit requested.");
  ASSERT_LT(asked, parent.lines.size());
  EXPECT_LT(asked, parent.find("sentWhen=pause"))
      << "the game holds still while a grown-up is asked";
  ASSERT_LT(parent.find("Parents' gate for quit: passed"), parent.lines.size());
  EXPECT_TRUE(parent.lines.back().ends_with("] Quit.")) << "the run ends there";
  EXPECT_LT(secondsOf(parent.lines.back()), 14);

  for (const char* request : {"close", "escape"}) {
    const SimRun child = runWith(std::string("12 ") + request + "\n",
                                 lock.args({"--bot", "idle", "--seconds", "40"}));
    ASSERT_EQ(child.exitCode, 0) << child.err;
    EXPECT_TRUE(child.has("Parents' gate for quit: wrong answer")) << request;
    EXPECT_FALSE(child.has("Quit.")) << request << ": a child's answer keeps the game";
  }
}

TEST(SimParentsTest, WithoutTheChildLockClosingQuitsAtOnceAndEscapeDoesNothing) {
  const SimRun run =
      runWith("3 escape\n4 close\n", {"--bot", "idle", "--seconds", "40", "--timestamps"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.count("Quit requested."), 1u) << "only the close asks";
  EXPECT_FALSE(run.has("Parents' gate")) << "no gate stands before it";
  EXPECT_FALSE(run.has("Device: full screen."));
  EXPECT_TRUE(run.lines.back().ends_with("[   4.000] Quit.")) << run.lines.back();
}

TEST(SimParentsTest, WithReportsTurnedOffNothingReachesTheServer) {
  LoopbackHttpServer server;
  const StoreWith off("reportsOn", false);
  const SimRun run =
      runWith("9 deactivate\n", off.args({"--bot", "idle", "--seconds", "10", "--analytics",
                                          "http://127.0.0.1:" + std::to_string(server.port())}));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(server.targets().empty()) << "not even the start report";
  EXPECT_TRUE(run.has("Analytics not sent (turned off): view-new"));
  EXPECT_TRUE(run.has("Analytics not sent (turned off): game")) << "nor the pause report";
  EXPECT_FALSE(run.has("Sending Analytics"));
}

TEST(SimParentsTest, AForgottenPlayerReportsUnderANewIdentityFromEventOne) {
  LoopbackHttpServer server;
  // The corner, forget and its second question, back to the intro, and a pause in the first
  // round once the pilot has started a game.
  const std::string script = std::string("1.4 tap ") + INTRO_OPTIONS + "\n2 tap " +
                             OPTIONS_PARENTS + "\n4 tap " + CORNER_FORGET + "\n5 tap " +
                             CONFIRM_FORGET + "\n6 tap " + CORNER_BACK + "\n7 tap " + OPTIONS_BACK +
                             "\n20 deactivate\n";
  const SimRun run = runWith(script, {"--bot", "idle", "--parent", "--seconds", "21", "--analytics",
                                      "http://127.0.0.1:" + std::to_string(server.port())});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_TRUE(run.has("Parents' corner: the player is forgotten; a new one starts."));
  const auto targets = server.targets();
  ASSERT_EQ(targets.size(), 2u) << "the start report and the pause report";
  auto var = [](const std::string& target, const std::string& name) {
    const auto at = target.find(name + "=");
    return target.substr(at + name.size() + 1, target.find('&', at) - at - name.size() - 1);
  };
  EXPECT_EQ(var(targets[0], "eventID"), "1");
  EXPECT_NE(var(targets[1], "userID"), var(targets[0], "userID")) << "a new identity";
  EXPECT_EQ(var(targets[1], "eventID"), "1") << "counted afresh";
  EXPECT_NE(targets[1].find("gameID%3D1%3B"), std::string::npos) << "the games too: " << targets[1];
}

// Ten virtual hours of a toddler on a locked game in each mode, as five runs of two hours: it
// pauses, taps about the pause screen, the options and the gates they lead to, and presses
// Escape or closes the window now and then. No link opens, no gate passes, the game never quits.
class LockedMonkeyTest : public ::testing::TestWithParam<std::tuple<const char*, int>> {};

TEST_P(LockedMonkeyTest, OpensNoLinkAndNeverQuits) {
  const auto [mode, seed] = GetParam();
  const StoreWith lock("childLock", true);
  const SimRun run = runSim(lock.args({"--bot", "monkey", "--mode", mode, "--seed",
                                       std::to_string(seed), "--seconds", "7200", "--timestamps"}));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_GT(run.count("Quit requested."), 10u) << "the monkey did try to leave";
  EXPECT_GT(run.count("Parents' gate for "), run.count("Quit requested."))
      << "and met the gate elsewhere too";
  EXPECT_FALSE(run.has(": passed")) << "no gate ever passed";
  EXPECT_FALSE(run.has("Browser: open"));
  EXPECT_FALSE(run.has("Parents' corner."));
  EXPECT_FALSE(run.has("] Quit."));
  ASSERT_FALSE(run.lines.empty());
  EXPECT_GT(secondsOf(run.lines.back()), 7000)
      << "the game went on to the end: " << run.lines.back();
}

INSTANTIATE_TEST_SUITE_P(TenHoursEachMode, LockedMonkeyTest,
                         ::testing::Combine(::testing::Values("classic", "time", "baby"),
                                            ::testing::Range(1, 6)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)) + "_seed" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace zz::test
