// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the in-game display: the gauge, the score and level boxes, popups, bursts,
// the tip arrow, grades and the loading indicator.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "Text.hpp"
#include "UiParts.hpp"

namespace assetgen::ui {

namespace {

using namespace paint;
namespace pal = palette;
// Describes the pictures shown during play as a list of Pictures, each a name, a size and a
// painter that runs on a cairo context. gamePictures writes most entries directly and adds the
// numbered grade and loading pictures at the end. The small helpers above it paint parts at fixed
// pixel positions, so their numbers belong to the canvas sizes in the list and have to change with
// them. Painters capture what they need by value, since they outlive the call that creates them.
constexpr double PI = std::numbers::pi;

// The gauge: a 95-pixel strip with a face at the top; the tube (95 x 440) sits below the
// face at y 109 (classic) or 155 (time), and its fill (55 x 420) rises inside it.
constexpr int STRIP_W = 95, STRIP_H = 600, TUBE_H = 440, FILL_W = 55, FILL_H = 420;

void strip(cairo_t* cr) {
  // The rectangle starts at -20 and runs past the bottom, so its left, top and bottom outlines
  // fall outside the canvas. What shows is a band with a single edge down its right side, at x =
  // 89.
  roundedRect(cr, -20, -20, STRIP_W + 14, STRIP_H + 40, 24);
  fillOutlined(cr, Rgb::hex(0xFFF0C8), 4, 0, STRIP_H);
}

void smiley(cairo_t* cr) {
  ellipse(cr, 47, 54, 38, 38);
  fillOutlined(cr, pal::YELLOW, 4);
  for (int side : {-1, 1}) {
    ellipse(cr, 47 + side * 13, 45, 5, 7);
    fillFlat(cr, pal::INK);
  }
  // Cairo's y axis points down, so angles from 36 to 144 degrees trace the lower part of the
  // circle, which makes a smile.
  cairo_arc(cr, 47, 56, 20, 0.2 * PI, 0.8 * PI);
  stroke(cr, pal::INK, 5);
}

void clock(cairo_t* cr) {
  for (int side : {-1, 1}) {  // bells on top
    ellipse(cr, 47 + side * 24, 22, 12, 10);
    fillOutlined(cr, pal::RED, 3);
  }
  ellipse(cr, 47, 74, 40, 40);
  fillOutlined(cr, pal::RED, 4);
  ellipse(cr, 47, 74, 31, 31);
  fillOutlined(cr, pal::WHITE, 0);
  for (int h = 0; h < 12; ++h) {
    double a = h * PI / 6;
    cairo_move_to(cr, 47 + std::cos(a) * 24, 74 + std::sin(a) * 24);
    cairo_line_to(cr, 47 + std::cos(a) * 28, 74 + std::sin(a) * 28);
  }
  // The twelve hour marks are separate segments of one path, so a single stroke after the loop
  // draws them together.
  stroke(cr, pal::INK, 3);
  cairo_move_to(cr, 47, 74);
  cairo_line_to(cr, 47, 54);
  cairo_move_to(cr, 47, 74);
  cairo_line_to(cr, 62, 80);
  stroke(cr, pal::INK, 4);
}

void tube(cairo_t* cr) {
  roundedRect(cr, 14, 4, STRIP_W - 28, TUBE_H - 8, 30);
  setColor(cr, pal::WHITE, 0.55);
  // The fill has to keep the path, as the outline below is stroked along the same shape.
  cairo_fill_preserve(cr);
  stroke(cr, pal::INK.lighter(0.25), 5);
  for (int k = 1; k < 10; ++k) {  // marks every tenth
    // The marks divide the span from 14 to 426, inset 14 at both ends of the tube: k = 1 gives y =
    // 55.2 and k = 5 gives 220, the tube's middle.
    double y = 14 + (TUBE_H - 28) * k / 10.0;
    cairo_move_to(cr, 16, y);
    cairo_line_to(cr, 26, y);
  }
  stroke(cr, pal::INK.lighter(0.4), 2.5);
  roundedRect(cr, 22, 14, 8, TUBE_H - 60, 4);
  fillFlat(cr, pal::WHITE, 0.6);
}

void fill(cairo_t* cr, Rgb colour) {
  roundedRect(cr, 2, 2, FILL_W - 4, FILL_H - 4, 24);
  fillOutlined(cr, colour, 0, 0, FILL_H);
  for (int k = 0; k < 5; ++k) {  // bubbles
    ellipse(cr, 16 + (k % 2) * 20, 40 + k * 80, 5, 5);
    fillFlat(cr, pal::WHITE, 0.45);
  }
}

void burst(cairo_t* cr, double cx, double cy, double outer, double inner, Rgb c) {
  star(cr, cx, cy, outer, inner, 14);
  fillOutlined(cr, c, 4);
}

// `word` on the line `dy` below (or above) a burst's centre, no wider than the burst's inner
// circle leaves room for there, with a margin for the outline and the spikes' valleys.
void burstWord(cairo_t* cr, const std::string& word, double cx, double cy, double dy, double size,
               double inner, Rgb fill, Rgb outline, double outlineWidth) {
  // The reach is how far the word's outer edge lies from the burst's centre, and the room is the
  // circle's chord at that distance less 14. For size 44 at dy = -24 in a circle of 74, the reach
  // is 39.4, the chord about 125.3 and the room about 111. The max keeps the square root from a
  // negative number when the word lies beyond the circle.
  const double reach = std::abs(dy) + size * 0.35;
  const double room = 2 * std::sqrt(std::max(0.0, inner * inner - reach * reach)) - 14;
  Text::draw(cr, word, cx, cy + dy, Text::fit(cr, word, size, room), fill, outline, outlineWidth);
}

void starPicture(cairo_t* cr, double cx, double cy, double r, Rgb c = pal::YELLOW) {
  star(cr, cx, cy, r, r * 0.48, 5);
  // The outline grows with the star but stays at least 3 wide: a radius of 36 gives 3.24, while 24
  // would give 2.16 and is raised to 3.
  fillOutlined(cr, c, std::max(3.0, r * 0.09));
  gloss(cr, cx - r * 0.2, cy - r * 0.3, r * 0.18, r * 0.1);
}

Picture grade(int stars) {
  return {"grade_" + std::to_string(stars), 240, 90, [stars](cairo_t* cr) {
            for (int i = 0; i < 3; ++i) {
              bool won = i < stars;
              // The middle star is larger and 6 pixels higher than its neighbours. Stars not won
              // are still drawn, in a pale colour, so the row keeps its shape.
              starPicture(cr, 44 + i * 76, 48 - (i == 1 ? 6 : 0), i == 1 ? 40 : 34,
                          won ? pal::YELLOW : Rgb::hex(0xDDD8E8));
            }
          }};
}

Picture loading(int step) {
  return {"loading_" + std::to_string(step), 240, 70, [step](cairo_t* cr) {
            for (int i = 0; i < 5; ++i) {
              const Rgb DOTS[] = {pal::RED, pal::ORANGE, pal::YELLOW, pal::GREEN, pal::BLUE};
              // The first `step` dots are large and coloured, the rest small and white, so step 2
              // lights red and orange. DOTS needs one colour for each turn of the loop.
              double r = i < step ? 18 : 12;
              ellipse(cr, 30 + i * 45, 35, r, r);
              fillOutlined(cr, i < step ? DOTS[i] : pal::WHITE, 3.5);
            }
          }};
}

}  // namespace

std::vector<Picture> gamePictures(const Language& language) {
  std::string fresh = language.text("New"), best = language.text("best!");
  std::vector<Picture> pictures = {
      {"meter_face_classic", STRIP_W, STRIP_H,
       [](cairo_t* cr) {
         strip(cr);
         smiley(cr);
       }},
      {"meter_face_time", STRIP_W, STRIP_H,
       [](cairo_t* cr) {
         strip(cr);
         clock(cr);
       }},
      {"meter_tube", STRIP_W, TUBE_H, tube},
      {"meter_fill_red", FILL_W, FILL_H, [](cairo_t* cr) { fill(cr, pal::RED); }},
      {"meter_fill_blue", FILL_W, FILL_H, [](cairo_t* cr) { fill(cr, pal::SKY.darker(0.15)); }},
      {"star", 80, 80, [](cairo_t* cr) { starPicture(cr, 40, 42, 36); }},
      {"score_box", 300, 76,
       [](cairo_t* cr) {
         roundedRect(cr, 4, 4, 292, 68, 30);
         fillOutlined(cr, pal::WHITE, 4);
         starPicture(cr, 36, 38, 24);
       }},
      {"level_box", 240, 64,
       [](cairo_t* cr) {
         roundedRect(cr, 4, 4, 232, 56, 26);
         fillOutlined(cr, pal::CREAM, 4);
       }},
      {"popup_box", 100, 44,
       [](cairo_t* cr) {
         // Dark enough for the popups' bright green, yellow and lilac on any background.
         roundedRect(cr, 3, 3, 94, 38, 18);
         setColor(cr, pal::INK, 0.85);
         cairo_fill_preserve(cr);
         setColor(cr, pal::WHITE, 0.9);
         cairo_set_line_width(cr, 2.5);
         cairo_stroke(cr);
       }},
      {"new_highscore", 340, 220,
       [fresh, best](cairo_t* cr) {
         burst(cr, 170, 110, 108, 84, pal::ORANGE);
         // The smaller yellow burst covers the middle of the orange one, leaving an orange rim.
         // The words are fitted to the yellow burst's inner radius, so the 74 here and in the two
         // calls below must change together.
         burst(cr, 170, 110, 92, 74, pal::YELLOW);
         burstWord(cr, fresh, 170, 110, -24, 44, 74, pal::RED, pal::WHITE, 4);
         burstWord(cr, best, 170, 110, 24, 50, 74, pal::RED, pal::WHITE, 4);
       },
       true},
      {"badge_new_best", 170, 170,
       [fresh, best](cairo_t* cr) {
         burst(cr, 85, 85, 80, 64, pal::RED);
         burstWord(cr, fresh, 85, 85, -17, 34, 64, pal::WHITE, pal::RED.darker(0.4), 2.5);
         burstWord(cr, best, 85, 85, 19, 38, 64, pal::WHITE, pal::RED.darker(0.4), 2.5);
       },
       true},
      {"faint_stars", 200, 80,
       [](cairo_t* cr) {
         ellipse(cr, 100, 40, 86, 24);
         stroke(cr, pal::WHITE, 3);
         for (int i = 0; i < 4; ++i) {
           double a = i * PI / 2 + 0.4;
           // The stars sit a quarter turn apart on the ellipse, starting 0.4 radians round so that
           // none falls on an axis. The sine also sets their size, from about 10 for the highest
           // to about 18 for the lowest, so the lower ones seem nearer.
           starPicture(cr, 100 + std::cos(a) * 86, 40 + std::sin(a) * 24, 14 + 4 * std::sin(a));
         }
       }},
      {"tip_arrow", 110, 56,
       [](cairo_t* cr) {  // points along +x, its origin at the tail
         // The outline is symmetric about y = 28, half the canvas height, so the arrow's axis runs
         // through the picture's middle line.
         cairo_move_to(cr, 6, 20);
         cairo_line_to(cr, 64, 20);
         cairo_line_to(cr, 64, 6);
         cairo_line_to(cr, 104, 28);
         cairo_line_to(cr, 64, 50);
         cairo_line_to(cr, 64, 36);
         cairo_line_to(cr, 6, 36);
         cairo_close_path(cr);
         fillOutlined(cr, pal::GREEN, 4);
       }},
  };
  // Grades run from 1 to 3 and loading steps from 1 to 5, so the list has no picture for zero
  // stars or for a loading row with no dot lit.
  for (int g = 1; g <= 3; ++g) pictures.push_back(grade(g));
  for (int step = 1; step <= 5; ++step) pictures.push_back(loading(step));
  return pictures;
}

}  // namespace assetgen::ui
