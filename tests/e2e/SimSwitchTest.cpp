// SPDX-License-Identifier: GPL-3.0-or-later
// Switch access through the simulator: the switch bot plays from the intro through the rounds
// by the scanning highlight alone, the input script's keys and clicks reach the game as a
// keyboard and a mouse would, and a child's random switch presses never get past the gate.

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

// A store with switch access on, as the parents' corner leaves it, and the run's input script.
struct SwitchRun {
  SwitchRun() {
    KeyValueStore::open("plumpZibZibSharedObject", folder.path())->set("switchAccess", true);
  }
  SimRun run(const std::string& script, std::vector<std::string> args) const {
    const std::string path = folder.file("input.txt");
    std::ofstream(path) << script;
    args.insert(args.end(), {"--input", path, "--store", folder.path().string(), "--timestamps"});
    return runSim(args);
  }
  TempFolder folder;
};

TEST(SimSwitchTest, TheSwitchBotWinsClassicRoundsFromTheIntro) {
  const SimRun run = runSim({"--bot", "switch", "--seconds", "1200"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_GE(run.count("CheckPoint: win"), 2u);
  EXPECT_TRUE(run.has("Mode is: classic")) << "chosen by the switch, not set";
}

TEST(SimSwitchTest, ScriptedKeysAndClicksStepAndChoose) {
  // Pace 2 s: on the intro Tab twice (to options: the highlight no longer moves by itself),
  // Enter opens the options, Tab-less Enter on their first choice (back) closes them; Space
  // chooses play, a click anywhere the first mode, and the first creature that has landed.
  const SwitchRun store;
  const SimRun run = store.run(
      "1.0 key tab\n1.2 key tab\n1.4 key enter\n2.0 key enter\n2.5 key space\n3.5 click 5 5\n"
      "6.5 key space\n",
      {"--bot", "none", "--seconds", "20"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto intro = run.find("Intro Screen.");
  const auto mode = run.find("Mode is: classic");
  ASSERT_LT(mode, run.lines.size());
  EXPECT_LT(intro, mode);
  EXPECT_TRUE(run.has("zibzib was selected.")) << "the creature chosen by Space";
  EXPECT_TRUE(run.has("Selected Color:")) << "the round opened";
}

TEST(SimSwitchTest, ABadKeyNameIsRefusedWithItsLine) {
  const SwitchRun store;
  const SimRun run = store.run("1 key space\n2 key shift\n", {"--bot", "none"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("line 2: unknown key 'shift' (space, enter, tab or escape)"),
            std::string::npos)
      << run.err;
}

// Each run opens the gate first (the options by Tab, Tab, Enter, then a tap on their parents'
// button, which a press still reaches), then presses at random for five minutes: on the gate
// the keys do nothing and the clicks and taps land wherever they fall.
TEST(SimSwitchTest, RandomSwitchPressesNeverGetPastTheGate) {
  std::size_t gates = 0;
  for (unsigned seed = 1; seed <= 24; ++seed) {
    const SwitchRun store;
    const SimRun run = store.run(
        "1 key tab\n1.1 key tab\n1.2 key enter\n2 tap 700 248\n" + switchPresses(seed, 2.5, 300),
        {"--bot", "none", "--seconds", "300"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(run.has(": passed")) << "seed " << seed;
    EXPECT_FALSE(run.has("Parents' corner.")) << "seed " << seed;
    EXPECT_FALSE(run.has("Browser: open")) << "seed " << seed;
    gates += run.count("Parents' gate for ");
  }
  EXPECT_GE(gates, 24u) << "every run met the gate";
}

}  // namespace
}  // namespace zz::test
