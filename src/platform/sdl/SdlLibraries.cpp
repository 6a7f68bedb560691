#include "platform/sdl/SdlLibraries.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace zz {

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
}

SdlLibraries::~SdlLibraries() {
  if (--_holders > 0) return;
  IMG_Quit();
  TTF_Quit();
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace zz
