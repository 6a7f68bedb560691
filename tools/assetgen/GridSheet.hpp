// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.hpp"

namespace assetgen {

// Lays equal tiles out row by row, `columns` to a row, into one sheet image (tile i at column
// i mod columns, row i / columns, as the game's grid sheets read it) and saves it as PNG, or
// as JPEG when the file name ends in ".jpg". With a review path, also saves a contact sheet of
// the tiles, numbered from 1 as the game's frame tables count them.
void writeGridSheet(const std::vector<Canvas>& tiles, int columns,
                    const std::filesystem::path& file, const std::filesystem::path& review,
                    const std::string& title);

}  // namespace assetgen
