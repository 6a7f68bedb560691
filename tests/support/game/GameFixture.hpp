// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game on the headless platform: virtual time, a started stage with the manager on it, the
// shipped package folder (clips, parameters, sounds), and a store in a fresh
// folder. Tests add the objects they need: the round of a mode, the sound manager on a
// recording device, the frame loop. Frames are driven by virtual time, so timers, tweens and
// delayed calls interleave with them as in play.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "app/pzManager.hpp"
#include "constants/pz.hpp"
#include "game/dialogs/pzGate.hpp"
#include "game/round/pzMeter.hpp"
#include "game/round/pzRound.hpp"
#include "platform/audio/RecordingAudioDevice.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "sound/pzSoundManager.hpp"
#include "store/StoreFolder.hpp"
#include "support/ScopedGlobals.hpp"

namespace zz::test {

class GameFixture : public ::testing::Test {
 protected:
  static constexpr double FRAME_MS = 40;

  GameFixture() {
    manager = std::make_shared<pzManager>();
    platform.stage().addChild(manager);
  }
  ~GameFixture() override {
    manager->removeFromParent();
    manager.reset();
  }

  // The round of `mode`, with the shipped parameters read, and the frame loop running.
  pzRound& playRound(pzMode mode) {
    manager->state().mode = mode;
    manager->make(manager->round);
    platform.advance(0);
    EXPECT_TRUE(manager->round->paramsRead()) << "the shipped parameters file arrives at once";
    manager->startEngine();
    return *manager->round;
  }
  // The same, by the mode's name ("classic", "time" or "baby").
  pzRound& playRound(std::string_view name) { return playRound(pz::named<pzMode>(name).value()); }
  // Round `n` set up and live in a game, its tick timer running, as the opening of a round
  // leaves it.
  void goLive(int n = 1) {
    manager->state().inGame = true;
    manager->round->setRound(n);
    manager->round->meter->reset();
    manager->round->resetTimer();
    manager->state().ready = true;
  }
  pzMeter& meter() { return *manager->round->meter; }

  // The sound manager on a recording device, with every configured sound loaded.
  void withSounds() {
    device = std::make_unique<RecordingAudioDevice>(64);
    manager->soundsManager = std::make_shared<pzSoundManager>();
    manager->linkObjects();
    manager->soundsManager->init();
    platform.runtime().runUntil([this] { return manager->soundsManager->ready(); }, 5000);
    ASSERT_TRUE(manager->soundsManager->ready()) << "the shipped sounds load";
    device->clear();
  }
  // Plays of the sound file `file` (e.g. "highscore.mp3") since withSounds.
  std::size_t plays(std::string_view file) const { return device->playsOf(file).size(); }

  void frames(int n) { platform.advance(n * FRAME_MS); }

  // Taps the waiting gate's code on its pad, as a grown-up would (after the wait of a wrong
  // answer before), or with its last digit wrong.
  void answerGate(bool right) {
    ASSERT_TRUE(manager->gate && manager->gate->waiting()) << "a gate waits";
    platform.advance(manager->gate->secondsToWait() * 1000.0);
    std::string code = manager->gate->code();
    if (!right) code.back() = static_cast<char>('0' + (code.back() - '0' + 1) % 10);
    for (char digit : code) {
      const auto r = manager->gate->button(pzGate::KEYS[static_cast<std::size_t>(digit - '0')])
                         ->getBounds(nullptr);
      platform.tap({r.x + r.width / 2, r.y + r.height / 2});
    }
  }

  // Declared in the order they must be made: the store and sound device before the manager's
  // objects use them, the manager last so it goes first.
  ScopedPackageFolder package{ZZ_TEST_PACKAGE_DIR};
  HeadlessPlatform platform{7};
  StoreFolder store;
  std::unique_ptr<RecordingAudioDevice> device;
  std::shared_ptr<pzManager> manager;
};

}  // namespace zz::test
