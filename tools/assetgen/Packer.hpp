// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.hpp"

namespace assetgen {

// One full-size animation frame to be packed, under the name that orders it.
struct NamedFrame {
  std::string name;
  Canvas picture;
};

// Packs frames into one sheet image with its "SubTexture" description: each frame is trimmed
// to its visible pixels, identical trimmed pictures are stored once, and the pictures are laid
// in shelves no wider than `maxWidth`. The description lists every frame by name (in the order
// given) with its rectangle in the image and its trim offset stored negated (frameX, frameY),
// as the game's packed-sheet reader expects. Throws std::runtime_error when a file cannot be
// written or a picture is wider than `maxWidth`.
void writePackedSheet(const std::vector<NamedFrame>& frames, const std::filesystem::path& image,
                      const std::filesystem::path& description, int maxWidth = 4096);

}  // namespace assetgen
