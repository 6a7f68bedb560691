// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures meant for grown-ups: the gate's panel and number buttons, the parents' corner
// with its switches, icons and buttons, and the corner's button on the options screen. The
// same soft panels and glossy buttons as the rest of the game, in calmer colours, with words a
// parent reads at a glance.
#include <cmath>
#include <numbers>

#include "Text.hpp"
#include "UiParts.hpp"

namespace assetgen::ui {

namespace {

using namespace paint;
namespace pal = palette;
constexpr double PI = std::numbers::pi;
const Rgb TEAL = Rgb::hex(0x1FA89A);

// A grown-up's panel: the game's panel with a title band across its top.
Picture grownUpPanel(std::string name, int w, int h, std::string title, Rgb colour) {
  return {std::move(name), w, h,
          [=](cairo_t* cr) {
            panel(cr, 8, 40, w - 16, h - 48, pal::CREAM);
            roundedRect(cr, w / 2.0 - 210, 12, 420, 70, 35);
            fillOutlined(cr, colour, 4);
            Text::draw(cr, title, w / 2.0, 47, Text::fit(cr, title, 38, 380), pal::WHITE,
                       colour.darker(0.5), 3);
          },
          true};
}

// A padlock, closed or open, round (cx, cy) at size s.
void padlock(cairo_t* cr, double cx, double cy, double s, bool closed, Rgb body) {
  const double shift = closed ? 0 : -s * 0.35;
  cairo_arc(cr, cx, cy - s * 0.15 + shift, s * 0.42, PI, 2 * PI);
  cairo_line_to(cr, cx + s * 0.42, cy + s * 0.1 + (closed ? 0 : shift));
  cairo_move_to(cr, cx - s * 0.42, cy - s * 0.15 + shift);
  cairo_line_to(cr, cx - s * 0.42, cy + s * 0.1);
  stroke(cr, pal::GREY.darker(0.3), s * 0.16);
  roundedRect(cr, cx - s * 0.65, cy - s * 0.1, s * 1.3, s * 0.95, s * 0.18);
  fillOutlined(cr, body, s * 0.06);
  ellipse(cr, cx, cy + s * 0.3, s * 0.12, s * 0.12);
  fillFlat(cr, body.darker(0.55));
}

// A bar chart with a little arrow leaving it: what is sent.
void reportsIcon(cairo_t* cr, double cx, double cy, double s) {
  for (int i = 0; i < 3; ++i) {
    double h = s * (0.5 + 0.35 * i);
    roundedRect(cr, cx - s * 0.75 + i * s * 0.42, cy + s * 0.6 - h, s * 0.3, h, s * 0.06);
    fillFlat(cr, pal::WHITE);
  }
  cairo_move_to(cr, cx + s * 0.5, cy - s * 0.55);
  cairo_line_to(cr, cx + s * 0.85, cy - s * 0.85);
  stroke(cr, pal::WHITE, s * 0.12);
}

// A face with a little eraser crossing it out: forget the player.
void forgetIcon(cairo_t* cr, double cx, double cy, double s) {
  ellipse(cr, cx, cy - s * 0.3, s * 0.32, s * 0.32);
  fillFlat(cr, pal::WHITE);
  cairo_arc(cr, cx, cy + s * 0.75, s * 0.65, PI, 2 * PI);
  fillFlat(cr, pal::WHITE);
  cairo_move_to(cr, cx - s * 0.8, cy - s * 0.8);
  cairo_line_to(cr, cx + s * 0.8, cy + s * 0.7);
  stroke(cr, pal::RED.darker(0.2), s * 0.16);
}

// Two speech balloons, one for each language: what the game says and shows.
void languageIcon(cairo_t* cr, double cx, double cy, double s) {
  for (int side : {-1, 1}) {
    const double x = cx + side * s * 0.32, y = cy + side * s * 0.22;
    roundedRect(cr, x - s * 0.5, y - s * 0.36, s, s * 0.62, s * 0.2);
    cairo_move_to(cr, x - side * s * 0.2, y + s * 0.26);
    cairo_line_to(cr, x - side * s * 0.42, y + s * 0.5);
    cairo_line_to(cr, x + side * s * 0.02, y + s * 0.26);
    fillOutlined(cr, side < 0 ? pal::WHITE : pal::YELLOW, s * 0.06);
  }
}

// A round coloured icon with its drawing in white.
Picture roundIcon(std::string name, Rgb colour,
                  std::function<void(cairo_t*, double, double, double)> draw) {
  return {std::move(name), 84, 84, [=](cairo_t* cr) {
            ellipse(cr, 42, 42, 38, 38);
            fillOutlined(cr, colour, 4);
            draw(cr, 42, 44, 28);
          }};
}

// A wide switch: green with its knob on the right and "ON", or grey with the knob on the left
// and "OFF", so its state reads from across the room.
Picture toggle(std::string name, bool on, std::string word) {
  return {std::move(name), 170, 80,
          [on, word](cairo_t* cr) {
            const Rgb colour = on ? pal::GREEN : pal::GREY;
            roundedRect(cr, 4, 8, 162, 66, 33);
            fillOutlined(cr, colour, 4);
            const double knob = on ? 129 : 41, radius = 28;
            ellipse(cr, knob, 41, radius, radius);
            fillOutlined(cr, pal::WHITE, 4);
            // The word in the room between the knob and the switch's far end, clear of both.
            const double left = on ? 18 : knob + radius + 10, right = on ? knob - radius - 10 : 152;
            Text::draw(cr, word, (left + right) / 2, 40, Text::fit(cr, word, 32, right - left),
                       pal::WHITE, colour.darker(0.5), 3);
          },
          true};
}

}  // namespace

std::vector<Picture> parentsPictures(const Language& language) {
  auto w = [&language](const char* english) { return language.text(english); };
  auto closedLock = [](cairo_t* cr, double x, double y, double s) {
    padlock(cr, x, y, s, true, pal::YELLOW);
  };
  auto openLock = [](cairo_t* cr, double x, double y, double s) {
    padlock(cr, x, y, s, false, pal::YELLOW);
  };
  return {
      grownUpPanel("panel_gate", 620, 440, w("For grown-ups"), TEAL),
      grownUpPanel("panel_parents", 800, 560, w("Parents' corner"), TEAL),
      grownUpPanel("panel_confirm", 560, 330, w("Forget this player?"), pal::RED),
      {"button_answer", 124, 104, [](cairo_t* cr) { buttonFace(cr, 124, 104, pal::BLUE); }},
      pill("button_parents", 250, 76, TEAL, w("Parents"), closedLock),
      pill("button_forget", 250, 76, pal::RED, w("Forget"), forgetIcon),
      pill("button_forget_yes", 220, 80, pal::RED, w("Forget")),
      pill("button_forget_no", 220, 80, pal::GREEN, w("Keep")),
      toggle("switch_on", true, w("ON")),
      toggle("switch_off", false, w("OFF")),
      roundIcon("icon_child_lock", TEAL, closedLock),
      roundIcon("icon_reports", pal::BLUE, reportsIcon),
      roundIcon("icon_forget", pal::RED, forgetIcon),
      roundIcon("icon_gate", TEAL, openLock),
      roundIcon("icon_language", pal::PURPLE, languageIcon),
      {"button_language", 250, 76, [](cairo_t* cr) { buttonFace(cr, 250, 76, pal::PURPLE); }},
  };
}

}  // namespace assetgen::ui
