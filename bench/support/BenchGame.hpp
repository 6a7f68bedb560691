// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole game on the headless platform, played as the simulator plays it: the manager on a
// started stage, the shipped package folder, a recording audio device (or the window's mixer on
// SDL's silent driver, which decodes what it plays), one pair of hands and the simulated player.
// Set PackagedFiles' folder and the store's before making one.

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "app/pzManager.hpp"
#include "platform/audio/MixerAudioDevice.hpp"
#include "platform/audio/RecordingAudioDevice.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "sim/Player.hpp"
#include "sim/TouchInput.hpp"
#include "store/pzSO.hpp"

namespace zz::bench {

class BenchGame {
 public:
  static constexpr double FRAME_MS = 40;

  enum class Sound { Recorded, Mixed };

  BenchGame(std::uint64_t seed, sim::Bot bot, sim::MenuChoices choices,
            Sound sound = Sound::Recorded)
      : platform(seed),
        mixer(sound == Sound::Mixed ? openMixer(platform) : nullptr),
        manager(std::make_shared<pzManager>()) {
    platform.stage().addChild(manager);
    manager->init();
    player = std::make_unique<sim::Player>(*manager, fingers, bot, std::move(choices));
  }
  // The store closed while the runtime its save of the answers needs is still there.
  ~BenchGame() {
    manager->removeFromParent();
    pzSO::close();
  }
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  // One frame: the player looks and touches, then 40 ms pass.
  void frame() {
    player->frame();
    platform.advance(FRAME_MS);
  }
  // Frames through loading and the menus until round 1 is live; false if it never is.
  bool reachFirstRound(int maxFrames = 2000) {
    for (int f = 0; f < maxFrames && !manager->state().ready; ++f) frame();
    return manager->state().ready;
  }

  HeadlessPlatform platform;
  RecordingAudioDevice device{64, 0};       // as the simulator: nothing is read back
  std::unique_ptr<MixerAudioDevice> mixer;  // made after `device`, so current over it
  std::shared_ptr<pzManager> manager;
  sim::TouchInput fingers{platform};
  std::unique_ptr<sim::Player> player;

 private:
  static std::unique_ptr<MixerAudioDevice> openMixer(HeadlessPlatform& platform) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // NOLINT(concurrency-mt-unsafe): before any thread
    return std::make_unique<MixerAudioDevice>(platform.runtime().loop());
  }
};

}  // namespace zz::bench
