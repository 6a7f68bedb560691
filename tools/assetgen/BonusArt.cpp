// SPDX-License-Identifier: GPL-3.0-or-later
// The bonus items: each a symbol of its own, gently animated over its tiles in a loop.
#include <cmath>
#include <numbers>

#include "FoodArt.hpp"
#include "Paint.hpp"

namespace assetgen::food {

namespace {

using namespace paint;
namespace pal = palette;
// Draws one frame of one bonus item. drawBonus turns the frame number into a time `t` that runs
// from 0 up to but not including 1, and hands it to the function of that item. Each function lays
// down the halo first and builds its item over it, round the centre CX, CY. The motions are made
// of sines, turns and wrapped phases chosen so that the end of the loop leads back to its start.
// Nothing is remembered between frames: a picture depends on its arguments alone, so frames can be
// drawn in any order.
constexpr double PI = std::numbers::pi;
constexpr double LINE = 4;

// A pulsing golden halo that marks every bonus as special.
void halo(cairo_t* cr, double t, Rgb c) {
  // The radius swings between 58 and 66 once a loop. The glow fades to nothing exactly at this
  // radius, so the circle filled below shows no rim.
  double r = 62 + 4 * std::sin(2 * PI * t);
  cairo_pattern_t* glow = cairo_pattern_create_radial(CX, CY, 20, CX, CY, r);
  cairo_pattern_add_color_stop_rgba(glow, 0, c.r, c.g, c.b, 0.55);
  cairo_pattern_add_color_stop_rgba(glow, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, CX, CY, r, 0, 2 * PI);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
}

// The three sparkles are a third of a loop apart. Size and strength follow half a sine wave, which
// is 0 at both ends of the phase, so the jump from 1 back to 0 is not seen. At t = 0 the first has
// strength 0 and size 5, the second 0.87 and about 12.8.
void twinkles(cairo_t* cr, double t) {
  for (int i = 0; i < 3; ++i) {
    double phase = std::fmod(t + i / 3.0, 1.0);
    double a = 2 * PI * (i / 3.0 + 0.1);
    sparkle(cr, CX + std::cos(a) * 56, CY + std::sin(a) * 52, 5 + 9 * std::sin(PI * phase),
            std::sin(PI * phase));
  }
}

void present(cairo_t* cr, double t) {
  halo(cr, t, pal::YELLOW);
  // The absolute value gives two hops a loop, each 8 pixels high: t = 0.25 and t = 0.75 are both
  // at the top. Only the parcel moves; the halo and the twinkles are drawn outside the saved
  // state.
  double hop = -std::abs(std::sin(2 * PI * t)) * 8;
  cairo_save(cr);
  cairo_translate(cr, 0, hop);
  roundedRect(cr, CX - 40, CY - 14, 80, 62, 6);
  fillOutlined(cr, pal::RED, LINE);
  roundedRect(cr, CX - 46, CY - 30, 92, 20, 5);
  fillOutlined(cr, pal::RED.lighter(0.1), LINE);
  // The ribbon spans from the top of the lid to the bottom of the box, so it has to follow both.
  cairo_rectangle(cr, CX - 8, CY - 30, 16, 78);
  fillOutlined(cr, pal::YELLOW, 3);
  for (int side : {-1, 1}) {
    ellipse(cr, CX + side * 18, CY - 40, 18, 11);
    fillOutlined(cr, pal::YELLOW, 3.5);
  }
  ellipse(cr, CX, CY - 38, 8, 8);
  fillOutlined(cr, pal::YELLOW.darker(0.1), 3);
  cairo_restore(cr);
  twinkles(cr, t);
}

void promotion(cairo_t* cr, double t) {  // a big up arrow in a golden coin
  halo(cr, t, pal::GREEN.lighter(0.3));
  ellipse(cr, CX, CY, 52, 52);
  fillOutlined(cr, Rgb::hex(0xFFC83A), LINE);
  // The arrow moves 6 pixels either way; its tip reaches at most 44 above the centre and its foot
  // 40 below, inside the coin's radius of 52.
  double lift = -6 * std::sin(2 * PI * t);
  cairo_move_to(cr, CX, CY - 38 + lift);
  cairo_line_to(cr, CX + 32, CY - 2 + lift);
  cairo_line_to(cr, CX + 13, CY - 2 + lift);
  cairo_line_to(cr, CX + 13, CY + 34 + lift);
  cairo_line_to(cr, CX - 13, CY + 34 + lift);
  cairo_line_to(cr, CX - 13, CY - 2 + lift);
  cairo_line_to(cr, CX - 32, CY - 2 + lift);
  cairo_close_path(cr);
  fillOutlined(cr, pal::GREEN, LINE);
  gloss(cr, CX - 22, CY - 26, 10, 6);
}

void poison(cairo_t* cr, double t) {  // a bubbling bottle with a skull
  halo(cr, t, pal::PURPLE);
  roundedRect(cr, CX - 10, CY - 56, 20, 14, 4);
  fillOutlined(cr, pal::BROWN, 3);
  cairo_move_to(cr, CX - 12, CY - 44);
  cairo_line_to(cr, CX - 12, CY - 24);
  cairo_curve_to(cr, CX - 50, CY - 12, CX - 50, CY + 50, CX, CY + 52);
  cairo_curve_to(cr, CX + 50, CY + 50, CX + 50, CY - 12, CX + 12, CY - 24);
  cairo_line_to(cr, CX + 12, CY - 44);
  cairo_close_path(cr);
  fillOutlined(cr, Rgb::hex(0x8CE03A), LINE);
  ellipse(cr, CX, CY + 14, 16, 14);  // skull
  fillFlat(cr, pal::WHITE);
  roundedRect(cr, CX - 8, CY + 22, 16, 10, 3);
  fillFlat(cr, pal::WHITE);
  for (int side : {-1, 1}) {
    ellipse(cr, CX + side * 6, CY + 12, 4, 5);
    fillFlat(cr, pal::INK);
  }
  for (int i = 0; i < 3; ++i) {  // bubbles rising from the neck
    // Each bubble rises 16 pixels while its radius grows from 4 to 8, then starts again small at
    // the neck; the offsets of a third keep the three from doing so together.
    double phase = std::fmod(t + i / 3.0, 1.0);
    double r = 4 + 4 * phase;
    ellipse(cr, CX - 8 + i * 8 + std::sin(phase * 6) * 4, CY - 52 - phase * 16, r, r);
    fillOutlined(cr, Rgb::hex(0xB6F06A), 2);
  }
}

void freeze(cairo_t* cr, double t) {  // an ice cube with a turning snowflake
  halo(cr, t, pal::SKY);
  roundedRect(cr, CX - 44, CY - 44, 88, 88, 14);
  setColor(cr, pal::SKY.lighter(0.4), 0.9);
  // The path is kept after the fill because the outline below strokes the same one.
  cairo_fill_preserve(cr);
  stroke(cr, pal::BLUE, LINE);
  cairo_save(cr);
  cairo_translate(cr, CX, CY);
  // The flake turns by 60 degrees over the loop. Its six arms are 60 degrees apart, so at the end
  // it looks just as it did at the start.
  cairo_rotate(cr, t * PI / 3);
  for (int i = 0; i < 6; ++i) {
    // Saving per arm keeps the rotations from adding up.
    cairo_save(cr);
    cairo_rotate(cr, i * PI / 3);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -32);
    cairo_move_to(cr, 0, -20);
    cairo_line_to(cr, -9, -28);
    cairo_move_to(cr, 0, -20);
    cairo_line_to(cr, 9, -28);
    stroke(cr, pal::WHITE, 5);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  gloss(cr, CX - 26, CY - 30, 10, 5, 0.8);
}

void mono(cairo_t* cr, double t) {  // a target with "1": one kind of food only
  halo(cr, t, pal::WHITE);
  Rgb rings[] = {pal::RED, pal::WHITE, pal::RED, pal::WHITE};
  double pulse = 1 + 0.05 * std::sin(2 * PI * t);
  // The largest disc goes first, since each smaller one is painted over it: radii 50, 38, 26 and
  // 14, all swelling by up to 5%. The figure keeps its size.
  for (int i = 0; i < 4; ++i) {
    ellipse(cr, CX, CY, (50 - i * 12) * pulse, (50 - i * 12) * pulse);
    fillOutlined(cr, rings[i], i == 0 ? LINE : 0);
  }
  cairo_move_to(cr, CX - 8, CY - 8);
  cairo_line_to(cr, CX + 3, CY - 16);
  cairo_line_to(cr, CX + 3, CY + 16);
  stroke(cr, pal::INK, 7);
}

void rainbowArc(cairo_t* cr, double t) {
  Rgb bands[] = {pal::RED, pal::ORANGE, pal::YELLOW, pal::GREEN, pal::BLUE, pal::PURPLE};
  // The colours move by one band every sixth of the loop. At t = 0.5 the shift is 3, so the
  // outermost band is green instead of red.
  int shift = static_cast<int>(t * 6);
  for (int i = 0; i < 6; ++i) {
    // cairo_arc would draw a line from a leftover point to the start of the arc, so the path must
    // be empty. The radii differ by 7 and the lines are 8 wide, which leaves no gap between bands.
    cairo_new_path(cr);
    cairo_arc(cr, CX, CY + 30, 56 - i * 7, PI, 2 * PI);
    stroke(cr, bands[(i + shift) % 6], 8);
  }
  for (int side : {-1, 1}) {
    for (int k = 0; k < 3; ++k) {
      ellipse(cr, CX + side * 36 + (k - 1) * 12, CY + 34 - (k == 1 ? 6 : 0), 13, 11);
      fillOutlined(cr, pal::WHITE, 3);
    }
  }
}

void rainbow(cairo_t* cr, double t) {
  halo(cr, t, pal::WHITE);
  rainbowArc(cr, t);
  twinkles(cr, t);
}

void chaos(cairo_t* cr, double t) {  // a whirlwind
  halo(cr, t, pal::ORANGE);
  cairo_save(cr);
  cairo_translate(cr, CX, CY);
  // The arms differ in colour, so it takes a full turn, not a third of one, for the loop to close.
  cairo_rotate(cr, 2 * PI * t);
  Rgb colours[] = {pal::ORANGE, pal::RED, pal::PURPLE};
  for (int arm = 0; arm < 3; ++arm) {
    cairo_new_path(cr);
    // Each arm winds about 1.3 turns outwards from radius 6 to about 50. On the empty path the
    // first cairo_line_to only sets the starting point.
    for (double s = 0; s < 1; s += 0.04) {
      double a = arm * 2 * PI / 3 + s * 2.6 * PI;
      double r = 6 + s * 46;
      cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    stroke(cr, colours[arm], 9);
  }
  cairo_restore(cr);
  ellipse(cr, CX, CY, 8, 8);
  fillOutlined(cr, pal::YELLOW, 3);
}

void mushroom(cairo_t* cr, double t) {  // a spotted mushroom changing colour
  Rgb hues[] = {pal::PINK, pal::PURPLE, pal::BLUE, pal::GREEN, pal::YELLOW, pal::ORANGE};
  // Six hues share the loop equally; t = 0.5 gives index 3, green. The halo takes the same colour
  // as the cap.
  int index = static_cast<int>(t * 6) % 6;
  Rgb cap = hues[index];
  halo(cr, t, cap);
  roundedRect(cr, CX - 18, CY - 4, 36, 54, 14);
  fillOutlined(cr, pal::CREAM, LINE);
  cairo_move_to(cr, CX - 58, CY + 4);
  cairo_curve_to(cr, CX - 58, CY - 64, CX + 58, CY - 64, CX + 58, CY + 4);
  cairo_close_path(cr);
  fillOutlined(cr, cap, LINE);
  for (int i = 0; i < 5; ++i) {
    double x = CX - 34 + i * 17, y = CY - 16 - (i % 2) * 18;
    ellipse(cr, x, y, 8, 7);
    fillFlat(cr, pal::WHITE);
  }
  for (int side : {-1, 1}) {  // a friendly face
    ellipse(cr, CX + side * 7, CY + 14, 3, 4);
    fillFlat(cr, pal::INK);
  }
  cairo_arc(cr, CX, CY + 20, 7, 0.2 * PI, 0.8 * PI);
  stroke(cr, pal::INK, 3);
}

void birthday(cairo_t* cr, double t) {  // a cake with flickering candles
  halo(cr, t, pal::PINK);
  roundedRect(cr, CX - 54, CY + 4, 108, 44, 10);
  fillOutlined(cr, pal::PINK, LINE);
  roundedRect(cr, CX - 42, CY - 26, 84, 34, 10);
  fillOutlined(cr, pal::CREAM, LINE);
  for (int i = 0; i < 6; ++i) {
    ellipse(cr, CX - 40 + i * 16, CY + 26, 4, 4);
    fillFlat(cr, i % 2 ? pal::BLUE : pal::YELLOW);
  }
  for (int i = 0; i < 3; ++i) {
    double x = CX - 24 + i * 24;
    roundedRect(cr, x - 4, CY - 50, 8, 26, 3);
    fillOutlined(cr, i == 1 ? pal::BLUE : pal::GREEN, 2.5);
    // Two flickers a loop, a whole number, so the flames join up at the end. The flame's size runs
    // from 6 to 10, and the candles are a third of a cycle apart.
    double flicker = 1 + 0.25 * std::sin(2 * PI * (t * 2 + i / 3.0));
    drop(cr, x, CY - 60, 8 * flicker);
    fillOutlined(cr, pal::ORANGE.lighter(0.3), 2);
  }
}

}  // namespace

// `frames` must be above zero, as it divides. The last frame stops short of t = 1, which would
// repeat the first: of 8 frames, number 7 has t = 0.875. A bonus number outside 1 to 9 draws
// nothing.
void drawBonus(cairo_t* cr, int bonus, int frame, int frames) {
  double t = static_cast<double>(frame) / frames;
  switch (bonus) {
    case 1:
      present(cr, t);
      break;
    case 2:
      freeze(cr, t);
      break;
    case 3:
      mono(cr, t);
      break;
    case 4:
      rainbow(cr, t);
      break;
    case 5:
      promotion(cr, t);
      break;
    case 6:
      mushroom(cr, t);
      break;
    case 7:
      chaos(cr, t);
      break;
    case 8:
      poison(cr, t);
      break;
    case 9:
      birthday(cr, t);
      break;
    default:
      break;
  }
}

}  // namespace assetgen::food
