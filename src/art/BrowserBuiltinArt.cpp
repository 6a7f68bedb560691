// SPDX-License-Identifier: GPL-3.0-or-later
// In the browser the art is kept out of the game's code, so the first visit stays small: each
// picture is a file of its own under builtinart/, which the page fetches after the intro.
// One asked for before it arrived is fetched there and then.
#include <emscripten/emscripten.h>

#include <map>
#include <string>
#include <vector>

#include "art/BuiltinArt.hpp"
#include "art/BuiltinArtTable.hpp"
#include "platform/runtime/PackagedFiles.hpp"
#include "platform/runtime/Trace.hpp"

namespace {

// Asks the page to put a file that has not arrived yet into the file system; false when the
// page cannot get it either.
EM_JS(int, zz_fetch_packaged_file, (const char* path),
      { return Module.zzFetchNow ? Module.zzFetchNow(UTF8ToString(path)) : 0; });

}  // namespace

namespace zz {

std::span<const std::uint8_t> builtinArt(std::string_view name) {
  bool known = false;
  for (std::size_t i = 0; i < BUILTIN_ART_COUNT; ++i) known = known || name == BUILTIN_ART[i].name;
  if (!known) return {};
  // Read once, kept for the run: the callers decode a fresh image from the bytes every time.
  static std::map<std::string, std::vector<std::uint8_t>, std::less<>> read;
  auto found = read.find(name);
  if (found == read.end()) {
    const std::string path = "builtinart/" + std::string(name) + ".png";
    PackagedFiles::Content file = PackagedFiles::read(path);
    if (!file.ok() && zz_fetch_packaged_file(path.c_str()) != 0) file = PackagedFiles::read(path);
    if (!file.ok()) {
      trace("ERROR - built-in art " + std::string(name) + ": " + file.failure);
      return {};
    }
    found = read.emplace(std::string(name),
                         std::vector<std::uint8_t>(file.bytes.begin(), file.bytes.end()))
                .first;
  }
  return found->second;
}

}  // namespace zz
