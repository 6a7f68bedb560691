// SPDX-License-Identifier: GPL-3.0-or-later
// The page fetches each language's files when that language is chosen and starts the game with
// the pack of the one it last heard of (web/page.js).
#include <emscripten/emscripten.h>

#include "platform/runtime/PackagedFiles.hpp"

namespace {

EM_JS(void, zz_bring_language, (const char* code), {
  if (Module.zzBringLanguage) Module.zzBringLanguage(UTF8ToString(code));
});

EM_JS(void, zz_have_language, (const char* code), {
  if (Module.zzHaveLanguage) Module.zzHaveLanguage(UTF8ToString(code));
});

}  // namespace

namespace zz {

void PackagedFiles::bringLanguage(const std::string& code) { zz_bring_language(code.c_str()); }

void PackagedFiles::haveLanguage(const std::string& code) { zz_have_language(code.c_str()); }

}  // namespace zz
