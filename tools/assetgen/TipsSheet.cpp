// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <numbers>
#include <vector>

#include "FoodArt.hpp"
#include "GridSheet.hpp"
#include "Language.hpp"
#include "Paint.hpp"
#include "SheetWriters.hpp"
#include "Text.hpp"

namespace assetgen {

namespace {

using namespace paint;
namespace pal = palette;
// Builds the sheet of five tip tiles, a small gesture picture on the left of a tile and a few
// translated words on the right. writeTipsSheet gets the tiles from tipTiles, which calls tipTile
// for indices 0 to 4, and passes them on to writeGridSheet. A tile is known by its position alone,
// so the word table, the switch, the loop bound and the caption have to keep the same order.
constexpr double PI = std::numbers::pi;
constexpr int WIDTH = 525, HEIGHT = 75;

// A pointing hand, fingertip at (x, y).
void hand(cairo_t* cr, double x, double y, double angle = 0) {
  cairo_save(cr);
  // The origin moves to the fingertip before the rotation, so the angle swings the hand about that
  // point and the tip stays on its target.
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  Rgb skin = Rgb::hex(0xFFD3B0);
  roundedRect(cr, -7, 0, 14, 30, 7);
  fillOutlined(cr, skin, 3);
  roundedRect(cr, -12, 20, 34, 30, 12);
  fillOutlined(cr, skin, 3);
  cairo_restore(cr);
}

void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  stroke(cr, c, 6);
  double a = std::atan2(y1 - y0, x1 - x0);
  // The head's tip lies 6 past the end of the shaft, and its barbs are set 2.5 radians (about 143
  // degrees) off the arrow's direction, 16 away. That puts them about 13 back and 10 to either
  // side, so the head covers the blunt end of the line.
  cairo_move_to(cr, x1 + std::cos(a) * 6, y1 + std::sin(a) * 6);
  cairo_line_to(cr, x1 + std::cos(a + 2.5) * 16, y1 + std::sin(a + 2.5) * 16);
  cairo_line_to(cr, x1 + std::cos(a - 2.5) * 16, y1 + std::sin(a - 2.5) * 16);
  cairo_close_path(cr);
  fillFlat(cr, c);
}

void mouth(cairo_t* cr, double cx, double cy) {
  ellipse(cr, cx, cy, 20, 20);
  fillOutlined(cr, Rgb::hex(0xFFD21F), 3);
  ellipse(cr, cx - 2, cy + 5, 9, 7);
  fillOutlined(cr, Rgb::hex(0x7A1E3A), 2.5);
  for (int s : {-1, 1}) {
    ellipse(cr, cx + s * 7 - 2, cy - 6, 3.5, 4.5);
    fillFlat(cr, pal::INK);
  }
}

// The index must be 0 to 4: WORDS is read before the switch, so the default branch stands for 4
// and not for larger values.
Canvas tipTile(int index, const Language& language) {
  static const char* const WORDS[] = {"Feed me!", "Tap tap!", "Bonus!", "Combo!", "Swipe!"};
  std::string words = language.text(WORDS[index]);
  Canvas tile(WIDTH, HEIGHT);
  cairo_t* cr = tile.cr();
  roundedRect(cr, 4, 4, WIDTH - 8, HEIGHT - 8, 30);
  fillOutlined(cr, pal::CREAM, 4, 0, HEIGHT);
  double gx = 150;  // the gesture picture, left of the words
  switch (index) {
    case 0:  // drag the food to the mouth
      food::placed(cr, gx - 90, 38, 0.38, [](cairo_t* c) { food::drawFood(c, "apple", "red", 0); });
      arrow(cr, gx - 60, 38, gx + 40, 38, pal::GREEN);
      mouth(cr, gx + 74, 38);
      // Drawn after the food so that the finger lies on top of it.
      hand(cr, gx - 82, 40);
      break;
    case 1:  // tap the creature twice
      mouth(cr, gx, 38);
      for (int r : {26, 34}) {
        cairo_arc(cr, gx, 38, r, 0, 2 * PI);
        stroke(cr, pal::BLUE, 3);
      }
      hand(cr, gx + 12, 42, -0.3);
      break;
    case 2:  // eat the bonus
      food::placed(cr, gx - 40, 38, 0.42, [](cairo_t* c) { food::drawBonus(c, 1, 0, 6); });
      arrow(cr, gx - 6, 38, gx + 44, 38, pal::ORANGE);
      mouth(cr, gx + 76, 38);
      break;
    case 3:  // feed quickly, one after another
      for (int k = 0; k < 3; ++k)
        food::placed(cr, gx - 80 + k * 44, 38, 0.34,
                     [](cairo_t* c) { food::drawTreat(c, "candy", "red"); });
      cairo_move_to(cr, gx + 62, 12);  // a flash of speed
      cairo_line_to(cr, gx + 48, 40);
      cairo_line_to(cr, gx + 62, 40);
      cairo_line_to(cr, gx + 50, 66);
      stroke(cr, pal::YELLOW.darker(0.2), 5);
      break;
    default:  // flick the wrong food away
      food::placed(cr, gx - 50, 46, 0.38, [](cairo_t* c) { food::drawThing(c, "shoe"); });
      arrow(cr, gx - 24, 40, gx + 60, 12, pal::RED);
      hand(cr, gx - 44, 48, 0.5);
      break;
  }
  // With 250 of room centred on 380, the words span at most 255 to 505. The widest gesture, case
  // 2, ends near 246, so moving gx or widening a picture soon runs into the text.
  Text::draw(cr, words, 380, 38, Text::fit(cr, words, 40, 250), pal::PURPLE, pal::WHITE, 3);
  return tile;
}

}  // namespace

std::vector<Canvas> tipTiles(const Language& language) {
  std::vector<Canvas> tiles;
  for (int i = 0; i < 5; ++i) tiles.push_back(tipTile(i, language));
  return tiles;
}

void writeTipsSheet(const Output& out, const Language& language) {
  writeGridSheet(tipTiles(language), 1, out.images() / "tipsSpriteSheet.png", out.review,
                 "tips: 1 eat, 2 double, 3 bonus, 4 combo, 5 swipe");
}

}  // namespace assetgen
