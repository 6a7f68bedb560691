// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/BuiltinImage.hpp"

#include <string>

#include "art/BuiltinArt.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/sdl/ImageCodec.hpp"

namespace zz {

// Both failures end in the one trace line: `why` starts as the missing-art reason and is handed to
// the decoder, so whatever it holds when no image results is what gets traced.
ImagePtr builtinImage(std::string_view name) {
  auto bytes = builtinArt(name);
  std::string why = "no such art in this build";
  ImagePtr image;
  if (!bytes.empty()) {
    image = ImageCodec::decode(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), why);
  }
  if (!image) trace("ERROR - built-in art " + std::string(name) + ": " + why);
  return image;
}

}  // namespace zz
