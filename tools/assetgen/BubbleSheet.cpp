// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <numbers>
#include <string>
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
constexpr double PI = std::numbers::pi;
constexpr int WIDTH = 288, HEIGHT = 120;

// The balloon with its tail towards the creature: on the right, or mirrored for the left.
void balloonPath(cairo_t* cr, bool tailRight) {
  cairo_save(cr);
  // Mirrors x to 288 - x, so the tail's tip at 284 lands at 4. The points are stored already
  // mirrored, so the outline can be drawn after the restore with normal coordinates.
  if (!tailRight) {
    cairo_translate(cr, WIDTH, 0);
    cairo_scale(cr, -1, 1);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, 236, 92);
  cairo_curve_to(cr, 252, 104, 268, 110, 284, 112);  // the tail's tip
  cairo_curve_to(cr, 270, 100, 262, 90, 258, 78);
  cairo_curve_to(cr, 282, 40, 250, 6, 144, 6);
  cairo_curve_to(cr, 30, 6, 4, 36, 4, 58);
  cairo_curve_to(cr, 4, 86, 40, 112, 144, 112);
  cairo_curve_to(cr, 190, 112, 220, 104, 236, 92);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void balloon(cairo_t* cr, bool tailRight) {
  balloonPath(cr, tailRight);
  fillOutlined(cr, pal::WHITE, 5, 0, HEIGHT);
}

// A paint splash in the asked colour, with its emblem.
void splash(cairo_t* cr, std::string_view colour, double cx, double cy) {
  Rgb c = pal::ofName(colour);
  cairo_new_path(cr);
  // Even points lie at radius 40 and odd ones at 30, which makes eight blunt spikes. Point 16
  // falls on point 0 again and closes the round.
  for (int i = 0; i <= 16; ++i) {
    double a = i * 2 * PI / 16;
    double r = (i % 2 ? 30 : 40);
    cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r * 0.9);
  }
  cairo_close_path(cr);
  fillOutlined(cr, c, 4);
  for (int i = 0; i < 3; ++i) {
    double a = 0.6 + i * 2.2;
    ellipse(cr, cx + std::cos(a) * 50, cy + std::sin(a) * 40, 6, 6);
    fillOutlined(cr, c, 2.5);
  }
  colourMotif(cr, colour, cx, cy, 17);
}

Canvas bubbleTile(int index, bool tailRight, const Language& language) {
  static const char* const REQUESTS[] = {"red",   "blue",  "brown", "yellow",   "orange",
                                         "green", "juice", "candy", "popsicle", "cake"};
  Canvas tile(WIDTH, HEIGHT);
  cairo_t* cr = tile.cr();
  balloon(cr, tailRight);
  double pictureX = tailRight ? 82 : 110;
  // The word is centred in the room between the picture's right edge and the balloon's far
  // end, a little clear of both; the far end is where the balloon's curve meets the letters'
  // height, not its widest point, so a long word does not touch the rim.
  auto placeWord = [&](const std::string& word, double pictureRight, double size, Rgb fill,
                       Rgb outline, double outlineWidth) {
    double left = pictureRight + 6, right = tailRight ? 250 : 270;
    Text::draw(cr, word, (left + right) / 2, 58, Text::fit(cr, word, size, right - left - 4), fill,
               outline, outlineWidth);
  };
  if (index < 6) {
    std::string colour = REQUESTS[index];
    Rgb c = pal::ofName(colour);
    splash(cr, colour, pictureX, 58);
    placeWord(language.text(colour), pictureX + 46, 42, c, c.darker(0.55), 3);
  } else if (index < 10) {  // any colour will do: three treats fanned out
    std::string kind = REQUESTS[index];
    const char* colours[] = {"green", "blue", "red"};
    // Drawn first on a recording, which measures how far the fan reaches: the treats are
    // not all as wide.
    cairo_surface_t* fan = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* fr = cairo_create(fan);
    for (int k = 0; k < 3; ++k) {
      cairo_save(fr);
      cairo_translate(fr, pictureX - 30 + k * 30, 60);
      cairo_rotate(fr, (k - 1) * 0.3);
      cairo_scale(fr, 0.56, 0.56);
      cairo_translate(fr, -food::CX, -food::CY);
      food::drawTreat(fr, kind, colours[k]);
      cairo_restore(fr);
    }
    cairo_destroy(fr);
    double x = 0, y = 0, width = 0, height = 0;
    cairo_recording_surface_ink_extents(fan, &x, &y, &width, &height);
    cairo_set_source_surface(cr, fan, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(fan);
    placeWord(language.text(kind), x + width, 40, pal::PURPLE, pal::PURPLE.darker(0.6), 2.5);
  } else {  // the three pictures of the shimmering rainbow
    cairo_save(cr);
    cairo_translate(cr, WIDTH / 2.0 + (tailRight ? -10 : 10), 60);
    cairo_scale(cr, 1.15, 0.85);
    cairo_translate(cr, -food::CX, -food::CY);
    food::drawBonus(cr, 4, index - 10, 3);
    cairo_restore(cr);
    for (int k = 0; k < 4; ++k) {
      double phase = std::fmod((index - 10) / 3.0 + k * 0.25, 1.0);
      sparkle(cr, 40 + k * 62 + (tailRight ? 0 : 12), 22 + (k % 2) * 70, 6 + 8 * phase,
              1 - phase * 0.6);
    }
  }
  return tile;
}

// The glow: 51 pixels of light round the balloon above and below, fading out.
Canvas bubbleGlow() {
  Canvas glow(WIDTH, HEIGHT + 102);
  cairo_t* cr = glow.cr();
  cairo_save(cr);
  cairo_translate(cr, WIDTH / 2.0, glow.height() / 2.0);
  // Squashes the circle of radius 144 to about 104 vertically, which fits into the half height of
  // 111, so the glow is not cut off above or below.
  cairo_scale(cr, 1.0, 0.72);
  cairo_pattern_t* light = cairo_pattern_create_radial(0, 0, 40, 0, 0, WIDTH / 2.0);
  cairo_pattern_add_color_stop_rgba(light, 0, 1, 1, 0.75, 0.95);
  cairo_pattern_add_color_stop_rgba(light, 0.6, 1, 0.9, 0.3, 0.7);
  cairo_pattern_add_color_stop_rgba(light, 1, 1, 0.8, 0.2, 0);
  cairo_set_source(cr, light);
  cairo_arc(cr, 0, 0, WIDTH / 2.0, 0, 2 * PI);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
  cairo_restore(cr);
  return glow;
}

}  // namespace

// The order is fixed by the sheet's numbering: 1 to 13 have the tail on the right, 14 to 26 on the
// left.
std::vector<Canvas> bubbleTiles(const Language& language) {
  std::vector<Canvas> tiles;
  for (bool tailRight : {true, false})
    for (int i = 0; i < 13; ++i) tiles.push_back(bubbleTile(i, tailRight, language));
  return tiles;
}

void writeBubbleSheet(const Output& out, const Language& language) {
  writeGridSheet(bubbleTiles(language), 13, out.images() / "bubblesSpriteSheet.png", out.review,
                 "bubbles: 1-13 creature on the right, 14-26 on the left");
  if (language.english()) bubbleGlow().savePng(out.builtin / "bubbleGlow.png");
}

}  // namespace assetgen
