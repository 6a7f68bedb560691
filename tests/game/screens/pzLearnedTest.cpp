// SPDX-License-Identifier: GPL-3.0-or-later
// "What we learned" from the parents' corner: the sentence for what the store holds, in the
// language in use, the two periods, and nothing left once the player is forgotten.

#include <gtest/gtest.h>

#include "game/dialogs/pzGate.hpp"
#include "game/screens/pzLearned.hpp"
#include "game/screens/pzOptions.hpp"
#include "game/screens/pzParentsCorner.hpp"
#include "platform/display/TextField.hpp"
#include "store/pzLearning.hpp"
#include "store/pzSO.hpp"
#include "support/ScopedWords.hpp"
#include "support/game/ScreenFixture.hpp"

namespace zz::test {
namespace {

class LearnedTest : public ScreenFixture {
 protected:
  LearnedTest() {
    manager->make(manager->options);
    manager->make(manager->corner);
    manager->make(manager->gate);
  }
  // The corner through the gate, then its "What we learned".
  void openReport() {
    manager->options->show();
    press(manager->options->mc, "_parents");
    answerGate(true);
    frames(25);
    ASSERT_TRUE(manager->corner->inside);
    press(manager->corner->mc, "_learned");
    ASSERT_TRUE(traces.contains("What we learned."));
  }
  DisplayObjectPtr report() {
    const DisplayObjectContainer& display = manager->context().display;
    return display.getChildAt(display.numChildren() - 1);
  }
  std::string sentence() {
    std::string text;
    for (std::string_view line : {"sentence1", "sentence2"}) {
      auto field = std::dynamic_pointer_cast<TextField>(child(report(), {line}));
      if (field && !field->text().empty()) text += (text.empty() ? "" : " ") + field->text();
    }
    return text;
  }
};

TEST_F(LearnedTest, TheSentenceTellsWhatTheStoreHoldsForThePeriodChosen) {
  // Known over all play only: no day of the last week holds anything.
  pzSO::setText(pzLearning::KEY,
                "all red 6 6 0\nall blue 5 4 1\nall orange 6 1 4 yellow=3 blue=1\n");
  openReport();
  ASSERT_NE(report(), manager->corner->mc) << "over the corner";
  EXPECT_EQ(sentence(), "Knows red and blue well; often gives yellow for orange.");
  press(report(), "_recent");
  EXPECT_EQ(sentence(), "Nothing to show yet: play a few rounds first.");
  press(report(), "_all");
  EXPECT_EQ(sentence(), "Knows red and blue well; often gives yellow for orange.");
  press(report(), "_back");
  EXPECT_EQ(report(), manager->corner->mc) << "back to the corner";

  // Forgotten, the player starts with nothing learned.
  press(manager->corner->mc, "_forget");
  press(child(manager->corner->mc, {"confirm"}), "_forgetYes");
  press(manager->corner->mc, "_learned");
  EXPECT_EQ(sentence(), "Nothing to show yet: play a few rounds first.");
}

TEST_F(LearnedTest, TheSentenceIsWrittenInTheLanguageInUse) {
  const ScopedWords french("fr");
  pzSO::setText(pzLearning::KEY, "all red 6 6 0\nall blue 5 4 1\nall orange 6 1 4 yellow=3\n");
  openReport();
  EXPECT_EQ(
      sentence(),
      "Connaît bien le rouge et le bleu\u00a0; confond souvent la couleur orange avec le jaune.");
}

TEST(LearnedSentence, KnownItemsAndTheMixUpGivenMostOften) {
  auto reportWith =
      [](std::initializer_list<std::pair<std::string_view, pzLearning::Counts>> items) {
        pzLearning::Report r{};
        for (std::size_t i = 0; i < r.size(); ++i) r[i].name = pzLearning::items()[i];
        for (const auto& [name, counts] : items) {
          for (pzLearning::Item& item : r) {
            if (item.name == name) item.counts = counts;
          }
        }
        return r;
      };
  using C = pzLearning::Counts;
  const struct {
    pzLearning::Report report;
    const char* want;
  } cases[] = {
      {reportWith({}), "Nothing to show yet: play a few rounds first."},
      {reportWith({{"red", C{4, 2, 1, {{"blue", 1}}}}}), "Still learning every colour and treat."},
      {reportWith({{"red", C{3, 3, 0, {}}}}), "Knows red well."},
      // Four right to one wrong is known well; fewer is not.
      {reportWith({{"red", C{5, 4, 1, {}}}, {"blue", C{9, 7, 2, {}}}}), "Knows red well."},
      {reportWith({{"cake", C{9, 9, 0, {}}},
                   {"red", C{5, 5, 0, {}}},
                   {"green", C{7, 7, 0, {}}},
                   {"blue", C{4, 4, 0, {}}}}),
       "Knows cake, green and red well."},
      // Things that are not food are no mix-up; the commonest mix-up is named.
      {reportWith({{"juice", C{9, 0, 9, {{"dummy", 6}, {"red", 2}}}},
                   {"green", C{5, 0, 5, {{"yellow", 3}}}}}),
       "Often gives yellow for green."},
      {reportWith({{"juice", C{9, 0, 9, {{"dummy", 9}}}}}),
       "Still learning every colour and treat."},
  };
  for (const auto& c : cases) EXPECT_EQ(pzLearned::sentence(c.report), c.want);
}

TEST(LearnedSentence, LinesBreakBetweenWordsAndKeepAMarkWithTheWordBefore) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(pzLearned::lines("Knows red well.", 40), Lines{"Knows red well."});
  EXPECT_EQ(pzLearned::lines("aaa bbb ccc", 7), (Lines{"aaa bbb", "ccc"}));
  EXPECT_EQ(pzLearned::lines("aaa bbb ; ccc", 7), (Lines{"aaa bbb ;", "ccc"}));
}

}  // namespace
}  // namespace zz::test
