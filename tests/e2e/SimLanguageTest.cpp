// SPDX-License-Identifier: GPL-3.0-or-later
// The game in another language: the same game, log for log, with its own pictures and words.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "e2e/SimRun.hpp"
#include "lib/utils/Words.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "support/TempFolder.hpp"

namespace zz::test {
namespace {

// A file that can't be opened gives an empty string, not an error, so the caller has to check for
// that before comparing pictures.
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

TEST(SimLanguageTest, AChangeInTheCornerStartsTheGameAgainAtOnceInTheNewLanguage) {
  // The options from the intro (737 390), the parents' button (700 248; the pilot answers the
  // gate), then the corner's language button (665 278) once, English to French, at 7 s, and
  // its back button (173 60) at 8 s, when the game starts again in French.
  TempFolder folder;
  const std::string script = folder.file("input.txt");
  std::ofstream(script) << "1.4 tap 737 390\n2 tap 700 248\n7 tap 665 278\n8 tap 173 60\n";
  const SimRun changed =
      runSim({"--bot", "idle", "--parent", "--input", script, "--store", folder.path().string(),
              "--seconds", "12", "--screenshot", "11:" + folder.file("changed.png")});
  ASSERT_EQ(changed.exitCode, 0) << changed.err;
  const std::size_t at = changed.find("Parents' corner: language fr.");
  ASSERT_LT(at + 2, changed.lines.size());
  EXPECT_EQ(changed.lines[at + 1], "Language: fr") << "as the corner closes, not at the next start";
  EXPECT_EQ(changed.count("Intro Screen."), 2u) << "back to the intro";
  EXPECT_EQ(KeyValueStore::open("plumpZibZibSharedObject", folder.path())->getText("language"),
            "fr");

  // Three seconds into the new game the pilot is on the mode choice: the very pixels of a
  // game started in French, three seconds in.
  const SimRun french = runSim({"--bot", "idle", "--parent", "--lang", "fr", "--seconds", "4",
                                "--screenshot", "3:" + folder.file("french.png")});
  ASSERT_EQ(french.exitCode, 0) << french.err;
  const std::string shot = readFile(folder.file("changed.png"));
  ASSERT_FALSE(shot.empty());
  EXPECT_TRUE(shot == readFile(folder.file("french.png")))
      << "the screen after the change is not the French one";
}

TEST(SimLanguageTest, EveryLanguageStartsWithItsOwnFilesNamedFirst) {
  for (std::string_view code : Words::LANGUAGES) {
    const SimRun run = runSim({"--lang", std::string(code), "--bot", "idle", "--seconds", "3"});
    ASSERT_EQ(run.exitCode, 0) << code << ": " << run.err;
    ASSERT_FALSE(run.lines.empty()) << code;
    EXPECT_EQ(run.lines.front(), "Language: " + std::string(code));
    EXPECT_EQ(run.count("ERROR"), 0u) << code << ": a file of the language is missing or bad";
    EXPECT_TRUE(run.has("Choose Mode Screen.")) << code;
  }
}

TEST(SimLanguageTest, ALanguageTheGameDoesNotSpeakIsRefused) {
  const SimRun run = runSim({"--lang", "xx", "--seconds", "1"});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.err.find("--lang: 'xx' is not en, fr, de, es, it, pt, nl, sv, da, nb, pl or fi"),
            std::string::npos)
      << run.err;
}

}  // namespace
}  // namespace zz::test
