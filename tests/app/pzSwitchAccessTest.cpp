// SPDX-License-Identifier: GPL-3.0-or-later
// Switch access on the whole game: the order the highlight takes on each screen, its pace, the
// switch as a key, a click or a tap anywhere, Tab and Enter as two switches, the food sent to
// the mouth by the switch, and the screens for grown-ups that it stands aside from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogs/pzPause.hpp"
#include "game/food/pzFood.hpp"
#include "game/food/pzFoodItem.hpp"
#include "game/hud/pzScore.hpp"
#include "game/hud/pzSidePanelGame.hpp"
#include "game/pzScanner.hpp"
#include "game/screens/pzChoose.hpp"
#include "game/screens/pzInfo.hpp"
#include "game/screens/pzIntro.hpp"
#include "game/screens/pzModer.hpp"
#include "game/screens/pzOptions.hpp"
#include "game/screens/pzParentsCorner.hpp"
#include "game/zib/pzAllZibs.hpp"
#include "game/zib/pzZib.hpp"
#include "platform/display/Stage.hpp"
#include "sim/RoundView.hpp"
#include "support/game/GameFixture.hpp"

namespace zz::test {
namespace {

using Names = std::vector<std::string>;

class SwitchAccessTest : public GameFixture {
 protected:
  // The whole game from its start, switch access on at a pace of 1 s; up to the intro.
  void start() {
    pzScanner::setOn(true);
    pzScanner::setPaceMs(1000);
    device = std::make_unique<RecordingAudioDevice>(64);
    manager->init();
    waitFor([this] { return manager->intro->inside && scanner().active(); });
  }
  pzScanner& scanner() { return *manager->context().scanner; }
  void waitFor(const std::function<bool()>& done, double ms = 10000) {
    ASSERT_TRUE(platform.runtime().runUntil(done, ms));
  }
  Names order() {
    Names names;
    for (const auto& object : scanner().order()) names.push_back(object->name());
    return names;
  }
  std::string on() {
    const auto object = scanner().highlighted();
    return object ? object->name() : "(none)";
  }
  void key(std::string_view name) { platform.stage().keyDown(name); }
  // Tab until the highlight is on `target`.
  void tabTo(const DisplayObjectPtr& target) {
    for (int i = 0; i < 12 && scanner().highlighted() != target; ++i) key("tab");
    ASSERT_EQ(scanner().highlighted(), target);
  }
  // Into a live round by the one switch: play, classic, the pink creature.
  void intoPlay() {
    start();
    key("space");  // play: the first choice
    waitFor([this] { return manager->moder->inside && on() == "classic"; });
    EXPECT_EQ(order(), (Names{"classic", "baby"})) << "the time mode has no button";
    platform.stage().mouseDown(5, 5);  // a click anywhere chooses too
    platform.stage().mouseUp(5, 5);
    waitFor([this] { return manager->chooser->inside && scanner().order().size() == 3; });
    const auto& zibs = manager->zibs->allZibs;
    EXPECT_EQ(scanner().order(),
              (std::vector<DisplayObjectPtr>{zibs[0]->touch, zibs[1]->touch, zibs[2]->touch}))
        << "the creatures, once landed, in their order";
    tabTo(manager->zibs->byColor(pzZibColor::Pink)->touch);
    platform.tap({1000, 590});  // and a tap anywhere
    waitFor([this] { return manager->state().ready; });
  }
};

TEST_F(SwitchAccessTest, TheHighlightStepsThroughTheIntroAtThePaceAndSpaceChooses) {
  start();
  EXPECT_EQ(order(), (Names{"_play", "_help", "_options"}));
  Names seen{on()};
  for (int i = 0; i < 3; ++i) {
    platform.advance(1000);
    seen.push_back(on());
  }
  EXPECT_EQ(seen, (Names{"_play", "_help", "_options", "_play"})) << "one a second, round again";
  platform.advance(1000);
  key("space");
  EXPECT_TRUE(manager->info->inside) << "space chose help";
  EXPECT_EQ(order(), (Names{"_back", "_next", "_close"})) << "the pager on top";
}

TEST_F(SwitchAccessTest, EachScreenOffersItsChoicesInOrder) {
  intoPlay();
  EXPECT_EQ(manager->state().mode, pzMode::Classic);
  EXPECT_EQ(manager->myZib(), manager->zibs->byColor(pzZibColor::Pink));
  // In play: the food that takes a grab, then the pause button last.
  waitFor([this] { return scanner().order().size() >= 2; });
  const auto play = scanner().order();
  EXPECT_EQ(play.back(), manager->round->panel->pauseButton());
  for (std::size_t i = 0; i + 1 < play.size(); ++i) {
    EXPECT_TRUE(std::ranges::any_of(manager->food->foodItems,
                                    [&](const auto& item) { return item->mc == play[i]; }))
        << "choice " << i << " is a food item";
  }
  tabTo(manager->round->panel->pauseButton());
  key("enter");
  ASSERT_TRUE(manager->state().inPause);
  EXPECT_EQ(order(), (Names{"_resume", "_retry", "_menu", "_help", "_options"}));
  platform.advance(3000);
  EXPECT_EQ(on(), "_resume") << "since the first Tab the frame waits for the next on every screen";
  tabTo(manager->pauser->button("_options"));
  key("enter");
  EXPECT_EQ(order(), (Names{"_back", "_reset", "_music", "_effects", "_tutorial"}))
      << "the way to the parents' corner is never highlighted";
  key("enter");  // back
  EXPECT_EQ(on(), "_resume") << "the pause screen on top again, from its first choice";
  key("enter");
  EXPECT_FALSE(manager->state().inPause);
  EXPECT_EQ(scanner().order().back(), manager->round->panel->pauseButton()) << "play again";
}

TEST_F(SwitchAccessTest, ChosenFoodGoesToTheMouthAsADropThere) {
  intoPlay();
  const sim::RoundView view(*manager);
  // The creature was chosen by Tab: the frame waits for Tab here too.
  waitFor([&] { return !view.grabbable().empty(); });
  pzFoodItem* item = view.grabbable().front();
  tabTo(item->mc);
  const bool fits = view.fits(*item);
  const int score = manager->round->score->val;
  key("space");
  EXPECT_FALSE(item->waiting) << "on its way";
  platform.advance(350);  // its flight to the mouth, as the second of two taps sends it
  EXPECT_EQ(item->eaten, fits) << "right food is eaten, wrong food refused";
  platform.advance(250);  // the bite
  EXPECT_EQ(manager->round->score->val > score, fits) << "scored as a drop at the mouth";
}

TEST_F(SwitchAccessTest, TheGrownUpsScreensAreNeverScannedButTheirScreenStillAnswers) {
  start();
  key("tab");
  key("tab");
  key("enter");
  ASSERT_TRUE(manager->options->inside);
  // The parents' button is not among the choices, but a press on it reaches it.
  const auto parents = manager->options->mc->getChildByName("_parents");
  const auto b = parents->getBounds(nullptr);
  platform.tap({b.x + b.width / 2, b.y + b.height / 2});
  ASSERT_TRUE(manager->gate->waiting());
  EXPECT_FALSE(scanner().active()) << "the scanner stands aside";
  EXPECT_EQ(scanner().highlighted(), nullptr);
  key("space");
  key("enter");
  EXPECT_EQ(manager->gate->entered(), "") << "the switch keys do nothing on the gate";
  answerGate(true);
  ASSERT_TRUE(manager->corner->inside);
  EXPECT_FALSE(scanner().active());
  // The grown-up turns switch access off with a tap: stored, and the highlight goes.
  const auto row = manager->corner->mc->getChildByName("_switchAccess");
  const auto r = row->getBounds(nullptr);
  platform.tap({r.x + r.width / 2, r.y + r.height / 2});
  EXPECT_FALSE(pzScanner::on());
  manager->corner->hide();
  EXPECT_FALSE(scanner().active()) << "off on the options too";
  EXPECT_EQ(platform.stage().numChildren(), 1) << "no cover left on the stage";
}

}  // namespace
}  // namespace zz::test
