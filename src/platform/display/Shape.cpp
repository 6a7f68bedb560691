// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display/Shape.hpp"

#include <algorithm>
#include <cmath>

namespace zz {

namespace {
// Collects filled rectangles and ellipses and turns them into one image when the content is asked
// for. Drawing only appends a fill and marks the raster dirty; later requests reuse the image
// until the list changes. Bounds and hit tests use the fills directly, so fully transparent ones
// count there too. Fills do not blend with each other: the topmost one at a spot replaces what
// lies below, even when translucent.
std::uint32_t argbOf(std::uint32_t rgb, double alpha) {
  auto a = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  return (a << 24) | (rgb & 0xFFFFFF);
}
constexpr int SAMPLES = 4;  // per axis: edges get 16 levels of coverage
}  // namespace

void Shape::drawRect(double x, double y, double w, double h, std::uint32_t rgb, double alpha) {
  if (w <= 0 || h <= 0) return;
  _fills.push_back({false, {x, y, w, h}, argbOf(rgb, alpha)});
  _dirty = true;
}

void Shape::drawEllipse(double x, double y, double w, double h, std::uint32_t rgb, double alpha) {
  // Dropping empty sizes also keeps the radii in covers from being zero.
  if (w <= 0 || h <= 0) return;
  _fills.push_back({true, {x, y, w, h}, argbOf(rgb, alpha)});
  _dirty = true;
}

void Shape::clear() {
  _fills.clear();
  _raster.reset();
  // An empty list and no raster already agree, so there is nothing to redo.
  _dirty = false;
}

Rectangle Shape::localBounds() const {
  Rectangle all;
  for (const auto& f : _fills) all = all.united(f.rect);
  return all;
}

bool Shape::covers(const Fill& f, double x, double y) {
  if (!f.ellipse) return f.rect.contains(x, y);
  double rx = f.rect.width / 2, ry = f.rect.height / 2;
  double dx = (x - (f.rect.x + rx)) / rx, dy = (y - (f.rect.y + ry)) / ry;
  // Distances are scaled to a unit circle: in an ellipse 10 wide at x 0, a point at x 9 on the
  // middle line gives 0.8, squared 0.64, so it is inside.
  return dx * dx + dy * dy <= 1;
}

bool Shape::hitLocal(Point p) const {
  return std::any_of(_fills.begin(), _fills.end(),
                     [&](const Fill& f) { return covers(f, p.x, p.y); });
}

// Null means the pixel must be sampled; a pixel no fill touches gets NO_FILL instead, so the two
// cases stay apart.
const Shape::Fill* Shape::solidFill(const Rectangle& cell) const {
  // Fills are convex: one that holds the four corners holds the whole pixel. The topmost fill
  // touching the pixel decides; if it only touches it, the pixel needs sampling.
  for (auto it = _fills.rbegin(); it != _fills.rend(); ++it) {
    const Rectangle& r = it->rect;
    // This tests bounding boxes, so a pixel in the bare corner of an ellipse's box also ends up
    // being sampled.
    if (r.x >= cell.right() || r.right() <= cell.x || r.y >= cell.bottom() || r.bottom() <= cell.y)
      continue;
    // The far corners are pulled in slightly because rectangles exclude their right and bottom
    // edges; a fill exactly one pixel wide would otherwise fail.
    bool inside = covers(*it, cell.x, cell.y) && covers(*it, cell.right() - 1e-9, cell.y) &&
                  covers(*it, cell.x, cell.bottom() - 1e-9) &&
                  covers(*it, cell.right() - 1e-9, cell.bottom() - 1e-9);
    return inside ? &*it : nullptr;
  }
  return &NO_FILL;
}

void Shape::rasterize() {
  _dirty = false;
  Rectangle b = localBounds();
  // The raster grows outwards to whole pixels: bounds from 0.5 to 2.25 give x0 0 and w 3.
  double x0 = std::floor(b.x), y0 = std::floor(b.y);
  int w = static_cast<int>(std::ceil(b.right()) - x0),
      h = static_cast<int>(std::ceil(b.bottom()) - y0);
  bool anyInk =
      std::any_of(_fills.begin(), _fills.end(), [](const Fill& f) { return f.argb >> 24; });
  if (w < 1 || h < 1 || !anyInk) {
    _raster.reset();
    return;
  }
  _raster = Image::make(w, h);
  _rasterRect = {x0, y0, static_cast<double>(w), static_cast<double>(h)};
  std::uint8_t* px = _raster->mutableData();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = px + (static_cast<std::size_t>(y) * w + x) * 4;
      Rectangle cell{x0 + x, y0 + y, 1, 1};
      if (const Fill* solid = solidFill(cell)) {
        p[0] = (solid->argb >> 16) & 0xFF;
        p[1] = (solid->argb >> 8) & 0xFF;
        p[2] = solid->argb & 0xFF;
        p[3] = solid->argb >> 24;
        continue;
      }
      // An edge runs through the pixel: later fills paint over earlier ones, sample by sample.
      double r = 0, g = 0, bl = 0, a = 0;
      for (int sy = 0; sy < SAMPLES; ++sy) {
        for (int sx = 0; sx < SAMPLES; ++sx) {
          // Samples sit at the centres of a 4 × 4 grid: 0.125, 0.375, 0.625 and 0.875 along each
          // axis.
          double fx = cell.x + (sx + 0.5) / SAMPLES, fy = cell.y + (sy + 0.5) / SAMPLES;
          for (auto it = _fills.rbegin(); it != _fills.rend(); ++it) {
            if (!covers(*it, fx, fy)) continue;
            double fa = (it->argb >> 24) / 255.0;
            // Colour is weighted by alpha, so uncovered samples do not darken the edge.
            r += ((it->argb >> 16) & 0xFF) * fa;
            g += ((it->argb >> 8) & 0xFF) * fa;
            bl += (it->argb & 0xFF) * fa;
            a += fa;
            break;
          }
        }
      }
      // Without coverage the pixel keeps the transparency it was made with, and the divisions are
      // avoided.
      if (a > 0) {
        p[0] = static_cast<std::uint8_t>(std::lround(r / a));
        p[1] = static_cast<std::uint8_t>(std::lround(g / a));
        p[2] = static_cast<std::uint8_t>(std::lround(bl / a));
        // Opaque red on 8 of 16 samples sums to r 2040 and a 8: red is 255, alpha 127.5, rounded
        // to 128.
        p[3] = static_cast<std::uint8_t>(std::lround(a * 255 / (SAMPLES * SAMPLES)));
      }
    }
  }
  _raster->touch();
}

DisplayObject::Content Shape::content() {
  if (_dirty) rasterize();
  if (!_raster) return {};
  // The shape keeps ownership of the image; the next rasterize or clear may free it.
  return {_raster.get(), _rasterRect, true};
}

}  // namespace zz
