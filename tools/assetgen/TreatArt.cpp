// SPDX-License-Identifier: GPL-3.0-or-later
// The four treats a creature may ask for by kind. Each kind keeps one silhouette in every
// colour (a glass with a straw, a wrapped sweet, an ice lolly, a slice of cake), and each
// colour puts its own emblem on it, so the tiles differ by shape as well as by colour.
#include <cmath>
#include <numbers>

#include "FoodArt.hpp"
#include "Paint.hpp"

namespace assetgen::food {

namespace {

using namespace paint;
namespace pal = palette;
constexpr double PI = std::numbers::pi;
constexpr double LINE = 4;

void juice(cairo_t* cr, Rgb c, std::string_view colour) {
  cairo_move_to(cr, CX + 6, CY - 20);  // straw
  cairo_line_to(cr, CX + 22, CY - 62);
  cairo_line_to(cr, CX + 40, CY - 62);
  stroke(cr, pal::WHITE.darker(0.1), 9);
  cairo_move_to(cr, CX + 6, CY - 20);
  cairo_line_to(cr, CX + 22, CY - 62);
  stroke(cr, pal::RED.lighter(0.3), 3);
  auto glass = [&] {
    cairo_move_to(cr, CX - 38, CY - 40);
    cairo_line_to(cr, CX + 38, CY - 40);
    cairo_line_to(cr, CX + 28, CY + 56);
    cairo_line_to(cr, CX - 28, CY + 56);
    cairo_close_path(cr);
  };
  glass();
  fillFlat(cr, pal::SKY.lighter(0.6), 0.7);
  cairo_save(cr);
  glass();
  cairo_clip(cr);
  cairo_rectangle(cr, CX - 50, CY - 24, 100, 90);
  fillOutlined(cr, c, 0, CY - 24, CY + 56);
  ellipse(cr, CX, CY - 24, 40, 6);
  fillFlat(cr, c.lighter(0.35));
  cairo_restore(cr);
  glass();
  stroke(cr, pal::INK.lighter(0.2), LINE);
  cairo_move_to(cr, CX - 26, CY - 30);  // shine along the glass
  cairo_line_to(cr, CX - 19, CY + 44);
  stroke(cr, pal::WHITE, 5);
  colourMotif(cr, colour, CX + 2, CY + 16, 16);
}

void candy(cairo_t* cr, Rgb c, std::string_view colour) {
  for (int side : {-1, 1}) {  // twisted wrapper ends
    cairo_move_to(cr, CX + side * 30, CY);
    cairo_line_to(cr, CX + side * 66, CY - 28);
    cairo_curve_to(cr, CX + side * 58, CY - 8, CX + side * 58, CY + 8, CX + side * 66, CY + 28);
    cairo_close_path(cr);
    fillOutlined(cr, c.lighter(0.25), LINE);
  }
  ellipse(cr, CX, CY, 40, 32);
  fillOutlined(cr, c, LINE);
  cairo_save(cr);
  ellipse(cr, CX, CY, 38, 30);
  cairo_clip(cr);
  for (int i = -3; i <= 3; ++i) {
    cairo_move_to(cr, CX + i * 20 - 20, CY + 40);
    cairo_line_to(cr, CX + i * 20 + 20, CY - 40);
  }
  stroke(cr, c.lighter(0.45), 6);
  cairo_restore(cr);
  colourMotif(cr, colour, CX, CY, 15);
  gloss(cr, CX - 18, CY - 16, 9, 5, 0.6);
}

void popsicle(cairo_t* cr, Rgb c, std::string_view colour) {
  roundedRect(cr, CX - 7, CY + 20, 14, 48, 7);
  fillOutlined(cr, Rgb::hex(0xE0B070), 3);
  cairo_move_to(cr, CX - 34, CY + 34);
  cairo_line_to(cr, CX - 34, CY - 26);
  cairo_arc(cr, CX, CY - 26, 34, PI, 1.62 * PI);
  cairo_arc_negative(cr, CX + 18, CY - 54, 10, PI, 0.1 * PI);  // a bite
  cairo_arc(cr, CX, CY - 26, 34, 1.85 * PI, 2 * PI);
  cairo_line_to(cr, CX + 34, CY + 34);
  cairo_close_path(cr);
  fillOutlined(cr, c, LINE);
  cairo_move_to(cr, CX - 20, CY - 30);
  cairo_line_to(cr, CX - 20, CY + 20);
  stroke(cr, c.lighter(0.5), 6);
  for (int i = 0; i < 2; ++i) {  // drips
    drop(cr, CX - 16 + i * 30, CY + 42 + i * 4, 6);
    fillFlat(cr, c);
  }
  colourMotif(cr, colour, CX + 6, CY + 4, 15);
}

void cake(cairo_t* cr, Rgb c, std::string_view colour) {
  // A wedge seen from the side: top face, two sponge layers with cream between.
  cairo_move_to(cr, CX - 56, CY - 6);
  cairo_line_to(cr, CX + 20, CY - 40);
  cairo_line_to(cr, CX + 60, CY - 18);
  cairo_line_to(cr, CX + 60, CY + 40);
  cairo_line_to(cr, CX - 56, CY + 54);
  cairo_close_path(cr);
  fillOutlined(cr, c.lighter(0.15), LINE);
  cairo_move_to(cr, CX - 56, CY - 6);
  cairo_line_to(cr, CX + 60, CY - 18);
  cairo_line_to(cr, CX + 60, CY + 40);
  cairo_line_to(cr, CX - 56, CY + 54);
  cairo_close_path(cr);
  fillOutlined(cr, c, LINE);
  cairo_move_to(cr, CX - 56, CY + 22);
  cairo_line_to(cr, CX + 60, CY + 11);
  stroke(cr, pal::CREAM, 8);
  cairo_move_to(cr, CX - 56, CY - 6);  // icing with drips along the front edge
  for (int i = 0; i <= 8; ++i) {
    double x = CX - 56 + i * 14.5, y = CY - 6 - i * 1.5;
    cairo_line_to(cr, x, y + (i % 2 ? 12 : 4));
  }
  stroke(cr, pal::CREAM, 7);
  ellipse(cr, CX + 14, CY - 50, 13, 13);  // the cherry
  fillOutlined(cr, pal::RED, 3);
  cairo_move_to(cr, CX + 14, CY - 62);
  cairo_curve_to(cr, CX + 16, CY - 70, CX + 24, CY - 72, CX + 28, CY - 70);
  stroke(cr, pal::GREEN.darker(0.3), 3);
  colourMotif(cr, colour, CX + 2, CY + 36, 13);
}

}  // namespace

bool drawTreat(cairo_t* cr, std::string_view kind, std::string_view colour) {
  Rgb c = pal::ofName(colour);
  if (kind == "juice")
    juice(cr, c, colour);
  else if (kind == "candy")
    candy(cr, c, colour);
  else if (kind == "popsicle")
    popsicle(cr, c, colour);
  else if (kind == "cake")
    cake(cr, c, colour);
  else
    return false;
  return true;
}

}  // namespace assetgen::food
