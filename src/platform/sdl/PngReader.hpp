// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The kind of PNG file the game's art is made of (8 bits a channel, RGBA, not interlaced),
// read without the image library: its compressed data inflated in one pass straight into the
// image's own buffer and unfiltered there, row by row, with nothing allocated beside it. A
// file of any other kind, or one that is not perfectly well formed, is left to the image
// library, which reads it (or says what is wrong with it) as before. PNG is lossless, so both
// ways give the same pixels.

#include <string_view>

#include "platform/display/Image.hpp"

namespace zz {

class PngReader {
 public:
  PngReader() = delete;

  // The picture; null when the file is not of that kind or not well formed.
  static ImagePtr read(std::string_view bytes);
};

}  // namespace zz
