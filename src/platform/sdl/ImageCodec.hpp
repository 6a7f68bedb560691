// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Image files: decoding PNG and JPEG bytes into images, writing images as PNG.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/Image.hpp"

struct SDL_Surface;

namespace zz {

class ImageCodec {
 public:
  ImageCodec() = delete;

  // The decoded image, or null with the reason in `why` (not an image, truncated, too large).
  static ImagePtr decode(std::string_view bytes, std::string& why);
  // A copy of an SDL surface of any pixel format; null when it cannot be converted.
  static ImagePtr fromSurface(SDL_Surface* surface);
  // Writes a PNG; false with the reason in `why`.
  static bool savePng(const Image& image, const std::string& path, std::string& why);
};

}  // namespace zz
