// SPDX-License-Identifier: GPL-3.0-or-later
// The fifteen level backgrounds, one per round theme. They stay soft and light in the middle,
// where the food drifts, and put their details at the edges and along the ground.
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "GridSheet.hpp"
#include "Paint.hpp"
#include "Rng.hpp"
#include "SheetWriters.hpp"

namespace assetgen {

namespace {

using namespace paint;
namespace pal = palette;
// Paints each scene on a 512 by 300 tile and joins the tiles into one sheet. writeBackgroundSheet
// walks the table in themes() and passes each name to drawBackground, which finds the scene's
// function and gives it a random generator built from that name. A scene paints from back to front
// with the small helpers above it: sky first, then far ground and objects, often with a nearer
// hill last to cover their feet. The scenes share nothing but the constant table, so one can be
// changed without moving another. The village scene goes through drawVillage, which callers
// elsewhere can also use with houses or figures of their own.
constexpr double PI = std::numbers::pi;
constexpr int W = 512, H = 300;

// A gradient over the full tile height. It paints the whole surface, so it must come first in a
// scene: whatever was drawn before it is lost.
void sky(cairo_t* cr, Rgb top, Rgb bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, H);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

// Rolling ground from `y` down, its top edge a gentle wave.
void hills(cairo_t* cr, double y, double wave, double phase, Rgb c) {
  cairo_move_to(cr, 0, H);
  // W is a multiple of 8, so the last point falls exactly on the right edge. The two sines
  // together move the edge by at most 1.3 times `wave`: with y 210 and wave 16 the crest stays
  // below 189.2.
  for (int x = 0; x <= W; x += 8)
    cairo_line_to(cr, x,
                  y + std::sin(x / 90.0 + phase) * wave + std::sin(x / 37.0 + phase) * wave * 0.3);
  cairo_line_to(cr, W, H);
  cairo_close_path(cr);
  fillOutlined(cr, c, 0, y - wave, H);
}

// The four puffs are gathered in one path and filled once, so that a see-through cloud shows no
// brighter patches where they overlap.
void cloud(cairo_t* cr, double x, double y, double s, double alpha = 0.9) {
  for (auto [dx, dy, r] :
       {std::tuple{0.0, 0.0, 1.0}, {-0.9, 0.3, 0.7}, {0.9, 0.3, 0.75}, {0.3, -0.4, 0.7}})
    ellipse(cr, x + dx * s * 20, y + dy * s * 20, r * s * 22, r * s * 18);
  fillFlat(cr, pal::WHITE, alpha);
}

// Twelve rays, 30 degrees apart, run from 1.25 to 1.6 times the radius, which leaves a gap round
// the disc: for r 24 they start at 30 and end at 38.4.
void sun(cairo_t* cr, double x, double y, double r, Rgb c) {
  for (int i = 0; i < 12; ++i) {
    double a = i * PI / 6;
    cairo_move_to(cr, x + std::cos(a) * r * 1.25, y + std::sin(a) * r * 1.25);
    cairo_line_to(cr, x + std::cos(a) * r * 1.6, y + std::sin(a) * r * 1.6);
  }
  setColor(cr, c, 0.8);
  cairo_set_line_width(cr, 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  ellipse(cr, x, y, r, r);
  fillOutlined(cr, c, 0);
}

// The trunk runs 2 units below the ground line so that no gap shows on a wavy hill, and the crown,
// drawn after it, hides its top.
void tree(cairo_t* cr, double x, double ground, double s, Rgb leaves) {
  roundedRect(cr, x - 5 * s, ground - 40 * s, 10 * s, 42 * s, 4 * s);
  fillOutlined(cr, pal::BROWN, 2);
  ellipse(cr, x, ground - 58 * s, 26 * s, 30 * s);
  fillOutlined(cr, leaves, 2.5);
}

// Three tiers from the top down, each wider and overlapping the one above. At scale 1 their tips
// are 80, 62 and 44 above the ground and their half widths 22, 30 and 38. There is no trunk: the
// lowest tier ends 6 above the ground.
void pine(cairo_t* cr, double x, double ground, double s, Rgb c) {
  for (int k = 0; k < 3; ++k) {
    cairo_move_to(cr, x, ground - (80 - k * 18) * s);
    cairo_line_to(cr, x + (22 + k * 8) * s, ground - (34 - k * 14) * s);
    cairo_line_to(cr, x - (22 + k * 8) * s, ground - (34 - k * 14) * s);
    cairo_close_path(cr);
    fillOutlined(cr, c, 2.5);
  }
}

// The roof starts 2 units below the top of the wall, so it covers the wall's upper edge.
void house(cairo_t* cr, double x, double ground, double s, Rgb wall, Rgb roof) {
  cairo_rectangle(cr, x - 24 * s, ground - 36 * s, 48 * s, 36 * s);
  fillOutlined(cr, wall, 2.5);
  cairo_move_to(cr, x - 30 * s, ground - 34 * s);
  cairo_line_to(cr, x, ground - 60 * s);
  cairo_line_to(cr, x + 30 * s, ground - 34 * s);
  cairo_close_path(cr);
  fillOutlined(cr, roof, 2.5);
  roundedRect(cr, x - 6 * s, ground - 20 * s, 12 * s, 20 * s, 3 * s);
  fillOutlined(cr, pal::BROWN, 2);
}

// Every star takes its position, size and opacity from the generator, so a change in `n` or in the
// number of draws also shifts whatever the scene draws at random afterwards.
void stars(cairo_t* cr, Rng& rng, int n, double maxY) {
  for (int i = 0; i < n; ++i) {
    double x = rng.uniform(0, W), y = rng.uniform(0, maxY), r = rng.uniform(1, 3);
    star(cr, x, y, r * 2, r * 0.8, 4);
    fillFlat(cr, pal::WHITE, rng.uniform(0.5, 1));
  }
}

void bubbles(cairo_t* cr, Rng& rng, int n) {
  for (int i = 0; i < n; ++i) {
    double x = rng.uniform(0, W), y = rng.uniform(0, H), r = rng.uniform(3, 9);
    ellipse(cr, x, y, r, r);
    setColor(cr, pal::WHITE, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

// Six straight pieces swing up to 8 pixels either side of `x`; the last ends exactly `h` above the
// ground.
void seaweed(cairo_t* cr, double x, double ground, double h, Rgb c) {
  cairo_move_to(cr, x, ground);
  for (int k = 1; k <= 6; ++k) cairo_line_to(cr, x + std::sin(k * 1.3) * 8, ground - h * k / 6);
  setColor(cr, c);
  cairo_set_line_width(cr, 7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void tutorial(cairo_t* cr, Rng&) {
  sky(cr, Rgb::hex(0xBFE8FF), Rgb::hex(0xEAF8FF));
  cloud(cr, 110, 60, 1.2);
  cloud(cr, 400, 48, 1.0);
  hills(cr, 240, 8, 0, Rgb::hex(0x9BE07A));
}

void country(cairo_t* cr, Rng&) {
  sky(cr, Rgb::hex(0x8ED4FF), Rgb::hex(0xDDF3FF));
  sun(cr, 440, 56, 24, pal::YELLOW);
  cloud(cr, 120, 50, 1.1);
  hills(cr, 210, 16, 1, Rgb::hex(0x86D46A));
  house(cr, 80, 226, 1.0, pal::CREAM, pal::RED);
  tree(cr, 470, 236, 1.0, pal::GREEN);
  hills(cr, 250, 10, 3, Rgb::hex(0x6CC453));
}

void forest(cairo_t* cr, Rng& rng) {
  sky(cr, Rgb::hex(0xA8E2C8), Rgb::hex(0xE6F7EA));
  hills(cr, 200, 14, 2, Rgb::hex(0x7CC79A));
  // Four pines stand on the left, from x 20 to 122, and five on the right, from 360 to 496, before
  // a shift of up to 6 pixels; the middle stays open. The near hill is painted last, over their
  // feet.
  for (int i = 0; i < 9; ++i) {
    double x = i < 4 ? 20 + i * 34 : 360 + (i - 4) * 34;
    pine(cr, x + rng.uniform(-6, 6), 252, rng.uniform(0.8, 1.2), Rgb::hex(0x2F9A5A));
  }
  hills(cr, 252, 6, 0, Rgb::hex(0x5DB873));
}

void volcano(cairo_t* cr, Rng&) {
  sky(cr, Rgb::hex(0xFFB38A), Rgb::hex(0xFFE6C8));
  cairo_move_to(cr, 300, 230);
  cairo_line_to(cr, 390, 70);
  cairo_line_to(cr, 430, 70);
  cairo_line_to(cr, 512, 230);
  cairo_close_path(cr);
  fillOutlined(cr, Rgb::hex(0x9A6A5A), 3);
  cairo_move_to(cr, 388, 74);
  cairo_curve_to(cr, 396, 110, 420, 100, 432, 74);
  cairo_close_path(cr);
  fillFlat(cr, pal::ORANGE);
  // The smoke grows as it rises: the centres go from (400, 50) to (428, 18) while the scale goes
  // from 0.7 to 1.1.
  for (int i = 0; i < 3; ++i) cloud(cr, 400 + i * 14, 50 - i * 16, 0.7 + i * 0.2, 0.6);
  hills(cr, 236, 8, 2, Rgb::hex(0xC08A5A));
}

void beach(cairo_t* cr, Rng&) {
  sky(cr, Rgb::hex(0x7FD0FF), Rgb::hex(0xCFF0FF));
  sun(cr, 80, 60, 26, pal::YELLOW);
  // The sea ends at 230 and the sand's edge dips no lower than 222 + 6 * 1.3 = 229.8, so the sand
  // hides the sea's lower edge along the whole width. Keep that margin when moving either.
  cairo_rectangle(cr, 0, 170, W, 60);
  fillOutlined(cr, Rgb::hex(0x3FB6E8), 0);
  hills(cr, 222, 6, 0.5, Rgb::hex(0xFFE3A1));
  roundedRect(cr, 452, 130, 8, 100, 4);  // a palm
  fillOutlined(cr, pal::BROWN, 2);
  // Five steps of 1.25 radians make 6.25, almost a full turn, so the fronds are spread nearly
  // evenly.
  for (int k = 0; k < 5; ++k) {
    leaf(cr, 456 + std::cos(k * 1.25) * 24, 128 + std::sin(k * 1.25) * 10 - 6, 26, k * 1.25);
    fillOutlined(cr, pal::GREEN, 2);
  }
}

void deepSea(cairo_t* cr, Rng& rng) {
  sky(cr, Rgb::hex(0x2E6FB8), Rgb::hex(0x13315F));
  bubbles(cr, rng, 26);
  hills(cr, 258, 6, 1, Rgb::hex(0x3A4A78));
  for (double x : {30.0, 70.0, 450.0, 490.0}) seaweed(cr, x, 270, 80, Rgb::hex(0x3FA37A));
}

void underwater(cairo_t* cr, Rng& rng) {
  sky(cr, Rgb::hex(0x6FD6F0), Rgb::hex(0x2FA2D8));
  // The rays narrow from 40 pixels at the top to 30 at the bottom and lean left; at 8% opacity
  // they only tint the water.
  for (int i = 0; i < 5; ++i) {  // light rays
    cairo_move_to(cr, 60 + i * 100, 0);
    cairo_line_to(cr, 100 + i * 100, 0);
    cairo_line_to(cr, 40 + i * 100, H);
    cairo_line_to(cr, 10 + i * 100, H);
    cairo_close_path(cr);
    fillFlat(cr, pal::WHITE, 0.08);
  }
  bubbles(cr, rng, 16);
  hills(cr, 250, 8, 2, Rgb::hex(0xF2D79A));
  for (double x : {24.0, 480.0}) seaweed(cr, x, 262, 70, Rgb::hex(0x35B05A));
  ellipse(cr, 440, 250, 16, 10);  // a shell
  fillOutlined(cr, pal::PINK, 2.5);
}

void city(cairo_t* cr, Rng& rng) {
  sky(cr, Rgb::hex(0xA9C8FF), Rgb::hex(0xE9F0FF));
  Rgb walls[] = {Rgb::hex(0xC9B6F0), Rgb::hex(0xF2B6C8), Rgb::hex(0xB6D8F0), Rgb::hex(0xF2DDA0)};
  for (int i = 0; i < 12; ++i) {
    // The skip comes before the height is drawn, so the missing houses use up no random numbers.
    // Houses remain at x 0 to 169 and from 344 on.
    if (i >= 4 && i < 8) continue;  // keep the middle open
    double x = i * 43, h = rng.uniform(80, 150);
    cairo_rectangle(cr, x, 240 - h, 40, h);
    fillOutlined(cr, walls[i % 4], 2.5);
    // The first row sits 10 pixels below the roof. The last can end just under the ground line: a
    // height of 109 puts a window from 229 to 241, and the road, painted afterwards from 240,
    // covers the excess.
    for (int wy = 0; wy < h - 20; wy += 22)
      for (int wx = 0; wx < 2; ++wx) {
        cairo_rectangle(cr, x + 7 + wx * 16, 250 - h + wy, 10, 12);
        fillFlat(cr, pal::YELLOW.lighter(0.4));
      }
  }
  cairo_rectangle(cr, 0, 240, W, 60);
  fillOutlined(cr, Rgb::hex(0x9AA0B0), 0);
  for (int x = 10; x < W; x += 60) {
    cairo_rectangle(cr, x, 266, 30, 5);
    fillFlat(cr, pal::WHITE, 0.8);
  }
}

void space(cairo_t* cr, Rng& rng) {
  sky(cr, Rgb::hex(0x1A1442), Rgb::hex(0x3A2A78));
  stars(cr, rng, 70, H);
  ellipse(cr, 440, 70, 34, 34);
  fillOutlined(cr, Rgb::hex(0xF08A5A), 3);
  // The ring is a whole ellipse stroked over the planet, so its far half crosses the disc too.
  ellipse(cr, 440, 70, 54, 10);
  setColor(cr, Rgb::hex(0xFFD07A));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  hills(cr, 262, 6, 1, Rgb::hex(0xB8B0D0));
  for (double x : {60.0, 150.0, 420.0}) {
    ellipse(cr, x, 278, 14, 5);
    fillFlat(cr, Rgb::hex(0x8F86B0));
  }
}

void desert(cairo_t* cr, Rng&) {
  sky(cr, Rgb::hex(0xFFD58A), Rgb::hex(0xFFF0D0));
  sun(cr, 430, 60, 30, Rgb::hex(0xFFB02A));
  hills(cr, 220, 18, 0, Rgb::hex(0xF2C27A));
  for (double x : {60.0, 470.0}) {  // cacti
    roundedRect(cr, x - 8, 170, 16, 70, 8);
    fillOutlined(cr, pal::GREEN.darker(0.1), 2.5);
    roundedRect(cr, x + 8, 190, 18, 10, 5);
    roundedRect(cr, x + 18, 175, 10, 24, 5);
    fillOutlined(cr, pal::GREEN.darker(0.1), 2.5);
  }
  hills(cr, 252, 8, 2, Rgb::hex(0xE8B064));
}

void winter(cairo_t* cr, Rng& rng) {
  sky(cr, Rgb::hex(0xBFD8F2), Rgb::hex(0xEEF5FF));
  hills(cr, 220, 14, 1, pal::WHITE);
  for (double x : {40.0, 90.0, 430.0, 480.0}) pine(cr, x, 240, 0.9, Rgb::hex(0x3E8A6A));
  // The large ball goes first so that the head overlaps it, and the hill drawn next buries its
  // lower half. The snowflakes come last, in front of everything.
  ellipse(cr, 420, 262, 20, 20);  // a snowman
  fillOutlined(cr, pal::WHITE, 2.5);
  ellipse(cr, 420, 232, 14, 14);
  fillOutlined(cr, pal::WHITE, 2.5);
  hills(cr, 262, 4, 0, Rgb::hex(0xF4F8FF));
  for (int i = 0; i < 40; ++i) {
    ellipse(cr, rng.uniform(0, W), rng.uniform(0, 230), 2, 2);
    fillFlat(cr, pal::WHITE, 0.9);
  }
}

void jungle(cairo_t* cr, Rng& rng) {
  sky(cr, Rgb::hex(0xA4E6B0), Rgb::hex(0xE0F8D8));
  for (int i = 0; i < 14; ++i) {  // big leaves at the edges
    // Seven leaves fall on each side. The ranges pass the tile's edges on purpose of cover:
    // centres from -20 to 90 and from 420 to 530 leave leaves cut off by the border.
    double x = i < 7 ? rng.uniform(-20, 90) : rng.uniform(420, 530);
    leaf(cr, x, rng.uniform(0, 280), rng.uniform(26, 40), rng.uniform(0, PI));
    fillOutlined(cr, i % 2 ? Rgb::hex(0x2EA04A) : Rgb::hex(0x48C060), 2.5);
  }
  for (double x : {130.0, 380.0}) {  // hanging vines
    cairo_move_to(cr, x, 0);
    cairo_curve_to(cr, x + 20, 40, x - 20, 80, x, 110);
    setColor(cr, Rgb::hex(0x3A9A3A));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
  hills(cr, 256, 6, 1, Rgb::hex(0x6AB04A));
}

void castle(cairo_t* cr, Rng&) {
  sky(cr, Rgb::hex(0xD4C4FF), Rgb::hex(0xF4EEFF));
  hills(cr, 230, 10, 2, Rgb::hex(0x9ED47A));
  Rgb stone = Rgb::hex(0xC8C4D8);
  for (double x : {20.0, 440.0}) {
    cairo_rectangle(cr, x, 120, 52, 120);
    fillOutlined(cr, stone, 3);
    // Three teeth of 12 pixels with gaps of 8 fill the 52 pixel tower exactly: 0-12, 20-32 and
    // 40-52. They reach 2 pixels into the wall, and the flagpole rises from the middle one.
    for (int k = 0; k < 3; ++k) {
      cairo_rectangle(cr, x + k * 20, 108, 12, 14);
      fillOutlined(cr, stone, 3);
    }
    roundedRect(cr, x + 18, 150, 16, 24, 8);
    fillFlat(cr, pal::INK.lighter(0.3));
    cairo_move_to(cr, x + 26, 108);
    cairo_line_to(cr, x + 26, 80);
    setColor(cr, pal::INK);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 26, 80);
    cairo_line_to(cr, x + 46, 87);
    cairo_line_to(cr, x + 26, 94);
    cairo_close_path(cr);
    fillFlat(cr, pal::RED);
  }
}

// The houses are passed in as a callback because they must be painted between the two hills: their
// bottoms lie at 256, where the near hill begins. The one at x 490 is cut by the right edge.
void village(cairo_t* cr, Rng&) {  // where the creatures live: round houses of their colours
  drawVillage(cr, [](cairo_t* c) {
    Rgb colours[] = {Rgb::hex(0xFFD21F), palette::PINK, Rgb::hex(0x45A6FF)};
    double xs[] = {60, 430, 490};
    for (int i = 0; i < 3; ++i) {
      ellipse(c, xs[i], 222, 30, 34);
      fillOutlined(c, colours[i], 3);
      roundedRect(c, xs[i] - 8, 226, 16, 24, 8);
      fillOutlined(c, pal::BROWN, 2);
      ellipse(c, xs[i], 210, 8, 8);
      fillOutlined(c, pal::SKY, 2);
    }
  });
}

void childRoom(cairo_t* cr, Rng&) {
  sky(cr, Rgb::hex(0xFFEFD0), Rgb::hex(0xFFE2B8));
  for (int x = 0; x < W; x += 32) {  // striped wallpaper
    cairo_rectangle(cr, x, 0, 14, 220);
    fillFlat(cr, pal::WHITE, 0.35);
  }
  roundedRect(cr, 30, 40, 90, 70, 6);  // a window
  fillOutlined(cr, pal::SKY, 4);
  cairo_rectangle(cr, 0, 220, W, 80);
  fillOutlined(cr, Rgb::hex(0xC8905A), 0);
  // All the floor's joints are collected in one path and stroked together after the loop.
  for (int x = 0; x < W; x += 64) {
    cairo_move_to(cr, x, 220);
    cairo_line_to(cr, x, H);
  }
  setColor(cr, Rgb::hex(0xA8703A));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  roundedRect(cr, 430, 170, 60, 60, 8);  // a toy box
  fillOutlined(cr, pal::BLUE, 3);
  star(cr, 460, 200, 14, 6, 5);
  fillFlat(cr, pal::YELLOW);
}

using Theme = std::pair<const char*, std::function<void(cairo_t*, Rng&)>>;
// The order here is the order of the tiles on the sheet, and the name is both the key for
// drawBackground and the source of the scene's random numbers, so renaming a theme can change its
// picture. The table is built once, on the first call, even if several threads ask at the same
// time.
const std::vector<Theme>& themes() {
  static const std::vector<Theme> THEMES = {
      {"tutorial", tutorial},     {"country", country}, {"forest", forest},
      {"volcano", volcano},       {"beach", beach},     {"deep sea", deepSea},
      {"underwater", underwater}, {"city", city},       {"space", space},
      {"desert", desert},         {"winter", winter},   {"jungle", jungle},
      {"castle", castle},         {"village", village}, {"child's room", childRoom}};
  return THEMES;
}

}  // namespace

// `onFarHill` runs after the far hill and before the near one, so the near hill covers the feet of
// whatever it draws. It must not be empty, since calling an empty std::function throws, and any
// cairo state it leaves changed stays in force for the near hill.
void drawVillage(cairo_t* cr, const std::function<void(cairo_t*)>& onFarHill) {
  sky(cr, Rgb::hex(0xFFD0EA), Rgb::hex(0xFFF2D8));
  cloud(cr, 250, 40, 1.0);
  hills(cr, 226, 12, 0.7, Rgb::hex(0x9EE08A));
  onFarHill(cr);
  hills(cr, 256, 6, 3, Rgb::hex(0x86D070));
}

// The name must match exactly; an unknown theme leaves the canvas as it was, without an error.
void drawBackground(cairo_t* cr, std::string_view theme) {
  for (const auto& [name, draw] : themes())
    if (theme == name) {
      // A new generator for each call keeps a scene independent of which others were drawn before
      // it.
      Rng rng(name);
      draw(cr, rng);
      return;
    }
}

// The tiles are kept in table order and moved into the list; the sheet is written only once all of
// them are drawn.
void writeBackgroundSheet(const Output& out) {
  std::vector<Canvas> tiles;
  for (const auto& [name, draw] : themes()) {
    Canvas tile(W, H);
    drawBackground(tile.cr(), name);
    tiles.push_back(std::move(tile));
  }
  writeGridSheet(tiles, 5, out.images() / "bgSpriteSheet512.jpg", out.review,
                 "backgrounds: level frames 2-16");
}

}  // namespace assetgen
