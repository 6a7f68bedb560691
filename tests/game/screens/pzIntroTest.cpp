// SPDX-License-Identifier: GPL-3.0-or-later
// The intro menu and the mode choice: what their buttons raise and set, and when they take taps.

#include "game/screens/pzInfo.hpp"
#include "game/screens/pzIntro.hpp"
#include "game/screens/pzModer.hpp"
#include "game/screens/pzOptions.hpp"
#include "support/game/ScreenFixture.hpp"

namespace zz::test {
namespace {

class IntroTest : public ScreenFixture {
 protected:
  IntroTest() {
    manager->make(manager->info);
    manager->make(manager->options);
    manager->make(manager->intro);
  }
  pzIntro& intro() { return *manager->intro; }
  DisplayObjectPtr button(std::string_view name) { return child(intro().mc, {"stick", name}); }
};

TEST_F(IntroTest, PlayRaisesTheMenuSelectionWithAClickOnceTheButtonsHaveRisen) {
  auto selections = count(intro(), pz::MENU_SELECTION);
  intro().show();
  frames(20);
  EXPECT_EQ(intro().mc->currentFrame(), 18) << "the clip stops with its buttons up";
  tapOn(button("_play"));
  EXPECT_EQ(selections->n, 1);
  EXPECT_EQ(clicks(), 1u);
}

TEST_F(IntroTest, HelpAndOptionsOpenTheirScreensOnTop) {
  intro().show();
  frames(20);
  tapOn(button("_help"));
  EXPECT_TRUE(manager->info->inside);
  manager->info->hide();
  frames(25);  // the first click has played out
  tapOn(button("_options"));
  EXPECT_TRUE(manager->options->inside);
  EXPECT_EQ(manager->getChildIndex(*manager->options->mc), manager->numChildren() - 1)
      << "on top of the intro";
  EXPECT_EQ(clicks(), 2u);
}

TEST_F(IntroTest, HidingSinksTheButtonsAwayAndIgnoresTapsUntilTheClipIsGone) {
  auto selections = count(intro(), pz::MENU_SELECTION);
  intro().show();
  frames(20);
  intro().hide();
  frames(2);
  tapOn(button("_play"));
  EXPECT_EQ(selections->n, 0) << "a tap during the fade-out reaches nobody";
  EXPECT_TRUE(intro().inside);
  frames(10);
  EXPECT_FALSE(intro().inside) << "removed on GONE";
  EXPECT_EQ(clicks(), 0u);
}

class ModerTest : public ScreenFixture {
 protected:
  ModerTest() { manager->make(manager->moder); }
  pzModer& moder() { return *manager->moder; }
};

TEST_F(ModerTest, ClassicAndBabySetTheModeTraceItAndRaiseTheSelection) {
  for (std::string_view mode : {"baby", "classic"}) {
    SCOPED_TRACE(mode);
    manager->state().mode = pzMode::Time;
    auto selected = count(moder(), pz::MODE_SELECTED);
    moder().show();
    frames(8);
    tapOn(child(moder().mc, {mode, mode}));
    EXPECT_EQ(pz::nameOf(manager->state().mode), mode);
    EXPECT_EQ(selected->n, 1);
    EXPECT_EQ(traces.lines().back(), "Mode is: " + std::string(mode));
    moder().hide();
  }
  EXPECT_EQ(clicks(), 2u);
}

TEST_F(ModerTest, TheTimePanelShowsWithoutAButtonToChoose) {
  auto selected = count(moder(), pz::MODE_SELECTED);
  moder().show();
  frames(8);
  auto panel = child(moder().mc, {"time"});
  EXPECT_TRUE(panel->visible());
  EXPECT_FALSE(child(panel, {"time"})->visible());
  tapOn(panel);
  EXPECT_EQ(selected->n, 0);
  EXPECT_EQ(manager->state().mode, pzMode::Classic);
  EXPECT_EQ(clicks(), 0u);
}

TEST_F(ModerTest, AHiddenModeScreenTakesNoTaps) {
  auto selected = count(moder(), pz::MODE_SELECTED);
  moder().show();
  frames(8);
  auto classic = child(moder().mc, {"classic", "classic"});
  const auto b = classic->getBounds(nullptr);
  moder().hide();
  EXPECT_FALSE(moder().inside);
  platform.tap({b.x + b.width / 2, b.y + b.height / 2});
  EXPECT_EQ(selected->n, 0);
}

}  // namespace
}  // namespace zz::test
