// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridSheet.hpp"

#include <stdexcept>

#include "ContactSheet.hpp"

namespace assetgen {

// Copies equally sized tiles row by row into one image, saved as JPEG or PNG by its extension, and
// adds a numbered contact sheet if a review directory is given. The first tile sets the size for
// all, so an empty list throws.
void writeGridSheet(const std::vector<Canvas>& tiles, int columns,
                    const std::filesystem::path& file, const std::filesystem::path& review,
                    const std::string& title) {
  if (tiles.empty()) throw std::runtime_error(file.string() + ": no tiles");
  int w = tiles.front().width(), h = tiles.front().height();
  // Rounds up: 14 tiles in 13 columns need 2 rows.
  int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
  Canvas sheet(columns * w, rows * h);
  for (std::size_t i = 0; i < tiles.size(); ++i)
    sheet.copyFrom(tiles[i], 0, 0, w, h, static_cast<int>(i % columns) * w,
                   static_cast<int>(i / columns) * h);
  if (file.extension() == ".jpg")
    sheet.saveJpeg(file, 90);
  else
    sheet.savePng(file);

  if (review.empty()) return;
  int cellW = tiles.size() <= 8 ? w : std::min(w, 260), cellH = cellW * h / w;
  // Fits the page to about 1400 pixels: cells 158 wide allow 8 columns.
  ContactSheet page(title, cellW, cellH, std::max(1, std::min(columns, 1400 / cellW)));
  for (std::size_t i = 0; i < tiles.size(); ++i) page.add(tiles[i], std::to_string(i + 1));
  page.save(review / (file.stem().string() + ".png"));
}

}  // namespace assetgen
