// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/SoundManagerFixture.hpp"
#include "support/ScopedGlobals.hpp"

namespace zz {
namespace {

// The sounds the build generates, read as the simulator reads them: every one loads, and the
// lengths come from their MP3 frames.
TEST(pzSoundManagerOnTheGeneratedSounds, LoadsEverySound) {
  HeadlessRuntime rt;
  TweenEngine tweens;
  const test::ScopedPackageFolder package(ZZ_PACKAGE_DIR);
  RecordingAudioDevice device;
  pzSoundManager manager;
  bool ready = false;
  manager.addEventListener(pzSoundManager::SOUND_READY,
                           Listener::of([&](const Event&) { ready = true; }));
  manager.init();
  rt.runUntil([&] { return ready; }, 1000);
  ASSERT_TRUE(ready);
  std::vector<std::string> unavailable;
  for (const auto& [id, sound] : manager.cache().sounds()) {
    if (!sound->ready()) unavailable.push_back(id);
  }
  EXPECT_TRUE(unavailable.empty())
      << unavailable.size() << " sounds did not load, the first " << unavailable.front();
  EXPECT_EQ(manager.cache().sounds().size(), 147u);
  EXPECT_GT(manager.cache().duration("mainLoop"), 60000) << "the main theme is a long piece";
}

}  // namespace
}  // namespace zz
