// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContactSheet.hpp"

#include <algorithm>

#include "Paint.hpp"
#include "Text.hpp"

namespace assetgen {

namespace {
// Lays out copies of pictures on one page under a title and writes the page as a PNG. Pictures are
// kept in the order they were added, and save derives each cell's place from its index, filling
// rows from left to right. Since save builds a fresh page and leaves the entries alone, more
// pictures can be added after it.
constexpr int LABEL = 22, HEADER = 48, MARGIN = 8;
}

ContactSheet::ContactSheet(std::string title, int cellWidth, int cellHeight, int columns)
    : _title(std::move(title)), _cellWidth(cellWidth), _cellHeight(cellHeight), _columns(columns) {}

void ContactSheet::add(const Canvas& picture, std::string label) {
  Canvas copy(picture.width(), picture.height());
  copy.copyFrom(picture, 0, 0, picture.width(), picture.height(), 0, 0);
  _entries.push_back({std::move(copy), std::move(label)});
}

void ContactSheet::save(const std::filesystem::path& file) const {
  // Rounds up: 7 entries in 3 columns give (7 + 2) / 3 = 3 rows. The column count must be above
  // zero.
  int rows = (static_cast<int>(_entries.size()) + _columns - 1) / _columns;
  int pitchX = _cellWidth + MARGIN, pitchY = _cellHeight + LABEL + MARGIN;
  Canvas page(std::max(640, MARGIN + _columns * pitchX), HEADER + rows * pitchY + MARGIN);
  cairo_t* cr = page.cr();
  paint::setColor(cr, Rgb::hex(0x2B2440));
  cairo_paint(cr);
  Text::draw(cr, _title, page.width() / 2.0, HEADER / 2.0, 28, palette::WHITE, palette::INK, 0);
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    const Entry& e = _entries[i];
    double x = MARGIN + static_cast<double>(i % _columns) * pitchX;
    double y = HEADER + static_cast<double>(i / _columns) * pitchY;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, _cellWidth, _cellHeight);
    // The clip trims the checker squares that overrun a cell whose size is not a multiple of 12.
    cairo_clip(cr);
    for (int cy = 0; cy < _cellHeight; cy += 12)
      for (int cx = 0; cx < _cellWidth; cx += 12) {
        bool dark = ((cx + cy) / 12) % 2 != 0;
        paint::setColor(cr, dark ? Rgb::hex(0xC9C9D2) : Rgb::hex(0xEDEDF2));
        cairo_rectangle(cr, x + cx, y + cy, 12, 12);
        cairo_fill(cr);
      }
    // Capped at 1, so small pictures keep their size. A 200 x 50 picture in a 100 x 100 cell gets
    // 0.5 and is centred as 100 x 25.
    double scale = std::min(
        {1.0, double(_cellWidth) / e.picture.width(), double(_cellHeight) / e.picture.height()});
    double w = e.picture.width() * scale, h = e.picture.height() * scale;
    page.paintScaled(e.picture, x + (_cellWidth - w) / 2, y + (_cellHeight - h) / 2, w, h);
    cairo_restore(cr);
    Text::draw(cr, e.label, x + _cellWidth / 2.0, y + _cellHeight + LABEL / 2.0, 15, palette::WHITE,
               palette::INK, 0);
  }
  page.savePng(file);
}

}  // namespace assetgen
