// SPDX-License-Identifier: GPL-3.0-or-later
// What grown-ups control, through the simulator: the gate before the parents' corner and before
// every web link (the pilot answers it rightly only with --parent, and nobody answers it with
// --bot none), and the corner's settings as the game then plays, stores and reports them.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/ChildsFingers.hpp"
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

// parentsCornerMC's `_forget` (x 590, y 205, 250 x 76 at 0.6), the second question's `_forgetYes`
// (x 538, y 326, 220 x 80), the corner's `_back` (x 138, y 26, 90 x 90 at 0.8) and the
// options' `_back` (x 190, y 430, 90 x 90).
constexpr const char* CORNER_FORGET = "665 228";
constexpr const char* CONFIRM_FORGET = "648 366";
constexpr const char* CORNER_BACK = "174 62";
constexpr const char* OPTIONS_BACK = "235 475";

// The centre of gateMC's key for `digit` ("x y"): _key1 to _key5 from x 292, then _key6 to
// _key9 and _key0, 91 apart, at y 296 and 368, each 124 x 104 at 0.62.
std::string gateKey(int digit) {
  const int at = (digit + 9) % 10;
  return std::to_string(292 + 91 * (at % 5) + 38) + " " + std::to_string(296 + 72 * (at / 5) + 32);
}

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

// The options from the intro, then the parents' button: the pilot taps the gate's four digits,
// one a second, and the corner's first link is tapped once the corner would be open.
const std::string TO_THE_CORNER_AND_ITS_LINK = std::string("1.4 tap ") + INTRO_OPTIONS +
                                               "\n2 tap " + OPTIONS_PARENTS + "\n7 tap " +
                                               CORNER_SITE1 + "\n";

TEST(SimParentsTest, ASiteLinkOpensOnlyAfterTheRightAnswers) {
  const SimRun parent =
      runWith(TO_THE_CORNER_AND_ITS_LINK, {"--bot", "idle", "--seconds", "12", "--parent"});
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

  const SimRun child = runWith(TO_THE_CORNER_AND_ITS_LINK, {"--bot", "idle", "--seconds", "12"});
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
  EXPECT_LE(secondsOf(parent.lines.back()), 17) << "a grown-up passes in 5 s";

  for (const char* request : {"close", "escape"}) {
    const StoreWith childsLock("childLock", true);
    const SimRun child = runWith(std::string("12 ") + request + "\n",
                                 childsLock.args({"--bot", "idle", "--seconds", "40"}));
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

// parentsCornerMC's `_reports` switch (x 600, y 153, 170 x 80 at 0.58).
constexpr const char* CORNER_REPORTS = "649 176";

TEST(SimParentsTest, NothingIsSentNorAnIdentityMadeUntilAParentTurnsTheReportsOn) {
  LoopbackHttpServer server;
  TempFolder store;
  const std::vector<std::string> args{"--bot",
                                      "idle",
                                      "--timestamps",
                                      "--store",
                                      store.path().string(),
                                      "--analytics",
                                      "http://127.0.0.1:" + std::to_string(server.port())};
  auto more = [&](std::vector<std::string> extra) {
    extra.insert(extra.begin(), args.begin(), args.end());
    return extra;
  };
  const SimRun fresh = runWith("9 deactivate\n", more({"--seconds", "10"}));
  ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
  EXPECT_TRUE(server.targets().empty()) << "not even the start report";
  EXPECT_TRUE(fresh.has("Analytics not sent (turned off): view-new"));
  EXPECT_TRUE(fresh.has("Analytics not sent (turned off): game")) << "nor the pause report";
  EXPECT_FALSE(fresh.has("Sending Analytics"));
  {
    const auto kept = KeyValueStore::open("plumpZibZibSharedObject", store.path());
    for (const char* key : {"userID", "events", "games"}) EXPECT_FALSE(kept->get(key)) << key;
  }

  // A parent turns them on in the corner; the idle bot then loses its first round.
  const std::string turnOn = std::string("1.4 tap ") + INTRO_OPTIONS + "\n2 tap " +
                             OPTIONS_PARENTS + "\n7 tap " + CORNER_REPORTS + "\n8 tap " +
                             CORNER_BACK + "\n9 tap " + OPTIONS_BACK + "\n";
  const SimRun on = runWith(turnOn, more({"--parent", "--seconds", "80"}));
  ASSERT_EQ(on.exitCode, 0) << on.err;
  const auto targets = server.targets();
  ASSERT_EQ(targets.size(), 2u) << "the new identity's start and the lost game's end";
  const std::string userID =
      KeyValueStore::open("plumpZibZibSharedObject", store.path())->getText("userID").value_or("");
  EXPECT_EQ(userID.size(), 10u) << "made as they were turned on";
  EXPECT_NE(targets[0].find("name=view-new"), std::string::npos) << targets[0];
  for (const std::string& target : targets)
    EXPECT_NE(target.find("userID=" + userID), std::string::npos) << target;

  // The round counts in whole seconds from its opening, 0.4 s after its request, to the end.
  const std::size_t asked = on.find("Selected Color: ");
  const std::size_t lost = on.find("CheckPoint: lose");
  ASSERT_LT(lost, on.lines.size());
  const double played = secondsOf(on.lines[lost]) - secondsOf(on.lines[asked]) - 0.4;
  const std::size_t at = targets[1].find("totalTime%3D");
  ASSERT_NE(at, std::string::npos) << targets[1];
  EXPECT_NEAR(std::stod(targets[1].substr(at + 12)), played, 1)
      << "the end report counts the lost round's time";
  EXPECT_NE(targets[1].find("sentWhen%3Dend"), std::string::npos) << targets[1];
}

// The pause screen's options button (x 732, y 82, 110 x 110 at 0.8) and "Play on".
constexpr const char* PAUSE_OPTIONS = "776 126";
constexpr const char* PLAY_ON = "512 375";

TEST(SimParentsTest, ForgettingThePlayerEndsThePausedGameUnreportedAndTheNewIdentityStarts) {
  LoopbackHttpServer server;
  // The game paused by leaving the front at 8 s; from the pause screen the options, the corner,
  // forget and its second question, back twice, and "Play on" for a game that would go on.
  const std::string script = std::string("8 deactivate\n8.5 activate\n9 tap ") + PAUSE_OPTIONS +
                             "\n10 tap " + OPTIONS_PARENTS + "\n15 tap " + CORNER_FORGET +
                             "\n16 tap " + CONFIRM_FORGET + "\n17 tap " + CORNER_BACK +
                             "\n18 tap " + OPTIONS_BACK + "\n19 tap " + PLAY_ON + "\n";
  const SimRun run =
      runWith(script, {"--bot", "idle", "--parent", "--reports", "--seconds", "70", "--analytics",
                       "http://127.0.0.1:" + std::to_string(server.port())});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::size_t forgotten =
      run.find("Parents' corner: the player is forgotten; a new one starts.");
  ASSERT_LT(forgotten, run.lines.size());
  EXPECT_LT(run.find("CheckPoint: quit"), run.find("sentWhen=end"))
      << "the paused game ended there; the end report is a new game's";
  const auto targets = server.targets();
  ASSERT_EQ(targets.size(), 5u) << "start, pause, resume; the new identity's start and its end";
  auto var = [](const std::string& target, const std::string& name) {
    const auto at = target.find(name + "=");
    return target.substr(at + name.size() + 1, target.find('&', at) - at - name.size() - 1);
  };
  const std::string old = var(targets[0], "userID");
  EXPECT_EQ(var(targets[1], "userID"), old);
  EXPECT_EQ(var(targets[3], "name"), "view-new") << "the next report is the new identity's start";
  EXPECT_EQ(var(targets[3], "eventID"), "1") << "counted afresh";
  EXPECT_NE(var(targets[3], "userID"), old) << "a new identity";
  EXPECT_EQ(var(targets[4], "userID"), var(targets[3], "userID"));
  EXPECT_NE(targets[4].find("gameID%3D1%3B"), std::string::npos) << "the games too: " << targets[4];
}

TEST(SimParentsTest, TheGateStaysAboveTheScreensShownAfterItAndAGrownUpPassesIn5Seconds) {
  // Escape while the game loads (the intro comes after the gate) and just after Play (the modes
  // come after it): the parent's taps still reach the gate.
  for (const char* escape : {"0.3", "1.8"}) {
    SCOPED_TRACE(escape);
    const StoreWith lock("childLock", true);
    const SimRun run =
        runWith(std::string(escape) + " escape\n",
                lock.args({"--bot", "idle", "--parent", "--seconds", "25", "--timestamps"}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::size_t passed = run.find("Parents' gate for quit: passed");
    ASSERT_LT(passed + 1, run.lines.size());
    EXPECT_LE(secondsOf(run.lines[passed]) - std::stod(escape), 5) << run.lines[passed];
    EXPECT_TRUE(run.lines[passed + 1].ends_with("] Quit."));
  }
}

TEST(SimParentsTest, AFingerHeldFromTheQuestionBeforeAnswersNothing) {
  // A finger on every key of the first quit gate, held while a second Escape asks again, then
  // all lifted: whichever lifts on a digit would count.
  std::string script = "5 escape\n";
  for (int d = 0; d <= 9; ++d)
    script += "5.8 down " + std::to_string(d + 1) + " " + gateKey(d) + "\n";
  script += "6 escape\n";
  for (int d = 0; d <= 9; ++d)
    script += "6.1 up " + std::to_string(d + 1) + " " + gateKey(d) + "\n";
  const StoreWith lock("childLock", true);
  const SimRun run =
      runWith(script, lock.args({"--bot", "none", "--seconds", "30", "--timestamps"}));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.count("Parents' gate for quit: closed by another question"), 1u);
  EXPECT_FALSE(run.has("wrong answer"));
  EXPECT_FALSE(run.has(": passed"));
  EXPECT_TRUE(run.has("[  21.000] Parents' gate for quit: no answer")) << "15 s after the re-ask";
  EXPECT_FALSE(run.has("] Quit."));
}

class ChildsFingersTest : public ::testing::TestWithParam<std::tuple<bool, int>> {};

TEST_P(ChildsFingersTest, NeverLeaveTheGameOrReachWhatIsForGrownUps) {
  const auto [locked, seed] = GetParam();
  const StoreWith lock("childLock", locked);
  const SimRun run = runWith(childsFingers(static_cast<unsigned>(seed), 0.5, 600),
                             lock.args({"--bot", "none", "--seconds", "600", "--timestamps"}));
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(run.has("Browser: open"));
  EXPECT_FALSE(run.has("Parents' corner."));
  EXPECT_FALSE(run.has(": passed")) << "no gate ever passed";
  if (!locked) return;
  EXPECT_GT(run.count("Quit requested."), 10u) << "the fingers did try to leave";
  EXPECT_FALSE(run.has("] Quit."));
  EXPECT_FALSE(run.has("Child lock off."));
}

INSTANTIATE_TEST_SUITE_P(TwentyFourRunsEach, ChildsFingersTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Range(1, 25)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param) ? "locked" : "unlocked") +
                                  "_seed" + std::to_string(std::get<1>(info.param));
                         });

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
