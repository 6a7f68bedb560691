// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "Output.hpp"

namespace assetgen {

// The creature's own packed sheet: the image "<colour>SS.png" among the built-in artwork and
// its description "images_android/<colour>ZibSpriteSheet.xml", 105 frames of 360 x 382 named
// "<colour>_0001_idle" ... "<colour>_0105_spit" so that they sort in playing order.
void writeCreatureSheet(const Output& out, const std::string& colour);

// The shared fall sheet "images_android/fallSpriteSheet.png" with "fallSpriteSheet.xml":
// blue, pink and yellow falling, 13 frames each, in that order.
void writeFallSheet(const Output& out);

}  // namespace assetgen
