// SPDX-License-Identifier: GPL-3.0-or-later
// The game in another language: the same game, log for log, with its own pictures and words.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "e2e/SimRun.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "support/TempFolder.hpp"

namespace zz::test {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A classic game with the good player, and a picture of the mode choice (3 s into the run).
SimRun playIn(const std::string& language, const std::string& shot) {
  return runSim(
      {"--lang", language, "--seed", "11", "--seconds", "45", "--screenshot", "3:" + shot});
}

TEST(SimLanguageTest, FrenchPlaysTheSameGameAsEnglishWithItsOwnPictures) {
  TempFolder folder;
  const SimRun en = playIn("en", folder.file("en.png"));
  const SimRun fr = playIn("fr", folder.file("fr.png"));
  ASSERT_EQ(en.exitCode, 0) << en.err;
  ASSERT_EQ(fr.exitCode, 0) << fr.err;

  ASSERT_FALSE(fr.lines.empty());
  EXPECT_EQ(fr.lines.front(), "Language: fr") << "the language is named first";
  EXPECT_EQ(fr.count("Language:"), 1u) << "and only once";
  EXPECT_EQ(en.lines.front(), "Language: en");
  ASSERT_EQ(en.lines.size(), fr.lines.size());
  for (std::size_t i = 1; i < en.lines.size(); ++i)
    ASSERT_EQ(en.lines[i], fr.lines[i]) << "line " << i;
  EXPECT_GT(fr.count("Level Up Screen."), 0u)
      << "the game got past a round, so the log covers play";

  const std::string enShot = readFile(folder.file("en.png")),
                    frShot = readFile(folder.file("fr.png"));
  ASSERT_FALSE(enShot.empty());
  ASSERT_FALSE(frShot.empty());
  EXPECT_NE(enShot, frShot) << "the mode choice shows the French panels and buttons";
}

TEST(SimLanguageTest, TheLanguageChosenOnTheDeviceIsUsedUnlessTheRunAsksForAnother) {
  TempFolder store;
  KeyValueStore::open("plumpZibZibSharedObject", store.path())->set("language", std::string("de"));
  const std::vector<std::string> quick{"--store", store.path().string(), "--bot",
                                       "idle",    "--seconds",           "1"};
  const SimRun stored = runSim(quick);
  ASSERT_EQ(stored.exitCode, 0) << stored.err;
  EXPECT_EQ(stored.lines.front(), "Language: de");

  std::vector<std::string> asked = quick;
  asked.insert(asked.end(), {"--lang", "it"});
  EXPECT_EQ(runSim(asked).lines.front(), "Language: it");
}

TEST(SimLanguageTest, ALanguageTheGameDoesNotSpeakIsRefused) {
  const SimRun run = runSim({"--lang", "xx", "--seconds", "1"});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.err.find("--lang: 'xx' is not en, fr, de, es, it or pt"), std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace zz::test
