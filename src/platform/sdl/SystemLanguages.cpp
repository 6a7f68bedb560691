// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/SystemLanguages.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "platform/runtime/PosixLanguages.hpp"

namespace zz {

std::vector<std::string> systemLanguages() {
  std::vector<std::string> named = posixLanguages(std::getenv);
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    for (const SDL_Locale* l = locales; l->language; ++l) {
      std::string code = l->language;
      if (l->country) code += std::string("-") + l->country;
      named.push_back(std::move(code));
    }
    SDL_free(locales);
  }
  // The environment and SDL name the same languages: each once, where it first came.
  std::vector<std::string> languages;
  for (std::string& code : named)
    if (std::find(languages.begin(), languages.end(), code) == languages.end())
      languages.push_back(std::move(code));
  return languages;
}

}  // namespace zz
