// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/SystemLanguages.hpp"

#include <SDL.h>

#include <cstdlib>

#include "platform/runtime/PosixLanguages.hpp"

namespace zz {

std::vector<std::string> systemLanguages() {
  std::vector<std::string> languages = posixLanguages(std::getenv);
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return languages;
  for (const SDL_Locale* l = locales; l->language; ++l) {
    std::string code = l->language;
    if (l->country) code += std::string("-") + l->country;
    languages.push_back(std::move(code));
  }
  SDL_free(locales);
  return languages;
}

}  // namespace zz
