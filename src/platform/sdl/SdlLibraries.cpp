// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/SdlLibraries.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace zz {

namespace {

// Why the video driver SDL started shows nothing to the player; empty when it does, or when
// SDL's own setting asked for that driver.
std::string withoutDisplay() {
  const char* current = SDL_GetCurrentVideoDriver();
  const std::string driver = current ? current : "";
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if ((driver != "offscreen" && driver != "dummy") || (asked && *asked)) return {};
  return "no display to show the game on (SDL found only its \"" + driver + "\" video driver)";
}

void stopLibraries() {
  IMG_Quit();
  TTF_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace

SdlLibraries::SdlLibraries(bool headless) {
  if (_holders++ > 0) return;
  if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  // The game is one window: closing it quits, and the screen saver stays allowed.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0 ||
      (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) == 0) {
    --_holders;
    throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
  }
  if (headless) return;
  if (const std::string why = withoutDisplay(); !why.empty()) {
    --_holders;
    stopLibraries();
    throw std::runtime_error(why);
  }
}

SdlLibraries::~SdlLibraries() {
  if (--_holders > 0) return;
  stopLibraries();
}

}  // namespace zz
