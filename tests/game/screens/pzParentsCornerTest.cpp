// SPDX-License-Identifier: GPL-3.0-or-later
// The parents' corner: reached from the options only through the gate, its switches stored and
// shown, forgetting the player after a second question, and its links behind the gate again.

#include <gtest/gtest.h>

#include "game/dialogs/pzGate.hpp"
#include "game/pzPlayTime.hpp"
#include "game/screens/pzChildLock.hpp"
#include "game/screens/pzOptions.hpp"
#include "game/screens/pzParentsCorner.hpp"
#include "lib/utils/Words.hpp"
#include "platform/display/TextField.hpp"
#include "platform/net/Browser.hpp"
#include "store/pzLogger.hpp"
#include "store/pzSO.hpp"
#include "support/game/ScreenFixture.hpp"

namespace zz::test {
namespace {

class CornerTest : public ScreenFixture {
 protected:
  CornerTest() {
    manager->make(manager->options);
    manager->make(manager->corner);
    manager->make(manager->gate);
  }
  pzParentsCorner& corner() { return *manager->corner; }
  pzGate& gate() { return *manager->gate; }
  void answer(bool right) {
    answerGate(right);
    frames(25);
  }
  // The options, the parents' button and the right answer.
  void openCorner() {
    manager->options->show();
    press(manager->options->mc, "_parents");
    answer(true);
    // A fatal assertion leaves just this helper, not the test that called it, so the test runs on
    // after a failure here.
    ASSERT_TRUE(corner().inside);
  }

  std::vector<std::string> opened;

 private:
  // Returning true tells the caller that the page was opened. Declared after the list it fills,
  // the opener is destroyed first, so it cannot outlive the list.
  Browser::ScopedOpener _opener{[this](const std::string& url) {
    opened.push_back(url);
    return true;
  }};
};

TEST_F(CornerTest, TheCornerOpensOnlyOnTheRightAnswer) {
  manager->options->show();
  press(manager->options->mc, "_parents");
  ASSERT_TRUE(gate().waiting());
  answer(false);
  EXPECT_FALSE(corner().inside) << "a wrong answer keeps it shut";
  press(manager->options->mc, "_parents");
  // Moves the clock by the whole time allowed for an answer, in milliseconds, without giving one.
  platform.advance(pzGate::ANSWER_SECONDS * 1000);
  EXPECT_FALSE(corner().inside) << "so does no answer";
  openCorner();
  press(corner().mc, "_back");
  EXPECT_FALSE(corner().inside);
  EXPECT_TRUE(manager->options->inside) << "back to the options under it";
}

TEST_F(CornerTest, EachSwitchShowsAndStoresItsSetting) {
  openCorner();
  EXPECT_FALSE(corner().showsOn("_childLock")) << "the child lock is off at first";
  EXPECT_FALSE(corner().showsOn("_reports")) << "so are the reports";
  EXPECT_EQ(pzSO::getUserID(), "") << "and no identity exists";
  EXPECT_FALSE(corner().showsOn("_switchAccess")) << "switch access is off at first";
  EXPECT_FALSE(corner().showsOn("_calm")) << "so is calm mode";
  for (std::string_view name : {"_childLock", "_reports", "_switchAccess", "_calm"})
    press(corner().mc, name);
  for (std::string_view name : {"_childLock", "_reports", "_switchAccess", "_calm"})
    EXPECT_TRUE(corner().showsOn(name)) << name;
  // Closes the store so that the checks below read what was really written, not what was still
  // held in memory.
  pzSO::close();
  EXPECT_TRUE(pzChildLock::on()) << "kept in the store";
  EXPECT_TRUE(pzSO::getFlag(pzSO::REPORTS_ON, false));
  EXPECT_TRUE(pzSO::getFlag("switchAccess", false));
  EXPECT_TRUE(pzSO::getFlag("calmMode", false));
  EXPECT_EQ(pzSO::getUserID().size(), 10u) << "the identity is made as they are turned on";
  press(corner().mc, "_back");
  openCorner();
  EXPECT_TRUE(corner().showsOn("_childLock")) << "shown as stored when the corner opens again";
  EXPECT_TRUE(corner().showsOn("_reports"));
  EXPECT_TRUE(corner().showsOn("_switchAccess"));
  EXPECT_TRUE(corner().showsOn("_calm"));
}

TEST_F(CornerTest, TheScanPaceButtonStepsThroughItsFourPacesAndStoresEach) {
  auto shown = [this] {
    auto name = std::dynamic_pointer_cast<TextField>(child(corner().mc, {"_scanPace", "name"}));
    return name ? name->text() : std::string("no name field");
  };
  // The paces go round in rising order, 1000, 1500, 2000, 3000, and then from the longest to the
  // shortest. A stored value outside them counts as 2000, so the first tap leads to 3000.
  pzSO::setNumber("scanPaceMs", 1234);  // not a pace the corner offers: the default
  openCorner();
  EXPECT_EQ(shown(), "2 s");
  for (const auto& [stored, text] : {std::pair{3000, "3 s"}, std::pair{1000, "1 s"},
                                     std::pair{1500, "1.5 s"}, std::pair{2000, "2 s"}}) {
    press(corner().mc, "_scanPace");
    // The fallback of -1 is no pace, so a value that was never stored cannot pass for a right one.
    EXPECT_EQ(pzSO::getNumber("scanPaceMs", -1), stored);
    EXPECT_EQ(shown(), text);
  }
  EXPECT_EQ(traces.lines().back(), "Parents' corner: scan pace 2000 ms.");
}

TEST_F(CornerTest, TheLanguageButtonGoesRoundTheLanguagesKeepsTheChoiceAndHasTheGameStartAgain) {
  std::vector<std::string> restarts;
  // The callback just records the code and loads no words, so English stays the language in use
  // for the whole test, whatever is chosen.
  manager->onLanguageChange([&restarts](const std::string& code) { restarts.push_back(code); });
  auto shown = [this] {
    auto name = std::dynamic_pointer_cast<TextField>(child(corner().mc, {"_language", "name"}));
    return name ? name->text() : std::string("no name field");
  };
  openCorner();
  EXPECT_EQ(shown(), "English") << "none chosen yet: the language in use";
  press(corner().mc, "_language");
  EXPECT_EQ(shown(), "Français");
  EXPECT_EQ(traces.lines().back(), "Parents' corner: language fr.");
  // Twelve languages make the round: the first tap reached the second of them, ten more reach the
  // last, and one more comes back to the first.
  for (int i = 0; i < 10; ++i) press(corner().mc, "_language");
  EXPECT_EQ(shown(), "Suomi");
  press(corner().mc, "_language");
  EXPECT_EQ(shown(), "English") << "round to the first again";
  // Leaves French chosen when the corner closes. Passing through the others on the way must not
  // have started the game again.
  press(corner().mc, "_language");
  EXPECT_TRUE(restarts.empty()) << "the grown-up taps on through the languages in the corner";
  pzSO::close();
  EXPECT_EQ(pzSO::getLanguage(), "fr") << "kept in the store";
  press(corner().mc, "_back");
  EXPECT_EQ(restarts, std::vector<std::string>{"fr"})
      << "the holder starts the game again in it as the corner closes";
  openCorner();
  EXPECT_EQ(shown(), "Français") << "shown as stored when the corner opens again";
  // From French, the second of twelve, eleven taps go on past the last and end on English.
  for (int i = 0; i < 11; ++i) press(corner().mc, "_language");
  EXPECT_EQ(shown(), "English");
  press(corner().mc, "_back");
  EXPECT_EQ(restarts.size(), 1u) << "back to the language in use: nothing to start again";
  openCorner();
  // English was the last choice stored, so this tap makes it French again before the player is
  // forgotten.
  press(corner().mc, "_language");
  press(corner().mc, "_forget");
  tapOn(child(corner().mc, {"confirm", "_forgetYes"}));
  EXPECT_EQ(pzSO::getLanguage(), "fr") << "a new player on the same device keeps its language";
}

TEST_F(CornerTest, ThePlayTimeButtonStepsThroughTheChoicesAndStoresEach) {
  auto shown = [this] {
    auto name = std::dynamic_pointer_cast<TextField>(child(corner().mc, {"_playTime", "name"}));
    return name ? name->text() : std::string("no name field");
  };
  // A value between two choices is shown as it stands, and the next tap goes on to the next larger
  // one, from 12 to 15. After 45 comes 0, which means no limit, and then 10, the smallest.
  pzSO::setNumber(pzPlayTime::MINUTES_KEY, 12);  // set by hand: between two choices
  openCorner();
  EXPECT_EQ(shown(), "12 min");
  for (const auto& [stored, text] :
       {std::pair{15, "15 min"}, std::pair{20, "20 min"}, std::pair{30, "30 min"},
        std::pair{45, "45 min"}, std::pair{0, "No limit"}, std::pair{10, "10 min"}}) {
    press(corner().mc, "_playTime");
    // Here 0 is a real choice, so the fallback of -1 tells "no limit" from nothing stored.
    EXPECT_EQ(pzSO::getNumber(pzPlayTime::MINUTES_KEY, -1), stored);
    EXPECT_EQ(shown(), text);
  }
  EXPECT_EQ(traces.lines().back(), "Parents' corner: play time 10 minutes.");
}

TEST_F(CornerTest, TheReportsLineSaysWhetherThisBuildNamesAServer) {
  // The logger needs a source to ask about the game. This one is never ready and answers with
  // nothing, so the corner's two lines depend on the endpoint alone.
  struct NoGame : pzReportSource {
    bool ready() const override { return false; }
    std::string mode() const override { return {}; }
    std::string avatar() const override { return {}; }
    void calcTime() override {}
    Counters counters() const override { return {}; }
    int score() const override { return 0; }
    int level() const override { return 0; }
  } noGame;
  auto shown = [this](const char* line) { return child(corner().mc, {line})->visible(); };
  for (const char* endpoint : {"", "http://127.0.0.1:9/AnalyticsWeb/el"}) {
    manager->logger = std::make_shared<pzLogger>(noGame, pzLogger::Settings{endpoint, "pass"});
    // Linked again after each change of the logger and before the corner opens, so that the corner
    // is shown with the new one in place.
    manager->linkObjects();
    openCorner();
    const bool server = *endpoint != '\0';
    EXPECT_EQ(shown("reportsSent"), server) << endpoint;
    EXPECT_EQ(shown("reportsKept"), !server) << endpoint;
    // Closes both screens, so the next round can go the whole way in again from the options.
    press(corner().mc, "_back");
    press(manager->options->mc, "_back");
  }
  // The logger was built on noGame, a local of this test, while the manager belongs to the fixture
  // and lives longer. It must let go of the logger before noGame goes out of scope.
  manager->logger.reset();
  manager->linkObjects();
}

TEST_F(CornerTest, ForgettingThePlayerAsksTwiceThenStartsAfresh) {
  // Turning the reports on creates the identity, which gives the test one to compare with after
  // forgetting.
  pzSO::setReportsOn(true);
  const std::string before = pzSO::getUserID();
  // Each call counts one up and returns the new count. After three calls a fourth would give at
  // least 4, so the 1 expected after forgetting shows that counting began again, with that very
  // call as the first.
  for (int i = 0; i < 3; ++i) pzSO::gameCount(), pzSO::eventCount();
  pzSO::getBestFromSO("scoreclassic", 900);
  pzSO::tipSessionCount(3);
  openCorner();
  press(corner().mc, "_forget");
  ASSERT_TRUE(corner().confirming());
  // Pressed while the question is up, so the child lock must stay as it was.
  press(corner().mc, "_childLock");
  EXPECT_FALSE(pzChildLock::on()) << "only the second question answers while it is up";
  tapOn(child(corner().mc, {"confirm", "_forgetNo"}));
  EXPECT_FALSE(corner().confirming());
  EXPECT_EQ(pzSO::getUserID(), before) << "keep: nothing forgotten";
  press(corner().mc, "_forget");
  tapOn(child(corner().mc, {"confirm", "_forgetYes"}));
  EXPECT_FALSE(corner().confirming());
  EXPECT_NE(pzSO::getUserID(), before);
  EXPECT_EQ(pzSO::gameCount(), 1);
  EXPECT_EQ(pzSO::eventCount(), 1);
  // Asking with 0 sets no new best, so it shows whether the 900 stored above is gone.
  EXPECT_EQ(pzSO::getBestFromSO("scoreclassic", 0), 0);
  EXPECT_EQ(traces.lines().back(), "Parents' corner: the player is forgotten; a new one starts.");
}

TEST_F(CornerTest, TheMakersLinksWaitForTheRightAnswerAndMakeNoClick) {
  openCorner();
  for (std::string_view site : {"_site1", "_site2", "_site3"}) {
    // Taken anew for each link, since answering the gate for the link before may have added clicks
    // of its own.
    const std::size_t clicksBefore = clicks();
    press(corner().mc, site);
    ASSERT_TRUE(gate().waiting()) << site;
    EXPECT_EQ(clicks(), clicksBefore) << "a web link does not click";
    // Each link is tried with a wrong answer and then a right one. Six presses must therefore open
    // three pages, in the order of the links.
    answer(false);
    press(corner().mc, site);
    answer(true);
  }
  ASSERT_EQ(opened.size(), 3u) << "each once, after its right answer";
  // The links are named from 1 and the list counts from 0, so opened[0] is compared with the
  // address of "_site1".
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(opened[i], pz::lookup(pz::LINKS, "_site" + std::to_string(i + 1))->url);
}

}  // namespace
}  // namespace zz::test
