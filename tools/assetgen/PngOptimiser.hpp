// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace assetgen {

// Rewrites a PNG file as small as Debian's optipng can make it without touching a pixel: the
// same 8-bit RGBA layout (which the game's own PNG reader takes), only its filters and
// compression chosen better. Throws std::runtime_error when optipng cannot be run or fails.
void optimisePng(const std::filesystem::path& file);

}  // namespace assetgen
