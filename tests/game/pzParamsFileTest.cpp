// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "game/ParamsFixtures.hpp"
#include "game/pzParamsFile.hpp"
#include "platform/runtime/Trace.hpp"
#include "support/ScopedGlobals.hpp"

namespace zz {
namespace {

using test::dataXml;
using test::modeXml;
using test::roundXml;

// One round of the shipped table, column by column.
struct ShippedRound {
  // The mode and round are the key handed to find, and they also label a failing row.
  const char* mode;
  int round;
  const char* id;
  double estimatedTime;
  int foodCount, bubbleType, meterFood, gameFood, meterError, gameError, swipe, life, tick;
  double change;
  int drift;
  double swap, good, dummy, bonus, bonusTime;
  std::vector<std::string> bonusOptions;
};

// A null result ends only this helper, since ASSERT_NE returns from the function it stands in. The
// fields below are then not read through a null pointer, and the caller's loop still checks the
// remaining rows.
void expectRound(const pzRoundParams* p, const ShippedRound& e) {
  ASSERT_NE(p, nullptr) << e.mode << " round " << e.round;
  // The field checks carry no message of their own, so this scope adds the mode and round to their
  // failures.
  SCOPED_TRACE(std::string(e.mode) + " round " + std::to_string(e.round));
  EXPECT_EQ(p->id, e.id);
  // The doubles are compared exactly, here and below. That works because the text in the file and
  // the literal in the table should both give the nearest double, with no arithmetic done in
  // between.
  EXPECT_EQ(p->estimatedTime, e.estimatedTime);
  EXPECT_EQ(p->foodCount, e.foodCount);
  EXPECT_EQ(p->bubbleType, e.bubbleType);
  // The meter and game prices come from one attribute written as "m,g", so checking both halves
  // also catches a swapped pair.
  EXPECT_EQ(p->meter_pointsForFood, e.meterFood);
  EXPECT_EQ(p->game_pointsForFood, e.gameFood);
  EXPECT_EQ(p->meter_errorPrice, e.meterError);
  EXPECT_EQ(p->game_errorPrice, e.gameError);
  EXPECT_EQ(p->pointsForSwipe, e.swipe);
  EXPECT_EQ(p->foodLife, e.life);
  EXPECT_EQ(p->framesForTimeTick, e.tick);
  EXPECT_EQ(p->changeColorProb, e.change);
  EXPECT_EQ(p->driftFactor, e.drift);
  EXPECT_EQ(p->swapProb, e.swap);
  EXPECT_EQ(p->goodProb, e.good);
  EXPECT_EQ(p->dummyProb, e.dummy);
  EXPECT_EQ(p->bonusProb, e.bonus);
  EXPECT_EQ(p->bonusTime, e.bonusTime);
  EXPECT_EQ(p->bonusOptions, e.bonusOptions);
}

TEST(pzParamsFile, ShippedFileGivesEveryModesRounds) {
  // The capture has to exist before the file is parsed, or complaints made while reading would be
  // missed.
  TraceCapture log;
  const pzParamsFile file = test::shippedParams();
  // The message after the check is evaluated only when the check fails, so lines()[0] is not
  // reached on an empty list.
  EXPECT_TRUE(log.lines().empty()) << "the shipped file must read cleanly: " << log.lines()[0];
  EXPECT_EQ(file.roundCount("classic"), 15);
  EXPECT_EQ(file.roundCount("time"), 1);
  EXPECT_EQ(file.roundCount("baby"), 1);

  // Round 1 has no bonuses, so its bonusTime and bonusOptions are not read.
  const ShippedRound rounds[] = {
      {"classic", 1, "1-tutorial", 10,  1, 1, 20, 20, 5, 10, 10, 20, 40, 0,
       1,         0, 0.1,          0.1, 0, 0, {}},
      {"classic", 2,  "2-country", 20, 2,     1,   7,   30,  5, 15,        15,
       15,        30, 0,           2,  0.001, 0.1, 0.1, 0.1, 5, {"1", "2"}},
      {"classic", 6,    "6-deep sea", 30,  5,    1,  6,
       100,       10,   25,           40,  1,    15, 0.002,
       3,         0.01, 0.2,          0.2, 0.03, 5,  {"1", "2", "7", "6", "5", "9"}},
      {"classic", 12,   "12-jungle", 55,  7,    3,  5,
       300,       15,   80,          150, 13,   10, 0.01,
       3,         0.01, 0.1,         0,   0.06, 3,  {"1", "8", "7", "6"}},
      {"classic", 15,    "15-room", 55,  7,    3, 3,
       600,       25,    400,       400, 3,    6, 0.01,
       8,         0.007, 0.3,       0.1, 0.04, 3, {"1", "2", "4", "5", "6", "7", "8"}},
      {"time", 1, "",   15,  1,    3,  0,
       1,      0, 1,    1,   14,   30, 0,
       0,      0, 0.05, 0.2, 0.12, 7,  {"2", "3", "4", "6", "7"}},
      {"baby", 1, "",   15,   1,   3,   0,
       1,      0, 0,    1,    30,  200, 0.0005,
       0,      0, 0.75, 0.05, 0.1, 12,  {"1", "2", "4", "6", "7", "9"}},
  };
  // The rows are a sample of classic, its first and last rounds included, plus the single round of
  // each of the other two modes.
  for (const ShippedRound& r : rounds) expectRound(file.find(r.mode, r.round), r);

  // These compare addresses, so they require the very same record and not an equal copy. Two nulls
  // would also match, but the loop above has already required round 15 to exist.
  EXPECT_EQ(file.find("classic", 16), file.find("classic", 15)) << "past the last, the last";
  EXPECT_EQ(file.find("classic", 1000), file.find("classic", 15));
  EXPECT_EQ(file.find("time", 2), file.find("time", 1));
  // Rounds count from 1 and are held to the last one only at the upper end. Zero, negative numbers
  // and unknown modes give null.
  EXPECT_EQ(file.find("classic", 0), nullptr);
  EXPECT_EQ(file.find("classic", -1), nullptr);
  EXPECT_EQ(file.find("turbo", 1), nullptr);
}

TEST(pzParamsFile, ShippedFileIsLatin1WithACommentAheadOfItsDeclaration) {
  // Binary mode keeps the bytes as stored, with no line-end translation, because the checks below
  // are about single bytes.
  std::ifstream in(std::string(ZZ_TEST_PACKAGE_DIR) + "/pzParams.xml", std::ios::binary);
  // Stream buffer iterators copy whitespace too. If the file can't be opened the string stays
  // empty and the first check below fails.
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  EXPECT_TRUE(bytes.starts_with("<!--"));
  const auto declaration = bytes.find("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>");
  // This must stop the test when the text is absent: npos is the largest value, so the "less than"
  // check below would otherwise pass for a missing declaration.
  ASSERT_NE(declaration, std::string::npos);
  EXPECT_LT(bytes.find("-->"), declaration);
  // The hex escape ends at the blank, giving the single byte D7. In UTF-8 the same sign would take
  // two bytes, C3 97, and the search would fail.
  EXPECT_NE(bytes.find("\xd7 40 ms"), std::string::npos) << "the legend's sign is one Latin-1 byte";
  EXPECT_LT(bytes.find("Legend"), bytes.find("<mode")) << "the legend comes before the first mode";
}

TEST(pzParamsFile, ReadsEachAttributeInItsForm) {
  struct Case {
    const char* name;
    // nullopt stands for an attribute that is absent, while an empty string is one that is present
    // but blank. Both read as 0.
    std::map<std::string, std::optional<std::string>> changes;
    int foodCount, meterFood, gameFood, meterError, gameError;
  };
  // The first row shows the fixture's own values: 4 food, prices 6,50 and 10,25. The other rows
  // repeat these wherever they don't change the attribute. Truncation goes towards zero, so -2.5
  // becomes -2 and not -3, and a foodCount of 12 is capped at 7.
  const Case cases[] = {
      {"valid", {}, 4, 6, 50, 10, 25},
      {"one number stands for both",
       {{"pointsForFood", "20"}, {"errorPrice", " 7 "}},
       4,
       20,
       20,
       7,
       7},
      {"food above seven counts as seven", {{"foodCount", "12"}}, 7, 6, 50, 10, 25},
      {"integers truncate",
       {{"foodCount", "3.9"}, {"pointsForFood", "-2.5,8.7"}},
       3,
       -2,
       8,
       10,
       25},
      {"blanks and a plus sign", {{"foodCount", " +2\t"}}, 2, 6, 50, 10, 25},
      {"missing attributes read 0",
       {{"foodCount", std::nullopt}, {"pointsForFood", std::nullopt}, {"errorPrice", ""}},
       0,
       0,
       0,
       0,
       0},
  };
  for (const Case& c : cases) {
    // A fresh capture for each case keeps one case's lines from being counted against the next.
    TraceCapture log;
    const pzParamsFile file = pzParamsFile::parse(dataXml(modeXml("classic", roundXml(c.changes))));
    const pzRoundParams* p = file.find("classic", 1);
    // This leaves the whole test, not just the current case, because p is dereferenced in the
    // checks that follow.
    ASSERT_NE(p, nullptr) << c.name;
    EXPECT_TRUE(log.lines().empty()) << c.name << ": " << log.lines()[0];
    EXPECT_EQ(p->foodCount, c.foodCount) << c.name;
    EXPECT_EQ(p->meter_pointsForFood, c.meterFood) << c.name;
    EXPECT_EQ(p->game_pointsForFood, c.gameFood) << c.name;
    EXPECT_EQ(p->meter_errorPrice, c.meterError) << c.name;
    EXPECT_EQ(p->game_errorPrice, c.gameError) << c.name;
  }
}

TEST(pzParamsFile, BadDataIsTracedAndLeavesTheRoundOrFileUnusable) {
  // Faults inside a round share this prefix, which names the mode and the round counted from 1.
  // Faults in the document as a whole have no such place to name and are spelled out in full.
  const std::string where = "ERROR - pzParams.xml: mode \"classic\" round 1: ";
  struct Case {
    const char* name;
    std::string text;
    // Only the start of the first traced line is compared, so the text may leave off any detail
    // that follows.
    std::string traced;
  };
  // The first five rows spoil the whole document, the rest a single round. Overflow counts as "not
  // a number": 1e999 exceeds a double, and 3000000000 exceeds the int limit of 2147483647. In the
  // last row the reference &#1; becomes a control character, which the trace shows as a question
  // mark.
  const Case cases[] = {
      {"empty text", "", "ERROR - pzParams.xml: not XML with one root element"},
      {"not XML", "round parameters", "ERROR - pzParams.xml: not XML with one root element"},
      {"cut short", "<data><mode name=\"classic\">" + roundXml(),
       "ERROR - pzParams.xml: not XML with one root element"},
      {"two roots", dataXml(modeXml("classic", roundXml())) + "<data/>",
       "ERROR - pzParams.xml: not XML with one root element"},
      {"another root", "<rounds>" + modeXml("classic", roundXml()) + "</rounds>",
       "ERROR - pzParams.xml: the root element is \"rounds\", not \"data\""},
      {"word for a number", dataXml(modeXml("classic", roundXml({{"foodCount", "many"}}))),
       where + "foodCount=\"many\" is not a number"},
      {"infinity", dataXml(modeXml("classic", roundXml({{"swapProb", "1e999"}}))),
       where + "swapProb=\"1e999\" is not a number"},
      {"NaN", dataXml(modeXml("classic", roundXml({{"goodProb", "NaN"}}))),
       where + "goodProb=\"NaN\" is not a number"},
      {"beyond an int", dataXml(modeXml("classic", roundXml({{"foodLife", "3000000000"}}))),
       where + "foodLife=\"3000000000\" is not a number"},
      {"two signs", dataXml(modeXml("classic", roundXml({{"driftFactor", "+-2"}}))),
       where + "driftFactor=\"+-2\" is not a number"},
      {"pair with a semicolon", dataXml(modeXml("classic", roundXml({{"pointsForFood", "5;10"}}))),
       where + "pointsForFood=\"5;10\" is not \"m,g\" or a single number"},
      {"three numbers for a pair", dataXml(modeXml("classic", roundXml({{"errorPrice", "1,2,3"}}))),
       where + "errorPrice=\"1,2,3\" is not \"m,g\" or a single number"},
      {"half a pair", dataXml(modeXml("classic", roundXml({{"errorPrice", "5,"}}))),
       where + "errorPrice=\"5,\" is not \"m,g\" or a single number"},
      {"bonus not a number", dataXml(modeXml("classic", roundXml({{"bonusOptions", "1,x"}}))),
       where + "bonusOptions=\"1,x\" is not a list of bonus numbers 1-9 joined by commas"},
      {"bonus out of range", dataXml(modeXml("classic", roundXml({{"bonusOptions", "2,10"}}))),
       where + "bonusOptions=\"2,10\" is not a list of bonus numbers 1-9 joined by commas"},
      {"bonus with a fraction", dataXml(modeXml("classic", roundXml({{"bonusOptions", "2.5"}}))),
       where + "bonusOptions=\"2.5\" is not a list of bonus numbers 1-9 joined by commas"},
      {"bonuses without options",
       dataXml(modeXml("classic", roundXml({{"bonusOptions", std::nullopt}}))),
       where + "bonusProb is set but bonusOptions is empty"},
      {"no tick period", dataXml(modeXml("classic", roundXml({{"framesForTimeTick", "0"}}))),
       where + "framesForTimeTick must be at least 1 frame"},
      {"no request allowed", dataXml(modeXml("classic", roundXml({{"bubbleType", "4"}}))),
       where + "bubbleType allows neither colours (1) nor objects (2)"},
      {"objects only in the opening round",
       dataXml(modeXml("classic", roundXml({{"bubbleType", "2"}}))),
       where + "bubbleType must allow colours (1) in the round that opens a game"},
      {"control characters are masked",
       dataXml(modeXml("classic", roundXml({{"foodCount", "4&#1;"}}))),
       where + "foodCount=\"4?\" is not a number"},
  };
  for (const Case& c : cases) {
    TraceCapture log;
    const pzParamsFile file = pzParamsFile::parse(c.text);
    // Null is the expected answer for both kinds of fault, whether the table is empty or the round
    // is merely unusable.
    EXPECT_EQ(file.find("classic", 1), nullptr) << c.name;
    // An empty list has to stop the test here, since the next line indexes the first entry.
    ASSERT_FALSE(log.lines().empty()) << c.name;
    EXPECT_TRUE(log.lines()[0].starts_with(c.traced)) << c.name << ": " << log.lines()[0];
  }
}

TEST(pzParamsFile, AnUnusableRoundKeepsItsPlaceAndEveryFaultIsTraced) {
  TraceCapture log;
  // The middle round has two bad attributes and the third differs from the fixture's 4 food, so a
  // shifted or merged round would show up in the numbers.
  const pzParamsFile file = pzParamsFile::parse(dataXml(
      modeXml("classic", roundXml() + roundXml({{"foodCount", "x"}, {"pointsForFood", "y"}}) +
                             roundXml({{"foodCount", "6"}}))));
  // The bad round is still counted. If it were dropped, the count would be 2 and the third round
  // would answer to number 2.
  ASSERT_EQ(file.roundCount("classic"), 3);
  EXPECT_NE(file.find("classic", 1), nullptr);
  // A bad round in the middle gives null and isn't replaced by a neighbour; only numbers past the
  // end are redirected.
  EXPECT_EQ(file.find("classic", 2), nullptr);
  ASSERT_NE(file.find("classic", 3), nullptr);
  EXPECT_EQ(file.find("classic", 3)->foodCount, 6) << "round 3 stays round 3";
  // Two lines for one round show that reading goes on after the first bad attribute, so a single
  // run reports both.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.contains("round 2: foodCount=\"x\""));
  EXPECT_TRUE(log.contains("round 2: pointsForFood=\"y\""));
}

TEST(pzParamsFile, BonusAttributesAreReadOnlyWithABonusShare) {
  TraceCapture log;
  // Round 1 has a bonusProb of 0 and junk in the two attributes that depend on it. Round 2 keeps
  // the fixture's share, so its list is parsed.
  const pzParamsFile file = pzParamsFile::parse(dataXml(modeXml(
      "classic", roundXml({{"bonusProb", "0"}, {"bonusOptions", "junk"}, {"bonusTime", "?"}}) +
                     roundXml({{"bonusOptions", " 7, 04 ,1"}}))));
  ASSERT_NE(file.find("classic", 1), nullptr) << "unread attributes cannot spoil a round";
  EXPECT_TRUE(file.find("classic", 1)->bonusOptions.empty());
  ASSERT_NE(file.find("classic", 2), nullptr);
  // Entries are trimmed, rewritten as plain numbers and kept in file order: " 7, 04 ,1" gives 7,
  // 4, 1, with the leading zero gone.
  EXPECT_EQ(file.find("classic", 2)->bonusOptions, (std::vector<std::string>{"7", "4", "1"}));
  EXPECT_TRUE(log.lines().empty());
}

TEST(pzParamsFile, ALaterModeReplacesAnEarlierOne) {
  const pzParamsFile file = pzParamsFile::parse(
      dataXml(modeXml("classic", roundXml() + roundXml()) + modeXml("baby", roundXml()) +
              modeXml("classic", roundXml({{"foodCount", "1"}}))));
  // Replacement is total: two earlier rounds and one later round give 1, not 3, and the unrelated
  // mode between them is left alone.
  EXPECT_EQ(file.roundCount("classic"), 1);
  // Asking for round 2 of a one-round mode falls back to the last. Its food count of 1, against
  // the fixture's 4, proves that it comes from the later element.
  EXPECT_EQ(file.find("classic", 2)->foodCount, 1) << "the later mode's only round";
  EXPECT_EQ(file.roundCount("baby"), 1);
}

TEST(pzParamsFile, CommentsPiAndOtherElementsAreIgnoredAndLatin1BecomesUtf8) {
  // The comment stands ahead of the declaration, which strict XML does not allow, so the reader
  // has to cope with that order and still honour the encoding.
  const std::string text =
      "<!-- first -->\n<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
      "<data><!-- legend --><mode name=\"classic\"><?pi x?><note/>" +
      roundXml({{"id", "1-\xe9t\xe9"}}) + "</mode><mode name=\"time\"/></data>";
  const pzParamsFile file = pzParamsFile::parse(text);
  ASSERT_EQ(file.roundCount("classic"), 1) << "only round elements are rounds";
  // Each E9 byte in the input comes out as the two bytes C3 A9, so ids are held as UTF-8 whatever
  // the file's encoding.
  EXPECT_EQ(file.find("classic", 1)->id, "1-\xc3\xa9t\xc3\xa9");
  EXPECT_EQ(file.roundCount("time"), 0);
  // The rule that later numbers give the last round needs a last round; with none there is nothing
  // to return.
  EXPECT_EQ(file.find("time", 1), nullptr) << "a mode without rounds has no data";
}

TEST(pzParamsFile, AFileThatCannotBeReadIsTracedAndNeverHandedOn) {
  HeadlessRuntime runtime;
  // The package folder points at a path that does not exist for the rest of this scope, so opening
  // the file must fail.
  test::ScopedPackageFolder missing(std::string(ZZ_TEST_PACKAGE_DIR) + "/no such folder");
  TraceCapture log;
  bool handed = false;
  // The callback only records that it ran. It may hold the flag by reference because the loop is
  // driven inside this test.
  pzParamsFile::load([&](pzParamsFile) { handed = true; });
  EXPECT_TRUE(log.lines().empty()) << "the read finishes through the loop";
  // Advancing by zero runs the work that is already waiting without moving the clock.
  runtime.advance(0);
  EXPECT_FALSE(handed);
  ASSERT_EQ(log.lines().size(), 1u);
  // The comparison stops at the bracket, so the reason given inside it may vary.
  EXPECT_TRUE(log.lines()[0].starts_with("ERROR - pzParams.xml: cannot be read ("))
      << log.lines()[0];
}

}  // namespace
}  // namespace zz
