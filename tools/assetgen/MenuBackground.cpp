// SPDX-License-Identifier: GPL-3.0-or-later
// The intro's backdrop: the first picture of the game a child sees, so the friends it is about
// to pick are already there, drawn exactly as they play. Each of them blinks now and then: the
// intro's clip lays a small picture of its face with the eyes shut over the backdrop.
#include <cmath>
#include <numbers>
#include <string>

#include "CreatureArt.hpp"
#include "SheetWriters.hpp"
#include "UiParts.hpp"

namespace assetgen::ui {

namespace {

using namespace paint;
namespace pal = palette;
constexpr double PI = std::numbers::pi;

void rainbowArc(cairo_t* cr, double cx, double cy, double r, double band) {
  const Rgb BANDS[] = {pal::RED, pal::ORANGE, pal::YELLOW, pal::GREEN, pal::BLUE, pal::PURPLE};
  for (int i = 0; i < 6; ++i) {
    cairo_arc(cr, cx, cy, r - i * band, PI, 2 * PI);
    setColor(cr, BANDS[i], 0.75);
    cairo_set_line_width(cr, band);
    cairo_stroke(cr);
  }
}

// One creature standing with its feet at (x, y), smiling towards the middle of the screen.
struct Friend {
  const char* colour;
  double x, y, scale;
  double look;  // face and eyes turned towards the buttons: > 0 to the right
  double arms;
};

// Back to front: the blue further up the hill, peeking in over the pink's shoulder.
constexpr Friend FRIENDS[] = {
    {"blue", 994, 474, 0.56, -0.7, 0.1},
    {"pink", 886, 568, 0.7, -0.5, 0.2},
    {"yellow", 96, 562, 0.7, 0.6, 0.35},
};

// The part of a creature's frame that holds its eyes, lashes and lids.
constexpr double EYES_LEFT = 60, EYES_TOP = 140, EYES_RIGHT = 280, EYES_BOTTOM = 250;

void stand(cairo_t* cr, const Friend& f, bool eyesShut) {
  CreaturePose pose;
  pose.look = f.look;
  pose.pupilX = f.look;
  pose.mouth = CreaturePose::Mouth::Grin;
  pose.mouthOpen = 0.55;
  pose.arms = f.arms;
  if (eyesShut) pose.eyeOpen = 0;
  drawCreatureAt(cr, f.colour, f.x - CREATURE_FEET_X * f.scale, f.y - CREATURE_FEET_Y * f.scale,
                 f.scale, pose);
}

// The backdrop, with the eyes of `blinking` (if any) shut.
void drawMenu(cairo_t* cr, const Friend* blinking) {
  cairo_save(cr);
  cairo_scale(cr, 2, 2);
  drawVillage(cr, [](cairo_t*) {});
  cairo_restore(cr);
  rainbowArc(cr, 480, 462, 270, 22);  // its feet in the grass, behind the buttons
  for (int i = 0; i < 9; ++i) sparkle(cr, 120 + i * 100, 80 + (i % 3) * 50, 12, 0.8);
  for (const Friend& f : FRIENDS) stand(cr, f, &f == blinking);
}

// The backdrop's pixels round the eyes of `f`, with them shut: whole pixels, so that laid
// over the backdrop at its place it matches it everywhere but the eyes.
Picture blink(const Friend& f) {
  const double x0 = std::floor(f.x + (EYES_LEFT - CREATURE_FEET_X) * f.scale);
  const double y0 = std::floor(f.y + (EYES_TOP - CREATURE_FEET_Y) * f.scale);
  const double x1 = std::ceil(f.x + (EYES_RIGHT - CREATURE_FEET_X) * f.scale);
  const double y1 = std::ceil(f.y + (EYES_BOTTOM - CREATURE_FEET_Y) * f.scale);
  return {std::string("intro_blink_") + f.colour, int(x1 - x0), int(y1 - y0),
          [&f, x0, y0](cairo_t* cr) {
            cairo_translate(cr, -x0, -y0);
            drawMenu(cr, &f);
          }};
}

}  // namespace

std::vector<Picture> menuPictures() {
  std::vector<Picture> pictures = {
      {"menu_background", 1024, 600, [](cairo_t* cr) { drawMenu(cr, nullptr); }}};
  for (const Friend& f : FRIENDS) pictures.push_back(blink(f));
  return pictures;
}

}  // namespace assetgen::ui
