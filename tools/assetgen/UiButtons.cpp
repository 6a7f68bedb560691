// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>
#include <numbers>

#include "Text.hpp"
#include "UiParts.hpp"

namespace assetgen::ui {

namespace {

using namespace paint;
namespace pal = palette;
// Describes the buttons and the checkbox as a list of Pictures, each a name, a size and a function
// that paints it on a cairo context. buttonPictures fills the list through round, for icon-only
// buttons, and pill, for a label with an optional icon; both paint buttonFace first and put the
// icon or words on top. Icons share the signature (cr, cx, cy, s), so they can be passed as
// values, and their measures are fractions of s, so one icon serves several button sizes.
constexpr double PI = std::numbers::pi;
const Rgb ICON = pal::WHITE;

// Icons, drawn white round (cx, cy) at size s (about the icon's half width).
void play(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx - s * 0.55, cy - s * 0.8);
  cairo_line_to(cr, cx + s * 0.85, cy);
  cairo_line_to(cr, cx - s * 0.55, cy + s * 0.8);
  cairo_close_path(cr);
  fillOutlined(cr, ICON, s * 0.08);
}
void pause(cairo_t* cr, double cx, double cy, double s) {
  for (int side : {-1, 1}) {
    // The bars are centred 0.38 s either side of cx and are 0.4 s wide, which leaves a gap of 0.36
    // s between them.
    roundedRect(cr, cx + side * s * 0.38 - s * 0.2, cy - s * 0.7, s * 0.4, s * 1.4, s * 0.12);
    fillFlat(cr, ICON);
  }
}
void retry(cairo_t* cr, double cx, double cy, double s) {
  // The arc runs from -63 to 252 degrees, leaving a 45 degree gap at the top. The arrowhead is
  // placed at the arc's starting point, so the angle a below must stay equal to the arc's first
  // angle.
  cairo_arc(cr, cx, cy, s * 0.62, -PI * 0.35, PI * 1.4);
  stroke(cr, ICON, s * 0.26);
  double a = -PI * 0.35;
  double x = cx + std::cos(a) * s * 0.62, y = cy + std::sin(a) * s * 0.62;
  cairo_move_to(cr, x + s * 0.42, y - s * 0.1);
  cairo_line_to(cr, x - s * 0.12, y - s * 0.42);
  cairo_line_to(cr, x - s * 0.02, y + s * 0.32);
  cairo_close_path(cr);
  fillFlat(cr, ICON);
}
void home(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx - s * 0.85, cy - s * 0.05);
  cairo_line_to(cr, cx, cy - s * 0.85);
  cairo_line_to(cr, cx + s * 0.85, cy - s * 0.05);
  cairo_close_path(cr);
  fillFlat(cr, ICON);
  // The walls begin 0.05 s above the roof's lower edge, and this overlap keeps a seam from showing
  // between the two fills.
  cairo_rectangle(cr, cx - s * 0.55, cy - s * 0.1, s * 1.1, s * 0.85);
  fillFlat(cr, ICON);
}
// The direction is 1 for right and -1 for left. It multiplies the x offsets alone, so the same
// path is mirrored about cx; another magnitude would stretch the arrow.
void arrow(cairo_t* cr, double cx, double cy, double s, int direction) {
  cairo_move_to(cr, cx - direction * s * 0.7, cy);
  cairo_line_to(cr, cx + direction * s * 0.35, cy);
  stroke(cr, ICON, s * 0.34);
  cairo_move_to(cr, cx + direction * s * 0.85, cy);
  cairo_line_to(cr, cx + direction * s * 0.1, cy - s * 0.65);
  cairo_line_to(cr, cx + direction * s * 0.1, cy + s * 0.65);
  cairo_close_path(cr);
  fillFlat(cr, ICON);
}
void cross(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx - s * 0.55, cy - s * 0.55);
  cairo_line_to(cr, cx + s * 0.55, cy + s * 0.55);
  cairo_move_to(cr, cx + s * 0.55, cy - s * 0.55);
  cairo_line_to(cr, cx - s * 0.55, cy + s * 0.55);
  stroke(cr, ICON, s * 0.3);
}
void gear(cairo_t* cr, double cx, double cy, double s) {
  star(cr, cx, cy, s * 0.9, s * 0.66, 8);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setColor(cr, ICON);
  cairo_set_line_width(cr, s * 0.22);
  // The stroke keeps the path so that the fill can use it too. The wide line with round joins
  // softens the star's eight points into teeth.
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  // The hub is painted blue, not cut out, so it looks like a hole just on a button of that same
  // blue, as button_options is.
  ellipse(cr, cx, cy, s * 0.3, s * 0.3);
  fillFlat(cr, pal::BLUE);
}
void question(cairo_t* cr, double cx, double cy, double s) {
  Text::draw(cr, "?", cx, cy, s * 2, ICON, ICON, 0);
}
void globe(cairo_t* cr, double cx, double cy, double s) {
  ellipse(cr, cx, cy, s * 0.8, s * 0.8);
  stroke(cr, ICON, s * 0.14);
  ellipse(cr, cx, cy, s * 0.35, s * 0.8);
  stroke(cr, ICON, s * 0.1);
  cairo_move_to(cr, cx - s * 0.8, cy);
  cairo_line_to(cr, cx + s * 0.8, cy);
  stroke(cr, ICON, s * 0.1);
}
void tick(cairo_t* cr, double cx, double cy, double s, Rgb colour) {
  cairo_move_to(cr, cx - s * 0.65, cy);
  cairo_line_to(cr, cx - s * 0.15, cy + s * 0.55);
  cairo_line_to(cr, cx + s * 0.75, cy - s * 0.6);
  // The path is built twice because the first stroke uses it up. The dark pass is 0.42 s wide and
  // the bright one 0.26 s, so a rim of 0.08 s shows on either side, about 2.7 pixels at s = 34.
  stroke(cr, colour.darker(0.5), s * 0.42);
  cairo_move_to(cr, cx - s * 0.65, cy);
  cairo_line_to(cr, cx - s * 0.15, cy + s * 0.55);
  cairo_line_to(cr, cx + s * 0.75, cy - s * 0.6);
  stroke(cr, colour, s * 0.26);
}

Picture round(std::string name, int size, Rgb colour,
              std::function<void(cairo_t*, double, double, double)> icon) {
  // The painter captures by value because it outlives this call's parameters. The icon sits at
  // 0.46 of the height, a little above the middle, since the button's face is raised over its dark
  // lower edge.
  return {std::move(name), size, size, [=](cairo_t* cr) {
            buttonFace(cr, size, size, colour);
            icon(cr, size / 2.0, size * 0.46, size * 0.26);
          }};
}

}  // namespace

// An empty icon function means no icon, and the label is then centred on the whole button. With an
// icon, the label is centred between the icon's centre and the right end.
Picture pill(std::string name, int w, int h, Rgb colour, std::string label,
             std::function<void(cairo_t*, double, double, double)> icon) {
  return {std::move(name), w, h,
          [=](cairo_t* cr) {
            buttonFace(cr, w, h, colour);
            double textX = w / 2.0;
            if (icon) {
              icon(cr, h * 0.6, h * 0.46, h * 0.26);
              textX = h * 0.6 + (w - h * 0.6) / 2;
            }
            // The room is twice the shorter distance from the text's centre to a limit, so centred
            // text clears both sides. For a 240 by 84 pill with an icon, textX is 145.2, the
            // distances are 61.2 and 69.6, and the room is 122.4.
            double room = 2 * std::min(textX - (icon ? h * 1.0 : h * 0.3), w - h * 0.3 - textX);
            Text::draw(cr, label, textX, h * 0.45, Text::fit(cr, label, h * 0.42, room), pal::WHITE,
                       colour.darker(0.5), 3);
          },
          true};
}

void buttonFace(cairo_t* cr, double w, double h, Rgb colour) {
  double r = std::min(w, h) / 2 - 3;
  // The dark shape goes first and reaches down to h - 3, while the coloured one above it ends at h
  // - 9. The 6 pixels left showing give the button its thickness.
  roundedRect(cr, 3, 8, w - 6, h - 11, r);
  fillFlat(cr, colour.darker(0.35));
  roundedRect(cr, 3, 3, w - 6, h - 12, r);
  fillOutlined(cr, colour, 4, 3, h - 9);
  roundedRect(cr, w * 0.15, h * 0.1, w * 0.7, h * 0.22, h * 0.11);
  fillFlat(cr, pal::WHITE, 0.35);
}

std::vector<Picture> buttonPictures(const Language& language) {
  // Labels are looked up while the list is being built, and the pictures keep the resulting
  // strings. That is why capturing language by reference is enough here.
  auto w = [&language](const char* english) { return language.text(english); };
  auto left = [](cairo_t* cr, double x, double y, double s) { arrow(cr, x, y, s, -1); };
  auto right = [](cairo_t* cr, double x, double y, double s) { arrow(cr, x, y, s, 1); };
  const Rgb GREY = pal::GREY;
  return {
      round("button_play", 180, pal::GREEN, play),
      round("button_help", 110, pal::ORANGE, question),
      round("button_options", 110, pal::BLUE, gear),
      round("button_pause", 80, pal::ORANGE, pause),
      round("button_close", 80, pal::RED, cross),
      round("button_back", 90, pal::BLUE, left),
      round("button_back_off", 90, GREY, left),
      round("button_next", 90, pal::BLUE, right),
      round("button_next_off", 90, GREY, right),
      pill("button_resume", 240, 84, pal::GREEN, w("Play on"), play),
      pill("button_retry", 240, 84, pal::ORANGE, w("Again"), retry),
      pill("button_menu", 240, 84, pal::BLUE, w("Menu"), home),
      pill("button_level_next", 240, 84, pal::GREEN, w("Next"), right),
      pill("button_sure", 220, 84, pal::GREEN, w("Sure!")),
      pill("button_no", 220, 84, pal::RED, w("No")),
      pill("button_reset", 260, 76, pal::RED, w("Reset best"), retry),
      pill("button_site1", 220, 70, pal::PURPLE, w("Our site"), globe),
      pill("button_site2", 220, 70, pal::PURPLE, w("Our lab"), globe),
      pill("button_site3", 220, 70, pal::PURPLE, w("Friends"), globe),
      pill("mode_button_classic", 220, 76, pal::GREEN, w("Classic"), play),
      pill("mode_button_baby", 220, 76, pal::PINK, w("Baby"), play),
      pill("mode_button_time", 220, 76, pal::BLUE, w("Time"), play),
      {"checkbox", 72, 72,
       [](cairo_t* cr) {
         // The box and the tick are separate pictures with the same 72 by 72 canvas, so the tick
         // falls in the box when both are placed at the same spot.
         roundedRect(cr, 6, 6, 60, 60, 14);
         fillOutlined(cr, pal::WHITE, 5);
       }},
      {"checkbox_tick", 72, 72, [](cairo_t* cr) { tick(cr, 38, 34, 34, pal::GREEN); }},
  };
}

}  // namespace assetgen::ui
