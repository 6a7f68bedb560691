// SPDX-License-Identifier: GPL-3.0-or-later
// The non-food things that children must learn not to feed.
#include <cmath>
#include <numbers>

#include "FoodArt.hpp"
#include "Paint.hpp"

namespace assetgen::food {

namespace {

using namespace paint;
namespace pal = palette;
// Draws one named object at a time from simple shapes placed round (CX, CY). drawThing picks the
// function by name; each function lays a path and then fills or strokes it, and starts on the
// next. Later shapes cover earlier ones, so the order of the blocks is the depth order, back to
// front, and moving one changes what is hidden. y grows downwards: CY - 20 is above the centre,
// and angles increase clockwise.
constexpr double PI = std::numbers::pi;
constexpr double LINE = 4;

void ball(cairo_t* cr) {  // a beach ball
  Rgb bands[] = {pal::RED, pal::WHITE, pal::BLUE, pal::WHITE, pal::YELLOW, pal::WHITE};
  // Six wedges of 60 degrees, clockwise from the top. The arc joins itself to the centre with a
  // straight line, and closing the path adds the other side.
  for (int i = 0; i < 6; ++i) {
    cairo_move_to(cr, CX, CY);
    cairo_arc(cr, CX, CY, 54, i * PI / 3 - PI / 2, (i + 1) * PI / 3 - PI / 2);
    cairo_close_path(cr);
    fillFlat(cr, bands[i]);
  }
  // Drawn after the wedges so that the line runs unbroken over their outer edges; the white cap
  // then hides the point where they all meet.
  ellipse(cr, CX, CY, 54, 54);
  stroke(cr, pal::INK.lighter(0.2), LINE);
  ellipse(cr, CX, CY, 10, 10);
  fillOutlined(cr, pal::WHITE, 3);
  gloss(cr, CX - 22, CY - 26, 14, 8);
}

void baseball(cairo_t* cr) {
  ellipse(cr, CX, CY, 52, 52);
  fillOutlined(cr, pal::CREAM, LINE);
  for (int side : {-1, 1}) {  // two curved seams with their stitches
    // Each seam is part of a circle of radius 52 whose centre lies 78 to the side, so it bulges
    // inwards to 26 from the middle of the ball. The starting angle picks the side of that circle
    // facing the middle.
    double cx = CX + side * 78, from = side > 0 ? PI - 0.8 : -0.8;
    // Clears the path, because cairo_arc would otherwise draw a line to its start from any point
    // left over.
    cairo_new_path(cr);
    cairo_arc(cr, cx, CY, 52, from, from + 1.6);
    stroke(cr, pal::RED, 3.5);
    for (int k = -3; k <= 3; ++k) {
      // Seven stitches, 0.2 radians apart, spread evenly about the middle of the seam; the outer
      // ones lie 0.6 from it, inside the seam's 0.8.
      double a = from + 0.8 + k * 0.2;
      double x = cx + 52 * std::cos(a), y = CY + 52 * std::sin(a);
      cairo_move_to(cr, x - 5, y - 3);
      cairo_line_to(cr, x + 5, y + 3);
      stroke(cr, pal::RED, 2.5);
    }
  }
  gloss(cr, CX - 20, CY - 24, 12, 7);
}

void crown(cairo_t* cr) {
  cairo_move_to(cr, CX - 55, CY + 35);
  cairo_line_to(cr, CX - 60, CY - 30);
  cairo_line_to(cr, CX - 30, CY);
  cairo_line_to(cr, CX, CY - 45);
  cairo_line_to(cr, CX + 30, CY);
  cairo_line_to(cr, CX + 60, CY - 30);
  cairo_line_to(cr, CX + 55, CY + 35);
  cairo_close_path(cr);
  fillOutlined(cr, Rgb::hex(0xFFC81E), LINE);
  for (double x : {-60.0, 0.0, 60.0}) {
    // Puts each bead 2 above its point of the crown: the middle point is at CY - 45, the outer
    // ones at CY - 30. Move the two together.
    ellipse(cr, CX + x, CY + (x == 0 ? -47 : -32), 8, 8);
    fillOutlined(cr, pal::RED, 3);
  }
  for (double x : {-28.0, 0.0, 28.0}) {
    ellipse(cr, CX + x, CY + 20, 8, 9);
    fillOutlined(cr, x == 0 ? pal::BLUE : pal::GREEN, 3);
  }
}

void balloon(cairo_t* cr) {
  // The string comes first and starts at CY + 30, so the body, which reaches down to CY + 34,
  // hides its upper end.
  cairo_move_to(cr, CX, CY + 30);
  cairo_curve_to(cr, CX - 10, CY + 45, CX + 12, CY + 55, CX - 2, CY + 68);
  stroke(cr, pal::INK, 2.5);
  ellipse(cr, CX, CY - 14, 40, 48);
  fillOutlined(cr, Rgb::hex(0xFF4F9A), LINE);
  // The knot comes last and covers the place where the string leaves the body.
  cairo_move_to(cr, CX - 7, CY + 40);
  cairo_line_to(cr, CX + 7, CY + 40);
  cairo_line_to(cr, CX, CY + 32);
  cairo_close_path(cr);
  fillOutlined(cr, Rgb::hex(0xFF4F9A), 3);
  gloss(cr, CX - 15, CY - 36, 9, 14);
}

void flower(cairo_t* cr, Rgb petals, Rgb middle) {
  // The stem starts at CY + 10, under the lower petals, so that no gap shows between it and the
  // blossom.
  cairo_move_to(cr, CX, CY + 10);
  cairo_curve_to(cr, CX - 4, CY + 35, CX + 4, CY + 50, CX, CY + 66);
  stroke(cr, pal::GREEN.darker(0.2), 6);
  leaf(cr, CX + 18, CY + 46, 16, -0.5);
  fillOutlined(cr, pal::GREEN, 3);
  for (int i = 0; i < 6; ++i) {
    // Petal centres lie 28 from the middle and so 28 from their neighbours; at 38 wide they
    // overlap by 10. The disc drawn afterwards closes the hole they leave, as its radius of 17
    // passes their inner edge at 9.
    double a = i * PI / 3;
    ellipse(cr, CX + std::cos(a) * 28, CY - 14 + std::sin(a) * 28, 19, 19);
    fillOutlined(cr, petals, 3.5);
  }
  ellipse(cr, CX, CY - 14, 17, 17);
  fillOutlined(cr, middle, 3.5);
  gloss(cr, CX - 5, CY - 20, 5, 4);
}

void cube(cairo_t* cr) {  // a toy block with a letter
  // The outline of the whole block in the colour of its right side. The front and the top are
  // painted over it, so that side is all that stays visible.
  cairo_move_to(cr, CX - 40, CY - 22);
  cairo_line_to(cr, CX - 14, CY - 46);
  cairo_line_to(cr, CX + 52, CY - 46);
  cairo_line_to(cr, CX + 52, CY + 24);
  cairo_line_to(cr, CX + 26, CY + 48);
  cairo_line_to(cr, CX - 40, CY + 48);
  cairo_close_path(cr);
  fillOutlined(cr, pal::GREEN.darker(0.1), LINE);
  roundedRect(cr, CX - 40, CY - 22, 66, 70, 4);
  fillOutlined(cr, pal::PURPLE, LINE);
  // The top is the front's upper edge and a copy of it shifted by 26 right and 24 up. The outline
  // above uses the same shift, so change them together.
  cairo_move_to(cr, CX - 40, CY - 22);
  cairo_line_to(cr, CX - 14, CY - 46);
  cairo_line_to(cr, CX + 52, CY - 46);
  cairo_line_to(cr, CX + 26, CY - 22);
  cairo_close_path(cr);
  fillOutlined(cr, pal::SKY, LINE);
  cairo_move_to(cr, CX - 22, CY + 36);  // an "A"
  cairo_line_to(cr, CX - 7, CY - 10);
  cairo_line_to(cr, CX + 8, CY + 36);
  cairo_move_to(cr, CX - 16, CY + 20);
  cairo_line_to(cr, CX + 2, CY + 20);
  stroke(cr, pal::WHITE, 7);
}

void umbrella(cairo_t* cr) {
  cairo_move_to(cr, CX, CY - 20);
  cairo_line_to(cr, CX, CY + 45);
  // Goes through the lowest point of the circle, from the end of the shaft to 24 further right,
  // which makes the hook of the handle.
  cairo_arc_negative(cr, CX + 12, CY + 45, 12, PI, 0);
  stroke(cr, pal::INK, 5);
  cairo_move_to(cr, CX - 62, CY);
  cairo_arc(cr, CX, CY, 62, PI, 2 * PI);
  // Runs from right to left because the canopy's arc ends on the right. Five scallops of 24.8 fill
  // the 124 between its ends, and each curves upwards into the cloth.
  for (int i = 4; i >= 0; --i) {  // scalloped rim
    double x = CX - 62 + i * 24.8;
    cairo_arc_negative(cr, x + 12.4, CY, 12.4, 0, PI);
  }
  cairo_close_path(cr);
  fillOutlined(cr, Rgb::hex(0x9B59F0), LINE);
  cairo_move_to(cr, CX, CY - 62);
  cairo_line_to(cr, CX, CY - 72);
  stroke(cr, pal::INK, 5);
  gloss(cr, CX - 24, CY - 36, 14, 6, 0.4);
}

void chefhat(cairo_t* cr) {
  // The middle puff sits 12 higher than the other two. The band drawn next covers the lower edges
  // of all three.
  for (double dx : {-28.0, 0.0, 28.0}) {
    ellipse(cr, CX + dx, CY - 22 - (dx == 0 ? 12 : 0), 30, 28);
    fillOutlined(cr, pal::WHITE, LINE);
  }
  roundedRect(cr, CX - 40, CY - 16, 80, 58, 6);
  fillOutlined(cr, pal::WHITE, LINE);
  for (double x : {-20.0, 0.0, 20.0}) {
    cairo_move_to(cr, CX + x, CY + 2);
    cairo_line_to(cr, CX + x, CY + 36);
    stroke(cr, pal::GREY, 3);
  }
}

void book(cairo_t* cr) {
  // The pages are laid first. The cover is shifted up and left and is a little smaller, so a strip
  // of 8 stays visible on the right and at the bottom.
  roundedRect(cr, CX - 46, CY - 50, 92, 104, 8);
  fillOutlined(cr, pal::CREAM, LINE);
  roundedRect(cr, CX - 50, CY - 54, 88, 100, 8);
  fillOutlined(cr, pal::RED.darker(0.1), LINE);
  roundedRect(cr, CX - 50, CY - 54, 16, 100, 6);
  fillFlat(cr, pal::RED.darker(0.35));
  star(cr, CX + 2, CY - 8, 22, 10, 5);
  fillOutlined(cr, pal::YELLOW, 3);
}

void phone(cairo_t* cr) {
  roundedRect(cr, CX - 32, CY - 58, 64, 116, 14);
  fillOutlined(cr, Rgb::hex(0x50586A), LINE);
  roundedRect(cr, CX - 24, CY - 46, 48, 84, 6);
  fillOutlined(cr, pal::SKY, 0);
  for (int i = 0; i < 6; ++i) {
    // i % 3 is the column and i / 3 the row. With three to a row, the second row starts at an odd
    // i, so the two colours form a checkerboard.
    roundedRect(cr, CX - 18 + (i % 3) * 13, CY - 38 + (i / 3) * 14, 9, 9, 2);
    fillFlat(cr, i % 2 ? pal::YELLOW : pal::PINK);
  }
  ellipse(cr, CX, CY + 48, 5, 5);
  fillFlat(cr, pal::GREY);
}

void wheel(cairo_t* cr) {
  ellipse(cr, CX, CY, 56, 56);
  fillOutlined(cr, Rgb::hex(0x3C3C46), LINE);
  ellipse(cr, CX, CY, 32, 32);
  fillOutlined(cr, pal::GREY.lighter(0.3), LINE);
  // Five spokes, 72 degrees apart, the first pointing right. They stop at 30, inside the hub plate
  // of radius 32, and the red disc covers their meeting point.
  for (int i = 0; i < 5; ++i) {
    double a = i * 2 * PI / 5;
    cairo_move_to(cr, CX, CY);
    cairo_line_to(cr, CX + std::cos(a) * 30, CY + std::sin(a) * 30);
    stroke(cr, pal::GREY.darker(0.3), 5);
  }
  ellipse(cr, CX, CY, 9, 9);
  fillOutlined(cr, pal::RED, 3);
}

void bucket(cairo_t* cr) {
  // The handle goes first, as its ends at 44 on either side are later covered by the rim, which is
  // 48 wide on each side like the top edge of the body.
  cairo_arc(cr, CX, CY - 24, 44, PI, 2 * PI);
  stroke(cr, pal::INK, 4);
  cairo_move_to(cr, CX - 48, CY - 24);
  cairo_line_to(cr, CX + 48, CY - 24);
  cairo_line_to(cr, CX + 36, CY + 50);
  cairo_line_to(cr, CX - 36, CY + 50);
  cairo_close_path(cr);
  fillOutlined(cr, Rgb::hex(0x20C4C8), LINE);
  ellipse(cr, CX, CY - 24, 48, 9);
  fillOutlined(cr, Rgb::hex(0x158A8E), LINE);
  star(cr, CX, CY + 14, 15, 7, 5);
  fillFlat(cr, pal::YELLOW);
}

void football(cairo_t* cr) {  // a black-and-white soccer ball
  ellipse(cr, CX, CY, 54, 54);
  fillOutlined(cr, pal::WHITE, LINE);
  cairo_save(cr);
  // The outer pentagons reach 60 from the middle, past the ball's 54. The clip at 52 cuts them off
  // short of the outline, and the restore lifts it again for the gloss.
  ellipse(cr, CX, CY, 52, 52);
  cairo_clip(cr);
  auto pentagon = [&](double x, double y, double r, double rot) {
    for (int i = 0; i < 5; ++i) {
      double a = rot - PI / 2 + i * 2 * PI / 5;
      // With no current point the first cairo_line_to acts as a move. cairo_clip leaves the path
      // empty for the first pentagon; the later ones need fillFlat to do the same.
      cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
    fillFlat(cr, pal::INK);
  };
  pentagon(CX, CY, 17, 0);
  for (int i = 0; i < 5; ++i) {
    double a = -PI / 2 + i * 2 * PI / 5;
    pentagon(CX + std::cos(a) * 46, CY + std::sin(a) * 46, 14, PI);
  }
  cairo_restore(cr);
  gloss(cr, CX - 20, CY - 26, 12, 7, 0.5);
}

void shoe(cairo_t* cr) {  // a sneaker
  cairo_move_to(cr, CX - 56, CY + 30);
  cairo_line_to(cr, CX - 50, CY - 30);
  cairo_curve_to(cr, CX - 30, CY - 36, CX - 14, CY - 30, CX - 8, CY - 14);
  cairo_curve_to(cr, CX + 20, CY - 4, CX + 60, CY, CX + 60, CY + 30);
  cairo_close_path(cr);
  fillOutlined(cr, pal::BLUE, LINE);
  // Painted after the upper, whose flat lower edge at CY + 30 it hides.
  roundedRect(cr, CX - 60, CY + 26, 124, 16, 8);
  fillOutlined(cr, pal::WHITE, LINE);
  for (int i = 0; i < 3; ++i) {
    // Each lace sits 10 further right and 6 lower than the one before, following the slope of the
    // upper.
    cairo_move_to(cr, CX - 22 + i * 10, CY - 18 + i * 6);
    cairo_line_to(cr, CX - 6 + i * 10, CY - 24 + i * 6);
    stroke(cr, pal::WHITE, 4);
  }
}

void ladyshoe(cairo_t* cr) {  // a high heel
  cairo_move_to(cr, CX - 58, CY - 10);
  cairo_curve_to(cr, CX - 40, CY + 10, CX - 10, CY + 24, CX + 36, CY + 26);
  cairo_curve_to(cr, CX + 60, CY + 26, CX + 62, CY + 10, CX + 50, CY + 2);
  cairo_curve_to(cr, CX + 20, CY - 8, CX, CY - 20, CX - 12, CY - 10);
  cairo_curve_to(cr, CX - 26, CY, CX - 40, CY - 6, CX - 50, CY - 26);
  cairo_close_path(cr);
  fillOutlined(cr, Rgb::hex(0xE02D7A), LINE);
  // The heel is a darker piece of its own, laid over the back of the finished shoe.
  cairo_move_to(cr, CX - 56, CY - 14);
  cairo_line_to(cr, CX - 52, CY + 46);
  cairo_line_to(cr, CX - 44, CY + 46);
  cairo_line_to(cr, CX - 40, CY + 2);
  cairo_close_path(cr);
  fillOutlined(cr, Rgb::hex(0xB01E5E), 3);
  ellipse(cr, CX + 18, CY + 4, 8, 6);
  fillOutlined(cr, pal::YELLOW, 2.5);
}

void glasses(cairo_t* cr) {
  for (int side : {-1, 1}) {
    ellipse(cr, CX + side * 30, CY + 4, 24, 20);
    setColor(cr, pal::SKY, 0.6);
    // Keeps the ellipse after filling the tinted lens, so the same path can be stroked as the rim.
    cairo_fill_preserve(cr);
    stroke(cr, pal::INK, 7);
    gloss(cr, CX + side * 30 - 8, CY - 4, 7, 5, 0.7);
  }
  // The bridge ends 8 from the middle on each side, on the rims, as the lenses begin 6 from it.
  cairo_move_to(cr, CX - 8, CY);
  cairo_curve_to(cr, CX - 4, CY - 8, CX + 4, CY - 8, CX + 8, CY);
  stroke(cr, pal::INK, 6);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, CX + side * 54, CY);
    cairo_line_to(cr, CX + side * 66, CY - 14);
    stroke(cr, pal::INK, 6);
  }
}

}  // namespace

// Names must match exactly. An unknown one draws nothing and returns false, so a caller can tell
// that the name is not a thing. A new object needs its function above and a branch here.
bool drawThing(cairo_t* cr, std::string_view name) {
  if (name == "ball")
    ball(cr);
  else if (name == "baseball")
    baseball(cr);
  else if (name == "crown")
    crown(cr);
  else if (name == "balloon")
    balloon(cr);
  else if (name == "yellowflower")
    flower(cr, pal::YELLOW, pal::ORANGE);
  else if (name == "cube")
    cube(cr);
  else if (name == "umbrella")
    umbrella(cr);
  else if (name == "chefhat")
    chefhat(cr);
  else if (name == "book")
    book(cr);
  else if (name == "phone")
    phone(cr);
  else if (name == "wheel")
    wheel(cr);
  else if (name == "bucket")
    bucket(cr);
  else if (name == "blueflower")
    flower(cr, pal::BLUE.lighter(0.2), pal::YELLOW);
  else if (name == "football")
    football(cr);
  else if (name == "shoe")
    shoe(cr);
  else if (name == "ladyshoe")
    ladyshoe(cr);
  else if (name == "glasses")
    glasses(cr);
  else
    return false;
  return true;
}

}  // namespace assetgen::food
