// SPDX-License-Identifier: GPL-3.0-or-later
// The foods a creature may ask for by colour, each drawn as what its name says.
#include "FoodArt.hpp"

#include <cmath>
#include <numbers>

#include "Paint.hpp"

namespace assetgen::food {

namespace {

using namespace paint;
namespace pal = palette;
// Paints foods with cairo as layered shapes placed relative to the tile centre. drawFood turns the
// colour name into a tint, picks the drawing by name and reports whether there was one. Within a
// drawing the order of calls is the stacking order, back to front, and each path is filled or
// stroked before the next begins. Drawings know only tile coordinates; placed shifts and scales
// the context around them for use elsewhere.
constexpr double PI = std::numbers::pi;
// Outline width of the main shapes; smaller details mostly use 3.
constexpr double LINE = 4;

// The stalk's foot lies 6 below y, so that it overlaps the fruit: the apple passes CY - 34 and the
// foot lands at CY - 28, just under the dip in its skin at CY - 30.
void stalkAndLeaf(cairo_t* cr, double x, double y) {
  cairo_move_to(cr, x, y + 6);
  cairo_curve_to(cr, x, y - 4, x + 4, y - 10, x + 8, y - 14);
  stroke(cr, pal::BROWN, 6);
  leaf(cr, x + 20, y - 8, 15, -0.4);
  fillOutlined(cr, pal::GREEN, 3);
}

void chicken(cairo_t* cr) {  // a roast drumstick
  cairo_move_to(cr, CX + 20, CY + 14);
  cairo_line_to(cr, CX + 44, CY + 40);
  stroke(cr, pal::CREAM.darker(0.1), 14);
  // The two knuckles sit on either side of the bone's end, at (+42, +52) and (+54, +40) from the
  // centre, on a line across the bone.
  for (int k : {-1, 1}) {
    ellipse(cr, CX + 48 + k * 6, CY + 46 - k * 6, 9, 9);
    fillOutlined(cr, pal::CREAM, 3);
  }
  cairo_save(cr);
  cairo_translate(cr, CX - 10, CY - 10);
  cairo_rotate(cr, PI / 4);
  ellipse(cr, 0, 0, 36, 50);
  // cairo keeps the path when the state is restored, so the ellipse stays turned while its fill
  // and outline are done in plain tile coordinates.
  cairo_restore(cr);
  fillOutlined(cr, Rgb::hex(0xB8651E), LINE);
  gloss(cr, CX - 24, CY - 26, 12, 8, 0.4);
}

void coffee(cairo_t* cr) {
  for (int i = 0; i < 2; ++i) {  // steam
    cairo_move_to(cr, CX - 12 + i * 20, CY - 30);
    cairo_curve_to(cr, CX - 22 + i * 20, CY - 42, CX - 2 + i * 20, CY - 50, CX - 12 + i * 20,
                   CY - 62);
    stroke(cr, pal::GREY, 4);
  }
  // From -PI / 2 to PI / 2 the arc passes through angle 0, cairo's right-hand side, which leaves
  // the handle open towards the cup.
  cairo_arc(cr, CX + 40, CY + 4, 14, -PI / 2, PI / 2);
  stroke(cr, pal::WHITE.darker(0.1), 8);
  cairo_move_to(cr, CX - 42, CY - 24);
  cairo_line_to(cr, CX + 38, CY - 24);
  cairo_curve_to(cr, CX + 38, CY + 30, CX + 20, CY + 40, CX - 2, CY + 40);
  cairo_curve_to(cr, CX - 24, CY + 40, CX - 42, CY + 30, CX - 42, CY - 24);
  cairo_close_path(cr);
  fillOutlined(cr, pal::WHITE, LINE);
  // CX - 2 is the middle of the cup, whose rim runs from CX - 42 to CX + 38.
  ellipse(cr, CX - 2, CY - 24, 40, 9);
  fillOutlined(cr, pal::BROWN.darker(0.2), 3);
  // Drawn after the cup so that the saucer's upper edge, at CY + 38, covers the cup's bottom at CY
  // + 40.
  ellipse(cr, CX - 2, CY + 46, 56, 8);
  fillOutlined(cr, pal::WHITE, 3);
  heart(cr, CX - 2, CY + 8, 10);
  fillFlat(cr, pal::BROWN);
}

// The outline starts and ends at the dip on top; the left half repeats the right one with the x
// offsets negated, so a change to one side needs the same change on the other.
void apple(cairo_t* cr, Rgb skin) {
  cairo_move_to(cr, CX, CY - 30);
  cairo_curve_to(cr, CX + 30, CY - 52, CX + 64, CY - 24, CX + 50, CY + 18);
  cairo_curve_to(cr, CX + 40, CY + 50, CX + 16, CY + 56, CX, CY + 46);
  cairo_curve_to(cr, CX - 16, CY + 56, CX - 40, CY + 50, CX - 50, CY + 18);
  cairo_curve_to(cr, CX - 64, CY - 24, CX - 30, CY - 52, CX, CY - 30);
  cairo_close_path(cr);
  fillOutlined(cr, skin, LINE);
  stalkAndLeaf(cr, CX, CY - 34);
  gloss(cr, CX - 26, CY - 14, 10, 16);
}

void kiwi(cairo_t* cr) {  // a whole one behind, a cut half in front
  ellipse(cr, CX + 22, CY - 14, 42, 34);
  fillOutlined(cr, Rgb::hex(0x8A6A3A), LINE);
  ellipse(cr, CX - 14, CY + 12, 44, 40);
  fillOutlined(cr, Rgb::hex(0x8A6A3A), LINE);
  ellipse(cr, CX - 14, CY + 12, 36, 32);
  fillOutlined(cr, Rgb::hex(0x7ED63A), 0);
  ellipse(cr, CX - 14, CY + 12, 13, 11);
  fillFlat(cr, Rgb::hex(0xEFF7C8));
  for (int i = 0; i < 12; ++i) {
    // Twelve seeds at steps of 30 degrees lie on a 20 by 17 ellipse, between the pale core (13 by
    // 11) and the edge of the flesh (36 by 32).
    double a = i * PI / 6;
    ellipse(cr, CX - 14 + std::cos(a) * 20, CY + 12 + std::sin(a) * 17, 2.5, 4);
    fillFlat(cr, pal::INK);
  }
}

void pepper(cairo_t* cr, Rgb skin) {
  cairo_move_to(cr, CX - 6, CY - 38);
  cairo_curve_to(cr, CX - 50, CY - 44, CX - 56, CY + 10, CX - 34, CY + 42);
  cairo_curve_to(cr, CX - 20, CY + 58, CX - 8, CY + 46, CX, CY + 52);
  cairo_curve_to(cr, CX + 10, CY + 58, CX + 24, CY + 56, CX + 36, CY + 40);
  cairo_curve_to(cr, CX + 58, CY + 8, CX + 48, CY - 44, CX + 6, CY - 38);
  cairo_close_path(cr);
  fillOutlined(cr, skin, LINE);
  cairo_move_to(cr, CX - 2, CY + 48);
  cairo_curve_to(cr, CX - 8, CY + 10, CX - 8, CY - 10, CX - 2, CY - 34);
  stroke(cr, skin.darker(0.3), 3);
  // The cap spans CY - 46 to CY - 34, so it covers the body's top edge and meets the upper end of
  // the crease.
  roundedRect(cr, CX - 16, CY - 46, 32, 12, 6);
  fillOutlined(cr, pal::GREEN.darker(0.25), 3);
  cairo_move_to(cr, CX, CY - 46);
  cairo_curve_to(cr, CX, CY - 58, CX + 8, CY - 62, CX + 16, CY - 62);
  stroke(cr, pal::GREEN.darker(0.35), 6);
  gloss(cr, CX - 28, CY - 10, 8, 18);
}

void chipsBag(cairo_t* cr) {
  cairo_move_to(cr, CX - 44, CY - 52);
  cairo_line_to(cr, CX + 44, CY - 52);
  cairo_curve_to(cr, CX + 52, CY, CX + 52, CY + 20, CX + 44, CY + 56);
  cairo_line_to(cr, CX - 44, CY + 56);
  cairo_curve_to(cr, CX - 52, CY + 20, CX - 52, CY, CX - 44, CY - 52);
  cairo_close_path(cr);
  fillOutlined(cr, pal::YELLOW, LINE);
  for (double y : {-52.0, 56.0}) {  // crimped edges
    cairo_move_to(cr, CX - 44, CY + y);
    // Points 8 apart run from CX - 44 to CX + 44, the full width of the bag; odd ones are raised
    // by 5 to make the zigzag.
    for (int i = 0; i <= 11; ++i) cairo_line_to(cr, CX - 44 + i * 8, CY + y + (i % 2 ? -5 : 0));
    stroke(cr, pal::ORANGE.darker(0.2), 3);
  }
  ellipse(cr, CX, CY + 6, 26, 20);  // a big crisp on the front
  fillOutlined(cr, Rgb::hex(0xFFB52E), 3);
  for (int i = 0; i < 3; ++i) {
    ellipse(cr, CX - 10 + i * 10, CY + 4 + (i % 2) * 6, 2.5, 2.5);
    fillFlat(cr, pal::ORANGE.darker(0.3));
  }
  gloss(cr, CX - 28, CY - 26, 7, 18, 0.45);
}

void chipsBowl(cairo_t* cr) {
  for (int i = 0; i < 7; ++i) {  // a heap of crisps
    // The sine is 0 at both ends and 1 at i = 3, so the middle crisp lies 22 higher than the outer
    // ones. The bowl is drawn afterwards and hides the lower part of the heap.
    double x = CX - 36 + i * 12, y = CY - 8 - std::sin(i * PI / 6) * 22;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, i * 0.7);
    ellipse(cr, 0, 0, 18, 12);
    cairo_restore(cr);
    fillOutlined(cr, Rgb::hex(0xFFC53A), 3);
  }
  cairo_move_to(cr, CX - 60, CY);
  cairo_curve_to(cr, CX - 56, CY + 56, CX + 56, CY + 56, CX + 60, CY);
  cairo_close_path(cr);
  fillOutlined(cr, pal::YELLOW.darker(0.05), LINE);
  for (int i = 0; i < 4; ++i) {
    star(cr, CX - 30 + i * 20, CY + 22, 7, 3, 5);
    fillFlat(cr, pal::WHITE, 0.8);
  }
}

void beer(cairo_t* cr) {  // a frothy mug
  // Centred on the mug's right edge, CX - 40 + 76 = CX + 36, and drawn first so that the mug
  // covers the handle's ends.
  cairo_arc(cr, CX + 36, CY + 6, 18, -PI / 2, PI / 2);
  stroke(cr, pal::CREAM.darker(0.25), 10);
  roundedRect(cr, CX - 40, CY - 30, 76, 84, 10);
  fillOutlined(cr, Rgb::hex(0xFFC21E), LINE);
  for (int i = 0; i < 4; ++i) {
    ellipse(cr, CX - 26 + i * 16, CY + 10 + (i % 2) * 20, 4, 4);
    fillFlat(cr, pal::WHITE, 0.7);
  }
  for (int i = 0; i < 4; ++i) {
    // Every second blob sits 6 higher, and all overlap the rim at CY - 30 to hide the straight
    // edge.
    ellipse(cr, CX - 32 + i * 20, CY - 32 - (i % 2) * 6, 16, 14);
    fillOutlined(cr, pal::WHITE, 3);
  }
}

void ananas(cairo_t* cr) {  // pineapple
  for (int i = -2; i <= 2; ++i) {
    // The middle leaf stands upright and 12 higher than the outermost; each step to the side leans
    // 0.35 radians further. The body comes later and covers the leaves' feet.
    leaf(cr, CX + i * 8, CY - 46 - (2 - std::abs(i)) * 6, 20, -PI / 2 + i * 0.35);
    fillOutlined(cr, pal::GREEN.darker(0.1), 3);
  }
  ellipse(cr, CX, CY + 12, 36, 48);
  fillOutlined(cr, Rgb::hex(0xFFB81E), LINE);
  cairo_save(cr);
  ellipse(cr, CX, CY + 12, 34, 46);
  // The clip is 2 smaller than the body in both radii, which keeps the lattice off the outline.
  // The surrounding save and restore matter: without them everything drawn later would be clipped
  // too.
  cairo_clip(cr);
  // Each step adds two lines of opposite slant, which cross to form diamonds. They reach beyond
  // the fruit on purpose, as the clip trims them.
  for (int i = -5; i <= 5; ++i) {
    cairo_move_to(cr, CX + i * 16 - 60, CY - 40);
    cairo_line_to(cr, CX + i * 16 + 60, CY + 70);
    cairo_move_to(cr, CX + i * 16 + 60, CY - 40);
    cairo_line_to(cr, CX + i * 16 - 60, CY + 70);
  }
  stroke(cr, pal::ORANGE.darker(0.3), 3);
  cairo_restore(cr);
}

void banana(cairo_t* cr) {
  cairo_move_to(cr, CX - 56, CY - 30);
  cairo_curve_to(cr, CX - 50, CY + 40, CX + 30, CY + 56, CX + 60, CY + 4);
  // The inner edge ends at CX - 40, short of the start at CX - 56, so closing the path leaves a
  // blunt end for the stalk.
  cairo_curve_to(cr, CX + 40, CY + 26, CX - 20, CY + 24, CX - 40, CY - 34);
  cairo_close_path(cr);
  fillOutlined(cr, pal::YELLOW, LINE);
  cairo_move_to(cr, CX - 56, CY - 30);
  cairo_line_to(cr, CX - 52, CY - 44);
  stroke(cr, pal::BROWN, 7);
  ellipse(cr, CX + 60, CY + 4, 4, 4);
  fillFlat(cr, pal::BROWN);
}

void lollypop(cairo_t* cr, Rgb candy) {
  cairo_move_to(cr, CX, CY + 10);
  cairo_line_to(cr, CX, CY + 66);
  stroke(cr, pal::WHITE.darker(0.15), 8);
  ellipse(cr, CX, CY - 16, 44, 44);
  fillOutlined(cr, candy, LINE);
  // With no current point, the first cairo_line_to only sets the start, so no stray line leads
  // into the spiral.
  cairo_new_path(cr);
  // Three full turns; the radius grows to about 41, which keeps the spiral's centre line inside
  // the candy's radius of 44.
  for (double t = 0; t < 6 * PI; t += 0.15) {
    double r = t * 2.2;
    cairo_line_to(cr, CX + r * std::cos(t), CY - 16 + r * std::sin(t));
  }
  stroke(cr, pal::WHITE, 6);
  gloss(cr, CX - 18, CY - 36, 9, 6, 0.7);
}

void carrot(cairo_t* cr) {
  for (int i = -1; i <= 1; ++i) {
    // The two minus signs add up to a plus: the outer leaves sit at CY - 36, 4 lower than the
    // middle one at CY - 40.
    leaf(cr, CX + 34 + i * 10, CY - 40 - std::abs(i) * -4, 18, -PI / 3 + i * 0.4);
    fillOutlined(cr, pal::GREEN, 3);
  }
  cairo_move_to(cr, CX + 40, CY - 36);
  cairo_curve_to(cr, CX + 56, CY - 20, CX + 40, CY, CX - 48, CY + 52);
  cairo_curve_to(cr, CX + 10, CY - 20, CX + 16, CY - 40, CX + 40, CY - 36);
  cairo_close_path(cr);
  fillOutlined(cr, pal::ORANGE, LINE);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, CX + 18 - i * 18, CY - 16 + i * 16);
    cairo_line_to(cr, CX + 30 - i * 18, CY - 8 + i * 16);
    stroke(cr, pal::ORANGE.darker(0.35), 3);
  }
}

void orange(cairo_t* cr) {
  ellipse(cr, CX, CY + 6, 50, 50);
  fillOutlined(cr, pal::ORANGE, LINE);
  for (int i = 0; i < 8; ++i) {
    // i % 4 is the column and i / 4 the row: i = 5 lands at (CX - 6, CY + 26).
    ellipse(cr, CX - 20 + (i % 4) * 14, CY + 10 + (i / 4) * 16, 2, 2);
    fillFlat(cr, pal::ORANGE.darker(0.25));
  }
  stalkAndLeaf(cr, CX, CY - 42);
  gloss(cr, CX - 22, CY - 16, 12, 9);
}

void tomato(cairo_t* cr) {
  ellipse(cr, CX, CY + 8, 56, 46);
  fillOutlined(cr, pal::RED, LINE);
  star(cr, CX, CY - 34, 24, 8, 5);
  fillOutlined(cr, pal::GREEN.darker(0.1), 3);
  gloss(cr, CX - 26, CY - 12, 13, 8);
}

void strawberry(cairo_t* cr) {
  cairo_move_to(cr, CX, CY + 56);
  cairo_curve_to(cr, CX - 40, CY + 30, CX - 62, CY - 30, CX - 20, CY - 34);
  cairo_curve_to(cr, CX - 8, CY - 36, CX + 8, CY - 36, CX + 20, CY - 34);
  cairo_curve_to(cr, CX + 62, CY - 30, CX + 40, CY + 30, CX, CY + 56);
  cairo_close_path(cr);
  fillOutlined(cr, pal::RED, LINE);
  for (int i = 0; i < 10; ++i) {
    // Rows hold 4, 4 and 2 seeds, the second shifted by half a column: i = 5 gives x = CX - 24 +
    // 16 + 8 = CX.
    ellipse(cr, CX - 24 + (i % 4) * 16 + (i / 4 % 2) * 8, CY - 12 + (i / 4) * 18, 2.5, 4);
    fillFlat(cr, pal::YELLOW.lighter(0.4));
  }
  star(cr, CX, CY - 36, 26, 9, 6);
  fillOutlined(cr, pal::GREEN, 3);
}

void watermelon(cairo_t* cr) {  // a slice
  cairo_move_to(cr, CX - 62, CY - 22);
  // cairo's y axis points down, so going from PI back to 0 passes through the bottom and gives the
  // lower half disc; cairo_arc would draw the upper half.
  cairo_arc_negative(cr, CX, CY - 22, 62, PI, 0);
  cairo_close_path(cr);
  fillOutlined(cr, pal::GREEN.darker(0.15), LINE);
  cairo_move_to(cr, CX - 52, CY - 22);
  cairo_arc_negative(cr, CX, CY - 22, 52, PI, 0);
  cairo_close_path(cr);
  fillOutlined(cr, pal::RED, 0);
  for (int i = 0; i < 5; ++i) {
    // Angles run from 0.2 PI to 0.8 PI, evenly about the straight-down direction at 0.5 PI.
    double a = PI * (0.2 + i * 0.15);
    drop(cr, CX + std::cos(a) * 28, CY - 22 + std::sin(a) * 26, 6);
    fillFlat(cr, pal::INK);
  }
}

void milk(cairo_t* cr, Rgb carton) {
  cairo_move_to(cr, CX - 34, CY - 26);
  cairo_line_to(cr, CX - 20, CY - 52);
  cairo_line_to(cr, CX + 20, CY - 52);
  cairo_line_to(cr, CX + 34, CY - 26);
  cairo_close_path(cr);
  fillOutlined(cr, pal::WHITE, LINE);
  // Starts 2 above the foot of the gable, so the box covers that seam.
  roundedRect(cr, CX - 34, CY - 28, 68, 86, 6);
  fillOutlined(cr, carton, LINE);
  roundedRect(cr, CX - 24, CY - 8, 48, 40, 8);
  fillFlat(cr, pal::WHITE);
  drop(cr, CX, CY + 12, 13);
  fillFlat(cr, carton.lighter(0.3));
}

void grapes(cairo_t* cr, Rgb berry) {
  stalkAndLeaf(cr, CX, CY - 48);
  int rows[] = {4, 3, 3, 2, 1};
  for (int r = 0; r < 5; ++r)
    for (int i = 0; i < rows[r]; ++i) {
      // Centres each row on CX: four berries start at -1.5 * 24 = -36, three at -24. The division
      // by 2.0 keeps the half that integer division would drop. Rows are 20 apart and berries 28
      // across, so each row overlaps the one above.
      double x = CX + (i - (rows[r] - 1) / 2.0) * 24, y = CY - 30 + r * 20;
      ellipse(cr, x, y, 14, 14);
      fillOutlined(cr, berry, 3);
      gloss(cr, x - 4, y - 5, 4, 3, 0.6);
    }
}

}  // namespace

// The transformations apply to a point in reverse order of the calls: first the tile's centre
// moves to the origin, then it is scaled, then moved to (cx, cy). At scale 0.5 and target (200,
// 100), the tile's corner (0, 0) lands at (160.5, 64).
void placed(cairo_t* cr, double cx, double cy, double scale,
            const std::function<void(cairo_t*)>& draw) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -CX, -CY);
  draw(cr);
  cairo_restore(cr);
}

// An unknown name draws nothing, so a caller can go on to another drawing or report it. Only foods
// that take a tint react to the colour, and only "chips" looks at the variant: 0 is the bag,
// anything else the bowl.
bool drawFood(cairo_t* cr, std::string_view name, std::string_view colour, int variant) {
  Rgb tint = pal::ofName(colour);
  if (name == "chicken")
    chicken(cr);
  else if (name == "coffee")
    coffee(cr);
  else if (name == "apple")
    apple(cr, tint);
  else if (name == "kiwi")
    kiwi(cr);
  else if (name == "pepper")
    pepper(cr, tint);
  else if (name == "chips")
    variant == 0 ? chipsBag(cr) : chipsBowl(cr);
  else if (name == "beer")
    beer(cr);
  else if (name == "ananas")
    ananas(cr);
  else if (name == "banana")
    banana(cr);
  else if (name == "lollypop")
    lollypop(cr, tint);
  else if (name == "carrot")
    carrot(cr);
  else if (name == "orange")
    orange(cr);
  else if (name == "tomato")
    tomato(cr);
  else if (name == "strawberry")
    strawberry(cr);
  else if (name == "watermelon")
    watermelon(cr);
  else if (name == "milk")
    milk(cr, tint);
  else if (name == "grapes")
    grapes(cr, tint.mix(pal::PURPLE, 0.35));
  else
    return false;
  return true;
}

}  // namespace assetgen::food
