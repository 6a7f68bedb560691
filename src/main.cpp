// SPDX-License-Identifier: GPL-3.0-or-later
// Zibzib as a family runs it: a window on the real clock with sound, the packaged files beside
// the executable or installed in ../share/zibzib/ from it, and the player's store in the
// user's own data folder; it speaks the language chosen on the device, else the system's
// preferred one where it speaks it, else English. Its command line only asks for help, the
// version, or the libraries' own notes (--verbose); it reads no environment.

#define SDL_MAIN_HANDLED  // a plain main: nothing to set up before it here
#include <SDL.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "app/pzGameOnStage.hpp"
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
#include "platform/sdl/MutedStderr.hpp"
#include "platform/sdl/SdlLibraries.hpp"
#include "platform/sdl/SystemLanguages.hpp"
#include "platform/sdl/Window.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "store/pzSO.hpp"

namespace {

constexpr std::string_view USAGE = "usage: zibzib [--verbose]\n       zibzib --help | --version\n";
constexpr std::string_view HELP =
    "\nZibzib, a touch-screen game for young children, in a window (F11: full screen).\n\n"
    "  --verbose   let the sound and window libraries write their own notes on standard error\n"
    "  --help, -h  print this help\n"
    "  --version   print the version\n";

// The sound output; a machine without one plays into SDL's silent driver, so the game keeps
// its timing and runs the same.
std::unique_ptr<zz::MixerAudioDevice> openAudio(zz::Loop& loop) {
  try {
    return std::make_unique<zz::MixerAudioDevice>(loop);
  } catch (const zz::Error& e) {
    zz::trace(std::string("WARNING - ") + e.what() + "; playing without sound");
    // Over the environment's SDL_AUDIODRIVER too, which may name the driver that just failed.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return std::make_unique<zz::MixerAudioDevice>(loop);
  }
}

int play(bool verbose) {
  zz::PackagedFiles::locate(zz::pz::PARAMS_FILE, zz::PackagedFiles::executableFolder());
  // The libraries' notes come while SDL starts its video and audio; the game's own trace
  // says what matters of them (no sound, no display).
  zz::MutedStderr starting(!verbose);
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
  starting.restore();
  zz::Window& shown = *window;
  window->onFullscreenToggled([store = device.get(), &shown](bool on) {
    // While the child lock is on the game stays full screen; F11 changes nothing then.
    if (zz::pzChildLock::on()) {
      shown.setFullscreen(true);
      return;
    }
    store->set("fullscreen", on);
  });
  auto game =
      std::make_unique<zz::pzGameOnStage>(*stage, [] { return std::make_shared<zz::pzManager>(); });
  // The child lock decides on leaving; locked, the game runs full screen, and unlocked it goes
  // back to the device's own choice.
  zz::pzChildLock::connect({[&shown, store = device.get()](bool locked) {
                              shown.setFullscreen(locked ||
                                                  store->getBool("fullscreen").value_or(false));
                            },
                            [&shown] { shown.quit(); }});
  window->setLeaveHandler([&playing = *game](bool escape) {
    zz::pzChildLock::requestQuit(playing.manager().context(), escape);
  });
  stage->start();
  game->start();
  window->run(*runtime);
  zz::pzChildLock::connect({});
  // A game that ended on its repair screen tells whoever started it.
  const int exitCode = game->manager().needsRepairing() ? 1 : 0;

  // The game goes before the services it uses.
  stage->stop();
  game.reset();
  zz::pzSO::close();
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  bool verbose = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::printf("%.*s%.*s", static_cast<int>(USAGE.size()), USAGE.data(),
                  static_cast<int>(HELP.size()), HELP.data());
      return 0;
    }
    if (arg == "--version") {
      std::printf("zibzib %s\n", ZZ_VERSION);
      return 0;
    }
    if (arg != "--verbose") {
      std::fprintf(stderr, "zibzib: %s: unknown option\n%.*s", argv[i],
                   static_cast<int>(USAGE.size()), USAGE.data());
      return 2;
    }
    verbose = true;
  }
  try {
    return play(verbose);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zibzib: %s\n", e.what());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zibzib", e.what(), nullptr);
    return 1;
  }
}
