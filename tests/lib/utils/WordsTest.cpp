// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "lib/utils/Words.hpp"
#include "platform/runtime/PackagedFiles.hpp"
#include "platform/runtime/Trace.hpp"
#include "support/ScopedWords.hpp"
#include "support/TempPackageFolder.hpp"

namespace zz {
namespace {

// Checks how the game's language is chosen and what switching to it does. Words::choose only picks
// a code from the stored one and the system's list, while Words::use changes state shared by the
// whole program: the current language, the table behind Words::of and the folder PackagedFiles
// reads from. The later tests therefore write their tables into a temporary package first and call
// use afterwards.
TEST(WordsTest, TheStoredChoiceComesFirstThenTheSystemsFirstLanguageTheGameSpeaks) {
  struct Case {
    std::string stored;
    std::vector<std::string> system;
    std::string chosen;
  };
  // Only the language part of a system code counts, in either case and with either separator:
  // "DE_at" gives "de".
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
  // Members are destroyed in reverse order, so the words are let go while the package folder still
  // exists.
  test::TempPackageFolder package;
  test::ScopedWords words{""};
};

TEST_F(WordsUseTest, ALanguageBringsItsTableAndItsFiles) {
  package.write("words.txt", "# English\nScore\tScore\n");
  package.write("lang/fr/words.txt",
                "# French\nScore\tPoints\nTime bonus\tBonus temps\r\nno tab here\n");
  TraceCapture log;
  Words::use("fr");
  // The whole log is compared, so the comment line and the line without a tab must be skipped
  // silently.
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

// A language's table that cannot be used is named with the reason; the words stay English
// rather than coming from the English table under the language's speech unnoticed.
TEST_F(WordsUseTest, ATableThatCannotBeUsedIsNamedAndLeavesTheEnglishWords) {
  using namespace std::string_literals;
  package.write("words.txt", "# English\nScore\tScore\n");
  struct Case {
    std::optional<std::string> french;  // none: no file
    const char* line;
  };
  // The s suffix keeps the zero bytes: as a plain literal the third text would end after
  // "Points\n" and be a usable table. In the fourth, \xe9 is a lone Latin-1 byte, which is not
  // valid UTF-8.
  const Case cases[] = {
      {std::nullopt, "ERROR - lang/fr/words.txt: No such file or directory"},
      {"", "ERROR - lang/fr/words.txt: the file is empty"},
      {"Score\tPoints\n\0\0\x89PNG"s, "ERROR - lang/fr/words.txt: not text"},
      {"Score\tP\xe9nalit\xe9\n", "ERROR - lang/fr/words.txt: not text"},
      {"# only a comment\nScore Points\n", "ERROR - lang/fr/words.txt: no line of words in it"},
  };
  for (const Case& c : cases) {
    // Clears the previous case's table; remove just returns false when there is none.
    std::filesystem::remove(package.path() / "lang/fr/words.txt");
    if (c.french) package.write("lang/fr/words.txt", *c.french);
    TraceCapture log;
    Words::use("fr");
    EXPECT_TRUE(log.contains(c.line)) << c.line;
    EXPECT_TRUE(log.contains("; the words stay English")) << c.line;
    EXPECT_EQ(Words::language(), "fr") << "the files still come from the language's folder";
    // The third text begins with a good line, so "Points" here would mean that a refused table was
    // used in part.
    EXPECT_EQ(Words::of("Score"), "Score") << c.line;
  }
}

}  // namespace
}  // namespace zz
