// SPDX-License-Identifier: GPL-3.0-or-later
// Whole runs of the game through the simulator: what a first launch shows, that a run prints
// the same log every time, that the store outlives a run, and the screenshots.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "e2e/SimRun.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "support/TempFolder.hpp"

namespace zz::test {
namespace {

// The intro's options button: introStickMC's `_options` (x 682, y 35, 110 x 110) in introMC's
// `stick`, which rests at y 300 once the intro has risen (assets/clips/screens.xml).
constexpr const char* INTRO_OPTIONS = "737 390";
// optionsMC's `_music` check box (x 310, y 122, 72 x 72), the options clip at the origin.
constexpr const char* OPTIONS_MUSIC = "346 158";

std::string writeScript(const TempFolder& folder, const std::string& name,
                        const std::string& text) {
  const std::string path = folder.file(name);
  std::ofstream(path) << text;
  return path;
}

// The comma-separated fields of the run's start report line ("Sending Analytics: view-new,
// appID, versionID, userID, eventID, h"); empty when it sent none.
std::vector<std::string> startReport(const SimRun& run) {
  const std::size_t at = run.find("Sending Analytics: view-new,");
  if (at == run.lines.size()) return {};
  std::vector<std::string> fields;
  std::string field;
  for (std::istringstream line(run.lines[at]); std::getline(line, field, ',');)
    fields.push_back(field);
  return fields;
}

TEST(SimRunTest, FirstLaunchShowsTheIntro) {
  const SimRun run = runSim({"--bot", "idle", "--seconds", "4", "--timestamps"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::size_t intro = run.find("Intro Screen.");
  ASSERT_LT(intro, run.lines.size()) << "the intro shows although no menu option was ever set";
  EXPECT_EQ(run.count("Intro Screen."), 1u);
  EXPECT_TRUE(
      std::regex_match(run.lines[intro], std::regex(R"(\[ {3}0\.[0-9]{3}\] Intro Screen\.)")))
      << "virtual time before the line, under a second into the run: " << run.lines[intro];
  EXPECT_LT(run.find("engine started"), intro) << "everything is loaded first";
  EXPECT_LT(intro, run.find("Choose Mode Screen."))
      << "the pilot's tap on play leads on to the modes";
}

TEST(SimRunTest, TheSameOptionsPrintTheSameLog) {
  TempFolder folder;
  const std::string script = writeScript(
      folder, "moves.txt", "20 drag 300 300 700 320 0.5\n30 down 2 500 300\n30.2 up 2 510 300\n");
  const std::vector<std::string> args{"--bot", "idle",         "--seed",  "5",   "--seconds",
                                      "60",    "--timestamps", "--input", script};
  const SimRun first = runSim(args);
  const SimRun second = runSim(args);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  ASSERT_TRUE(first.has("Selected Color: ")) << "the run reaches play";
  EXPECT_EQ(first.lines, second.lines) << "line for line, the memory traces included";
  EXPECT_TRUE(first.has("] init : 0")) << "the memory trace reads the run's fixed figure";

  std::vector<std::string> reseeded = args;
  reseeded[3] = "6";
  EXPECT_NE(runSim(reseeded).lines, first.lines) << "the seed reaches the game";
}

TEST(SimRunTest, TheOptionsOutliveTheRun) {
  TempFolder store;
  const std::string untickMusic =
      writeScript(store, "music.txt",
                  std::string("2 tap ") + INTRO_OPTIONS + "\n3 tap " + OPTIONS_MUSIC + "\n");
  auto musicPref = [&] {
    return KeyValueStore::open("plumpZibZibSharedObject", store.path())->getBool("musicPref");
  };
  const std::vector<std::string> args{"--store", store.path().string(), "--bot",
                                      "none",    "--seconds",           "4",
                                      "--input", untickMusic,           "--reports"};

  const SimRun first = runSim(args);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(musicPref(), false) << "the tap on the ticked music box unticked it and stored that";

  // The same tap again: only a box that shows the stored, unticked state becomes ticked.
  const SimRun second = runSim(args);
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(musicPref(), true) << "the second run's options showed music off";
  EXPECT_EQ(KeyValueStore::open("plumpZibZibSharedObject", store.path())->getBool("effectsPref"),
            true)
      << "both taps leave the effects as their box showed them";

  // The usage identity and the report count go on from where the first run left them.
  const auto start1 = startReport(first), start2 = startReport(second);
  ASSERT_EQ(start1.size(), 6u);
  ASSERT_EQ(start2.size(), 6u);
  EXPECT_EQ(start2[3], start1[3]) << "the same user";
  EXPECT_EQ(start1[4], "1");
  EXPECT_EQ(start2[4], "2") << "the report count goes on";
}

std::string bytesOf(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

TEST(SimRunTest, AScreenshotIsAPictureOfTheWholeScreen) {
  TempFolder folder;
  const std::string shot = folder.file("intro.png");
  const SimRun run = runSim({"--bot", "none", "--seconds", "2", "--screenshot", "1.5:" + shot});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string png = bytesOf(shot);
  ASSERT_GE(png.size(), 24u) << "a screenshot was written";
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << "a PNG";
  EXPECT_EQ(png.substr(12, 4), "IHDR");
  EXPECT_EQ(bigEndian(png, 16), 1024u) << "width";
  EXPECT_EQ(bigEndian(png, 20), 600u) << "height";
}

TEST(SimRunTest, AScreenshotThatCannotBeWrittenFailsTheRunAtItsEnd) {
  const SimRun run =
      runSim({"--bot", "none", "--seconds", "2", "--screenshot", "1:/nonexistent/shot.png"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("cannot write the screenshot '/nonexistent/shot.png'"), std::string::npos)
      << run.err;
  EXPECT_TRUE(run.has("Intro Screen.")) << "the run went on to its end";
}

}  // namespace
}  // namespace zz::test
