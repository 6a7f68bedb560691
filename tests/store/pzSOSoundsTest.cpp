// SPDX-License-Identifier: GPL-3.0-or-later
// The stored sound preferences acting on the game's real sound manager.

#include <gtest/gtest.h>

#include "sound/SoundManagerFixture.hpp"
#include "store/StoreFolder.hpp"
#include "store/pzSO.hpp"
#include "support/ScopedStore.hpp"

namespace zz {
namespace {

constexpr double MUSIC_LEVEL = 0.47;  // the menu level of the shipped theme

class pzSOSoundsTest : public test::SoundManagerTest {
 protected:
  // The manager ready, the theme and an effect playing.
  void play() {
    start();
    _manager.playMusic();
    _manager.playEffect("colorChange");
  }
  double music() const { return levelOf("mainLoop.mp3"); }
  double effect() const { return levelOf("colorChange.mp3"); }

  test::StoreFolder _store;
  test::ScopedStoreSounds _sounds{&_manager};
};

TEST_F(pzSOSoundsTest, EachCheckBoxTapStoresAndAppliesBothPreferences) {
  play();
  struct Case {
    bool effects;
    bool music;
  };
  for (const Case c :
       {Case{true, false}, Case{false, true}, Case{false, false}, Case{true, true}}) {
    pzSO::setSoundPrefs(c.effects, c.music);
    EXPECT_NEAR(music(), c.music ? MUSIC_LEVEL : 0, 1e-12)
        << "effects " << c.effects << ", music " << c.music;
    EXPECT_EQ(effect() > 0, c.effects) << "effects " << c.effects << ", music " << c.music;
    EXPECT_EQ(pzSO::getPref("effectsPref"), c.effects);
    EXPECT_EQ(pzSO::getPref("musicPref"), c.music);
  }
}

TEST_F(pzSOSoundsTest, DeactivationSilencesEverythingAndActivationRestoresTheStoredPreferences) {
  play();
  pzSO::setSoundPrefs(true, false);
  pzSO::updateSoundsPref(false, false);
  EXPECT_EQ(music(), 0);
  EXPECT_EQ(effect(), 0);
  EXPECT_TRUE(pzSO::getPref("effectsPref")) << "deactivation stores nothing";
  pzSO::loadSoundPref();
  EXPECT_EQ(music(), 0);
  EXPECT_GT(effect(), 0);
}

TEST_F(pzSOSoundsTest, APreviousRunsPreferenceAppliesBeforeTheConfigurationIsRead) {
  _store.openDirect()->set("musicPref", false);
  pzSO::loadSoundPref();  // at start, before the sound manager reads its configuration
  play();
  EXPECT_EQ(music(), 0) << "the theme starts muted";
  EXPECT_GT(effect(), 0) << "an absent preference means on";
}

}  // namespace
}  // namespace zz
