// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "lib/utils/Words.hpp"
#include "platform/runtime/PackagedFiles.hpp"
#include "platform/runtime/Trace.hpp"
#include "support/ScopedWords.hpp"
#include "support/TempPackageFolder.hpp"

namespace zz {
namespace {

TEST(WordsTest, TheStoredChoiceComesFirstThenTheSystemsFirstLanguageTheGameSpeaks) {
  struct Case {
    std::string stored;
    std::vector<std::string> system;
    std::string chosen;
  };
  const Case CASES[] = {
      {"", {}, "en"},
      {"", {"pt-BR", "en-US"}, "pt"},
      {"", {"ja", "DE_at", "fr"}, "de"},  // an unspoken language is passed over
      {"it", {"fr"}, "it"},
      {"xx", {"es"}, "es"},  // a stored code the game does not speak is no choice
      {"", {"ja", "zh-Hans"}, "en"},
  };
  for (const Case& c : CASES) EXPECT_EQ(Words::choose(c.stored, c.system), c.chosen) << c.stored;
}

class WordsUseTest : public testing::Test {
 protected:
  test::TempPackageFolder package;
  test::ScopedWords words{""};
};

TEST_F(WordsUseTest, ALanguageBringsItsTableAndItsFiles) {
  package.write("words.txt", "# English\nScore\tScore\n");
  package.write("lang/fr/words.txt",
                "# French\nScore\tPoints\nTime bonus\tBonus temps\r\nno tab here\n");
  TraceCapture log;
  Words::use("fr");
  EXPECT_EQ(log.lines(), std::vector<std::string>{"Language: fr"});
  EXPECT_EQ(Words::language(), "fr");
  EXPECT_EQ(PackagedFiles::language(), "fr");
  EXPECT_EQ(Words::of("Score"), "Points");
  EXPECT_EQ(Words::of("Time bonus"), "Bonus temps")
      << "a Windows line end is not part of the words";
  EXPECT_EQ(Words::of("Best"), "Best") << "a word without a translation stays as it is";

  Words::reset();
  EXPECT_EQ(Words::language(), "en");
  EXPECT_EQ(PackagedFiles::language(), "");
  EXPECT_EQ(Words::of("Score"), "Score");
}

TEST_F(WordsUseTest, AMissingTableLeavesTheEnglishWords) {
  TraceCapture log;
  Words::use("de");
  EXPECT_TRUE(log.contains("ERROR - words.txt:")) << "the trace says why";
  EXPECT_EQ(Words::language(), "de") << "the files still come from the language's folder";
  EXPECT_EQ(Words::of("Score"), "Score");
}

}  // namespace
}  // namespace zz
