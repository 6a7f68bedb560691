// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string_view>

namespace assetgen {

// A colour in [0, 1] per channel.
struct Rgb {
  double r = 0, g = 0, b = 0;

  static constexpr Rgb hex(std::uint32_t v) {
    return {((v >> 16) & 0xFF) / 255.0, ((v >> 8) & 0xFF) / 255.0, (v & 0xFF) / 255.0};
  }
  Rgb mix(Rgb other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
  }
  Rgb darker(double t) const { return mix({0, 0, 0}, t); }
  Rgb lighter(double t) const { return mix({1, 1, 1}, t); }
};

// The house palette: one bright, saturated colour per request colour, plus the few neutrals
// every picture shares, so that all the art reads as one family.
namespace palette {
inline constexpr Rgb RED = Rgb::hex(0xF0322D);
inline constexpr Rgb BLUE = Rgb::hex(0x2F7BF2);
inline constexpr Rgb BROWN = Rgb::hex(0x8B5A2B);
inline constexpr Rgb YELLOW = Rgb::hex(0xFFD42A);
inline constexpr Rgb ORANGE = Rgb::hex(0xFF8A1E);
inline constexpr Rgb GREEN = Rgb::hex(0x46C43A);
inline constexpr Rgb PINK = Rgb::hex(0xFF7EC0);
inline constexpr Rgb PURPLE = Rgb::hex(0x8E4FD8);
inline constexpr Rgb WHITE = Rgb::hex(0xFFFFFF);
inline constexpr Rgb CREAM = Rgb::hex(0xFFF4DC);
inline constexpr Rgb INK = Rgb::hex(0x3A2A4A);
inline constexpr Rgb GREY = Rgb::hex(0xA9AFBB);
inline constexpr Rgb SKY = Rgb::hex(0x9BDCFF);

// The colour of a request colour name ("red" ... "green"); INK for anything else.
Rgb ofName(std::string_view name);
}  // namespace palette

// Drawing helpers in the house style: soft dark outlines a shade of the fill, a gentle
// top-light gradient, round joins. Each builds or fills the current path of `cr`.
namespace paint {

void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);

// Paths (replace nothing: they add to the current path).
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation = 0);
void heart(cairo_t* cr, double cx, double cy, double size);
void drop(cairo_t* cr, double cx, double cy, double size);
void leaf(cairo_t* cr, double cx, double cy, double size, double angle);

// Fills the current path with `fill` (lit from the top between y0 and y1) and outlines it
// with a darker shade; clears the path.
void fillOutlined(cairo_t* cr, Rgb fill, double outline, double y0, double y1);
// The same, with the path's own extents as the light's range.
void fillOutlined(cairo_t* cr, Rgb fill, double outline = 4.0);
// Strokes the current path with round caps and joins; clears the path.
void stroke(cairo_t* cr, Rgb c, double width);
// Fills the current path flat, no outline; clears the path.
void fillFlat(cairo_t* cr, Rgb fill, double alpha = 1.0);
// A white gloss spot, the house highlight.
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55);
// A soft ground shadow ellipse.
void shadow(cairo_t* cr, double cx, double cy, double rx, double ry);
// A sparkle: four-pointed star of light.
void sparkle(cairo_t* cr, double cx, double cy, double size, double alpha = 1.0);

// The emblem that tells one request colour from another by shape, for children who do not
// see colours apart: red heart, blue drop, brown square, yellow star, orange ring, green leaf.
void colourMotif(cairo_t* cr, std::string_view colour, double cx, double cy, double size);

}  // namespace paint
}  // namespace assetgen
