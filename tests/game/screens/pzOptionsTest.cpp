// SPDX-License-Identifier: GPL-3.0-or-later
// The options: check boxes stored through the local store, the tips switch and the reset of
// the bests (the way to the parents' corner is tested with the corner).

#include "game/dialogs/pzPause.hpp"
#include "game/hud/pzScore.hpp"
#include "game/screens/pzOptions.hpp"
#include "game/tip/pzTip.hpp"
#include "platform/display/TextField.hpp"
#include "store/pzSO.hpp"
#include "support/ScopedStore.hpp"
#include "support/game/ScreenFixture.hpp"

namespace zz::test {
namespace {

// Taps the controls of the options screen and checks the results where they take effect: in the
// local store, in the tips switch, in the running round and on the pause screen. The store is the
// state these tests share with the screen, so values are put there before the screen is shown and
// read back after the taps. Closing the store in between makes the next read stand for a new run.
class OptionsTest : public ScreenFixture {
 protected:
  OptionsTest() {
    manager->make(manager->tip);
    manager->make(manager->options);
  }
  pzOptions& options() { return *manager->options; }
  // Members are built before the constructor's body makes the tip, so the lambda looks up
  // manager->tip when it is called and not when it is created.
  ScopedTipsSwitch tips{[this](bool on) { manager->tip->on = on; }};
  void tapControl(std::string_view name) { press(options().mc, name); }
};

TEST_F(OptionsTest, TheBoxesShowTheStoredPreferencesAndTheTipsSwitch) {
  pzSO::setSoundPrefs(true, false);
  manager->tip->on = true;
  options().show();
  EXPECT_TRUE(options().ticked("_effects"));
  EXPECT_FALSE(options().ticked("_music"));
  EXPECT_TRUE(options().ticked("_tutorial"));
}

TEST_F(OptionsTest, TappingTheMusicBoxStoresBothPreferencesForTheNextRun) {
  options().show();
  tapOn(child(options().mc, {"_music", "vi"}));  // the tick lets the tap through to its box
  // Lets the tap play out before the tick is read.
  frames(25);
  EXPECT_FALSE(options().ticked("_music"));
  pzSO::close();
  EXPECT_FALSE(pzSO::getPref("musicPref"));
  EXPECT_TRUE(pzSO::getPref("effectsPref")) << "the effects keep the state their tick shows";
  tapControl("_effects");
  tapControl("_music");
  pzSO::close();
  EXPECT_TRUE(pzSO::getPref("musicPref"));
  EXPECT_FALSE(pzSO::getPref("effectsPref"));
}

TEST_F(OptionsTest, TheTutorialBoxSwitchesTheTipsAtOnceEvenAfterTheirLastSession) {
  // With its sessions used up the tips start switched off. Ticking the box sets the count back to
  // 0, and clearing it puts the count at 3, which the two traces show.
  pzSO::tipSessionCount(pz::TIP_SHOW_SESSIONS);
  options().show();
  EXPECT_FALSE(options().ticked("_tutorial"));
  tapControl("_tutorial");
  EXPECT_TRUE(manager->tip->on);
  EXPECT_EQ(traces.lines().back(), "Tip Sessions: 0");
  tapControl("_tutorial");
  EXPECT_FALSE(manager->tip->on);
  EXPECT_EQ(traces.lines().back(), "Tip Sessions: 3");
}

TEST_F(OptionsTest, ResetClearsEveryModesBestAndTheGameCount) {
  for (std::string_view mode : {"baby", "time", "classic"}) {
    // The same call records and reads: it is given a result and answers with the best so far.
    // Passing 900 stores a best, and passing 0 later cannot beat one, so it just reads. After the
    // reset a score reads 0 but a level reads 1, the lowest level there is to show.
    pzSO::getBestFromSO(std::string("score").append(mode), 900);
    pzSO::getBestFromSO(std::string("level").append(mode), 7);
  }
  pzSO::sessionCount(4);
  manager->round->reset();
  options().show();
  tapControl("_reset");
  for (std::string_view mode : {"baby", "time", "classic"}) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(pzSO::getBestFromSO(std::string("score").append(mode), 0), 0);
    EXPECT_EQ(pzSO::getBestFromSO(std::string("level").append(mode), 0), 1);
  }
  EXPECT_EQ(pzSO::sessionCount(), 0) << "the rate request's schedule starts again";
  EXPECT_TRUE(manager->round->score->brokenHighscore) << "this game's score counts as a new best";
  EXPECT_EQ(clicks(), 1u);
}

TEST_F(OptionsTest, ResetShowsTheFreshBestsOnThePauseScreen) {
  manager->state().mode = pzMode::Classic;
  pzSO::getBestFromSO("scoreclassic", 900);
  manager->make(manager->pauser);
  auto best = [&] {
    // Looks the field up at each call, so the value is what the pause screen shows at that moment.
    auto text =
        std::dynamic_pointer_cast<TextField>(manager->pauser->mc->getChildByName("bestScore"));
    return text ? text->text() : "<no bestScore>";
  };
  manager->pauser->updateHighscores();
  // Proves that the old best was on the screen, so that the "0" below is a change and not the
  // field's first text.
  ASSERT_EQ(best(), "900");
  options().show();
  tapControl("_reset");
  EXPECT_EQ(best(), "0") << "the pause screen must not show the best just reset";
}

TEST_F(OptionsTest, BackClosesTheScreenAndItsControlsGoQuiet) {
  options().show();
  // Fetched while the screen is open, to have a box to tap once it has closed.
  const auto music = child(options().mc, {"_music"});
  tapControl("_back");
  EXPECT_FALSE(options().inside);
  tapOn(music);
  EXPECT_TRUE(pzSO::getPref("musicPref")) << "a closed screen's box cannot be tapped";
  EXPECT_EQ(clicks(), 1u);
}

}  // namespace
}  // namespace zz::test
