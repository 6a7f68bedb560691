// SPDX-License-Identifier: GPL-3.0-or-later
// Zibzib as a family runs it: a window on the real clock with sound, the packaged files beside
// the executable or installed in ../share/zibzib/ from it, and the player's store in the
// user's own data folder; it speaks the language chosen on the device, else the system's
// preferred one where it speaks it, else English. It takes no command line and reads no
// environment.

#define SDL_MAIN_HANDLED  // a plain main: nothing to set up before it here
#include <SDL.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "app/pzManager.hpp"
#include "constants/pz.hpp"
#include "core/Error.hpp"
#include "game/screens/pzChildLock.hpp"
#include "lib/utils/Words.hpp"
#include "platform/audio/MixerAudioDevice.hpp"
#include "platform/display/Stage.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/runtime/PackagedFiles.hpp"
#include "platform/runtime/RealRuntime.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/sdl/SdlLibraries.hpp"
#include "platform/sdl/SystemLanguages.hpp"
#include "platform/sdl/Window.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "store/pzSO.hpp"

namespace {

// The sound output; a machine without one plays into SDL's silent driver, so the game keeps
// its timing and runs the same.
std::unique_ptr<zz::MixerAudioDevice> openAudio(zz::Loop& loop) {
  try {
    return std::make_unique<zz::MixerAudioDevice>(loop);
  } catch (const zz::Error& e) {
    zz::trace(std::string("WARNING - ") + e.what() + "; playing without sound");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    return std::make_unique<zz::MixerAudioDevice>(loop);
  }
}

int play() {
  zz::PackagedFiles::locate(zz::pz::PARAMS_FILE, zz::PackagedFiles::executableFolder());
  // On the heap: in the browser the window's loop gives up this function's stack for good.
  const auto sdl = std::make_unique<zz::SdlLibraries>(false);
  const auto runtime = std::make_unique<zz::RealRuntime>(std::random_device{}());
  const auto tweens = std::make_unique<zz::TweenEngine>();
  // Full screen belongs to this device, not to the game's store: kept from one start to the next.
  const auto device = zz::KeyValueStore::openOrInMemory("device", {}, "the full-screen setting");
  zz::Words::use(zz::Words::choose(zz::pzSO::getLanguage(), zz::systemLanguages()));
  const auto audio = openAudio(runtime->loop());
  const auto http = std::make_unique<zz::HttpClient>();

  auto stage = std::make_shared<zz::Stage>();
  const auto window = std::make_unique<zz::Window>("Zibzib", *stage);
  window->setIcon("icon.png");
  window->setFullscreen(device->getBool("fullscreen").value_or(false));
  zz::Window& shown = *window;
  window->onFullscreenToggled([store = device.get(), &shown](bool on) {
    // While the child lock is on the game stays full screen; F11 changes nothing then.
    if (zz::pzChildLock::on()) {
      shown.setFullscreen(true);
      return;
    }
    store->set("fullscreen", on);
  });
  auto manager = std::make_shared<zz::pzManager>();
  stage->addChild(manager);
  // The child lock decides on leaving; locked, the game runs full screen, and unlocked it goes
  // back to the device's own choice.
  zz::pzChildLock::connect({[&shown, store = device.get()](bool locked) {
                              shown.setFullscreen(locked ||
                                                  store->getBool("fullscreen").value_or(false));
                            },
                            [&shown] { shown.quit(); }});
  window->setLeaveHandler(
      [&game = manager->context()](bool escape) { zz::pzChildLock::requestQuit(game, escape); });
  stage->start();
  manager->init();
  window->run(*runtime);
  zz::pzChildLock::connect({});

  // The game goes before the services it uses.
  stage->stop();
  manager->removeFromParent();
  manager.reset();
  zz::pzSO::close();
  return 0;
}

}  // namespace

int main() {
  try {
    return play();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zibzib: %s\n", e.what());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zibzib", e.what(), nullptr);
    return 1;
  }
}
