// SPDX-License-Identifier: GPL-3.0-or-later
#include "Packer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <numeric>
#include <stdexcept>

namespace assetgen {

namespace {

// Trims each frame to its visible pixels, finds frames whose trimmed pictures are equal, lays the
// distinct pictures out in rows and writes the sheet and its XML. The steps share frame indices:
// `bounds`, `pictureOf` and `placed` are indexed like the input, while `unique` and `order` hold
// such indices. A frame's place in the sheet is therefore `placed[pictureOf[i]]`, but its trim
// offset comes from its own `bounds[i]`.
struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

// The smallest rectangle holding every pixel that is not fully transparent; at least 1 x 1,
// so that an empty frame still has a picture to copy.
Rect visibleBounds(const Canvas& frame) {
  // The edges start inside out, so the first visible pixel sets all four; `right` stays -1 when
  // there is none.
  int left = frame.width(), right = -1, top = frame.height(), bottom = -1;
  for (int y = 0; y < frame.height(); ++y) {
    const std::uint32_t* row = frame.row(y);
    for (int x = 0; x < frame.width(); ++x) {
      if ((row[x] >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {0, 0, 1, 1};
  // Both edges are inclusive, hence the + 1: visible columns 3 to 7 give a width of 5.
  return {left, top, right - left + 1, bottom - top + 1};
}

// Compares row by row, because the two rectangles may sit at different offsets in canvases of
// different widths.
bool samePixels(const Canvas& a, Rect ra, const Canvas& b, Rect rb) {
  if (ra.width != rb.width || ra.height != rb.height) return false;
  for (int y = 0; y < ra.height; ++y)
    if (std::memcmp(a.row(ra.y + y) + ra.x, b.row(rb.y + y) + rb.x,
                    static_cast<std::size_t>(ra.width) * sizeof(std::uint32_t)) != 0)
      return false;
  return true;
}

}  // namespace

void writePackedSheet(const std::vector<NamedFrame>& frames, const std::filesystem::path& image,
                      const std::filesystem::path& description, int maxWidth) {
  constexpr int GAP = 2;  // keeps smoothing from bleeding one picture into its neighbour

  // Trim, and map every frame to the first frame with the same picture.
  std::vector<Rect> bounds;
  std::vector<std::size_t> pictureOf(frames.size());
  std::vector<std::size_t> unique;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    bounds.push_back(visibleBounds(frames[i].picture));
    // A frame stands for itself until an earlier match is found, so `pictureOf[i] == i` marks the
    // first of its kind.
    pictureOf[i] = i;
    for (std::size_t u : unique)
      if (samePixels(frames[u].picture, bounds[u], frames[i].picture, bounds[i])) {
        pictureOf[i] = u;
        break;
      }
    if (pictureOf[i] == i) unique.push_back(i);
  }

  // Shelves of pictures sorted tallest first (ties by position, so the layout is stable),
  // in a sheet about as wide as it is tall.
  std::vector<std::size_t> order = unique;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return bounds[a].height > bounds[b].height;
  });
  double area = 0;
  int widest = 0;
  for (std::size_t u : unique) {
    area += double(bounds[u].width + GAP) * (bounds[u].height + GAP);
    widest = std::max(widest, bounds[u].width);
  }
  // Must come before the clamp, whose result is undefined when its lower bound exceeds the upper.
  if (widest > maxWidth) throw std::runtime_error(image.string() + ": a frame is too wide to pack");
  // The 8 % allows for space the shelves leave unused: an area of 14400 gives 120 * 1.08 = 129.6,
  // so 130.
  int sheetWidth =
      std::clamp(static_cast<int>(std::ceil(std::sqrt(area) * 1.08)), widest, maxWidth);

  std::vector<Rect> placed(frames.size());
  int x = 0, y = 0, shelfHeight = 0;
  for (std::size_t u : order) {
    // `x` already includes the gap after the previous picture. In a sheet 100 wide, a picture of
    // 60 leaves x at 62, so one of 38 still fits and one of 39 opens a new shelf.
    if (x + bounds[u].width > sheetWidth) {
      x = 0;
      y += shelfHeight + GAP;
      shelfHeight = 0;
    }
    placed[u] = {x, y, bounds[u].width, bounds[u].height};
    x += bounds[u].width + GAP;
    shelfHeight = std::max(shelfHeight, bounds[u].height);
  }
  int sheetHeight = y + shelfHeight;

  Canvas sheet(sheetWidth, sheetHeight);
  for (std::size_t u : unique)
    sheet.copyFrom(frames[u].picture, bounds[u].x, bounds[u].y, bounds[u].width, bounds[u].height,
                   placed[u].x, placed[u].y);
  sheet.savePng(image);

  std::ofstream xml(description, std::ios::binary);
  xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\""
      << image.filename().string() << "\">\n";
  for (std::size_t i = 0; i < frames.size(); ++i) {
    // Duplicates share the rectangle of the first such picture, but keep their own offset and full
    // size below.
    const Rect& at = placed[pictureOf[i]];
    xml << "  <SubTexture name=\"" << frames[i].name << "\" x=\"" << at.x << "\" y=\"" << at.y
        << "\" width=\"" << at.width << "\" height=\"" << at.height << "\" frameX=\""
        << -bounds[i].x << "\" frameY=\"" << -bounds[i].y << "\" frameWidth=\""
        << frames[i].picture.width() << "\" frameHeight=\"" << frames[i].picture.height()
        << "\"/>\n";
  }
  xml << "</TextureAtlas>\n";
  // The stream remembers a failed open or an earlier failed write, so this one test after flushing
  // covers them all.
  if (!xml.flush()) throw std::runtime_error("cannot write " + description.string());
}

}  // namespace assetgen
