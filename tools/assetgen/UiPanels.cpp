// SPDX-License-Identifier: GPL-3.0-or-later
// The title, the backdrops of the screens and dialogs, the mode panels
// and the pages that show a parent and a child how to play.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "CreatureArt.hpp"
#include "FoodArt.hpp"
#include "Text.hpp"
#include "UiParts.hpp"

namespace assetgen::ui {

namespace {

using namespace paint;
namespace pal = palette;
// Builds a list of named, sized pictures whose closures paint with Cairo at fixed pixel positions.
// Nothing is painted while panelPictures runs: it looks up the words in the language, copies them
// into the closures and returns the list, so a closure can be called later without the language at
// hand. Dialogs, mode panels, the banner and the info pages start from the shared panel backdrop
// and put their lettering and drawings on it. Within a drawing the order of calls is the stacking
// order, since later shapes cover earlier ones.
constexpr double PI = std::numbers::pi;

// The band is 340 wide, centred on w / 2, and runs from y 14 to 84. The title is fitted to 300,
// which leaves 20 clear at each end.
void header(cairo_t* cr, double w, const std::string& title, Rgb colour) {
  roundedRect(cr, w / 2 - 170, 14, 340, 70, 35);
  fillOutlined(cr, colour, 4);
  Text::draw(cr, title, w / 2, 48, Text::fit(cr, title, 42, 300), pal::WHITE, colour.darker(0.5),
             3);
}

// The panel starts at y 40, so the title band, painted after it, straddles its top edge. Title and
// colour are captured by value because the closure outlives this call.
Picture dialog(std::string name, int w, int h, std::string title, Rgb colour) {
  return {std::move(name), w, h,
          [=](cairo_t* cr) {
            panel(cr, 8, 40, w - 16, h - 48, pal::CREAM);
            header(cr, w, title, colour);
          },
          true};
}

void title(cairo_t* cr) {
  const char* LETTERS[] = {"Z", "i", "b", "z", "i", "b"};
  const Rgb COLOURS[] = {pal::RED, pal::ORANGE, pal::YELLOW, pal::GREEN, pal::BLUE, pal::PURPLE};
  // The letters' x runs from 100 to 540, so both sides of the 640-wide picture keep the same
  // margin, and y alternates between 110 and 130 to make the word bounce.
  for (int i = 0; i < 6; ++i) {
    double x = 100 + i * 88, y = 120 + (i % 2 ? 10 : -10);
    // The wide white outline goes down first; the second pass, at the same spot, has a thinner
    // dark one, so a white rim stays visible round each letter.
    Text::draw(cr, LETTERS[i], x, y, 150, COLOURS[i], pal::WHITE, 9);
    Text::draw(cr, LETTERS[i], x, y, 150, COLOURS[i], COLOURS[i].darker(0.55), 3);
  }
}

// A padlock round (cx, cy) at size s (about its half width).
void padlock(cairo_t* cr, double cx, double cy, double s, Rgb colour) {
  // With y growing downwards, the arc from PI to 2 * PI passes over the top from left to right.
  // The right leg simply continues it; the left leg needs a move back to the arc's start.
  cairo_arc(cr, cx, cy - s * 0.2, s * 0.42, PI, 2 * PI);  // the shackle
  cairo_line_to(cr, cx + s * 0.42, cy + s * 0.1);
  cairo_move_to(cr, cx - s * 0.42, cy - s * 0.2);
  cairo_line_to(cr, cx - s * 0.42, cy + s * 0.1);
  stroke(cr, colour, s * 0.2);
  // Painted after the shackle to hide the ends of its legs, which reach 0.1 * s below the body's
  // top edge.
  roundedRect(cr, cx - s * 0.7, cy, s * 1.4, s * 0.95, s * 0.18);  // the body
  fillOutlined(cr, colour, s * 0.08);
  ellipse(cr, cx, cy + s * 0.4, s * 0.13, s * 0.13);  // the keyhole
  fillFlat(cr, colour.darker(0.45));
}

void modePanel(cairo_t* cr, const std::string& name, const std::string& label, Rgb colour) {
  panel(cr, 6, 6, 268, 328, colour.lighter(0.55));
  Text::draw(cr, label, 140, 44, Text::fit(cr, label, 40, 236), colour.darker(0.3), pal::WHITE, 3);
  // The test uses the English name, as the label changes with the language. "Baby" matches neither
  // branch and gets only panel and label; its rattle is a picture of its own.
  if (name == "Classic") {  // the meter with a smile and food
    roundedRect(cr, 40, 90, 30, 150, 15);
    fillOutlined(cr, pal::WHITE, 3);
    // The filling keeps 4 from the tube's sides and bottom and takes 86 of the 142 inside, so the
    // meter looks about 60% full.
    roundedRect(cr, 44, 150, 22, 86, 11);
    fillFlat(cr, pal::RED);
    food::placed(cr, 170, 170, 0.8, [](cairo_t* c) { food::drawFood(c, "apple", "red", 0); });
  } else if (name == "Time") {  // not open to the player yet (it has no button): a clock, locked
    ellipse(cr, 130, 160, 62, 62);
    fillOutlined(cr, pal::WHITE.mix(colour, 0.25), 5);
    cairo_move_to(cr, 130, 160);
    cairo_line_to(cr, 130, 118);
    cairo_move_to(cr, 130, 160);
    cairo_line_to(cr, 160, 172);
    stroke(cr, colour.darker(0.45), 7);
    padlock(cr, 188, 200, 44, colour.darker(0.2));
  }
}

void babyPicture(cairo_t* cr) {  // a rattle
  roundedRect(cr, 62, 70, 16, 66, 8);
  fillOutlined(cr, pal::YELLOW, 3.5);
  // The head reaches down to y 96 and covers the top of the handle, which starts at 70; the foot
  // drawn last covers the handle's lower end in the same way.
  ellipse(cr, 70, 52, 44, 44);
  fillOutlined(cr, pal::PINK, 4);
  for (int i = 0; i < 5; ++i) {
    // Five dots, 72 degrees apart. Their outer edge lies 24 + 7 = 31 from the centre, well inside
    // the head's radius of 44.
    double a = i * 2 * PI / 5;
    ellipse(cr, 70 + std::cos(a) * 24, 52 + std::sin(a) * 24, 7, 7);
    fillFlat(cr, pal::WHITE);
  }
  ellipse(cr, 70, 140, 20, 12);
  fillOutlined(cr, pal::BLUE, 3.5);
}

void icon(cairo_t* cr, const std::string& kind) {
  ellipse(cr, 48, 48, 44, 44);
  // A kind other than "music" or "effects" falls through to green here and to the lightbulb below.
  fillOutlined(cr, kind == "music" ? pal::PURPLE : kind == "effects" ? pal::ORANGE : pal::GREEN, 4);
  if (kind == "music") {  // a note
    ellipse(cr, 38, 66, 13, 10);
    fillFlat(cr, pal::WHITE);
    cairo_move_to(cr, 50, 66);
    cairo_line_to(cr, 50, 22);
    cairo_line_to(cr, 66, 30);
    stroke(cr, pal::WHITE, 6);
  } else if (kind == "effects") {  // a loudspeaker
    cairo_move_to(cr, 22, 40);
    cairo_line_to(cr, 36, 40);
    cairo_line_to(cr, 52, 26);
    cairo_line_to(cr, 52, 70);
    cairo_line_to(cr, 36, 56);
    cairo_line_to(cr, 22, 56);
    cairo_close_path(cr);
    fillFlat(cr, pal::WHITE);
    // Two sound waves, each about 40 degrees up and down from the horizontal. They are stroked one
    // at a time because Cairo would join two arcs of one path with a line.
    for (int r : {12, 22}) {
      cairo_arc(cr, 54, 48, r, -0.7, 0.7);
      stroke(cr, pal::WHITE, 4);
    }
  } else {  // tutorial: a lightbulb
    ellipse(cr, 48, 42, 20, 20);
    fillFlat(cr, pal::YELLOW.lighter(0.3));
    roundedRect(cr, 40, 58, 16, 16, 4);
    fillFlat(cr, pal::WHITE);
  }
}

// A page of the pager: a picture of one thing to do, and its words.
Picture infoPage(int number, const Language& language) {
  // The page number counts from 1 and indexes this array directly, so it must stay between 1 and
  // 4.
  const char* WORDS[] = {"Feed me what I ask for!", "Swipe the rest away!",
                         "Bonus food does magic!", "Tap me twice: I eat it all!"};
  std::string words = language.text(WORDS[number - 1]), red = language.text("red");
  return {"info_page_" + std::to_string(number), 760, 420,
          [number, words, red](cairo_t* cr) {
            panel(cr, 6, 6, 748, 408, pal::WHITE);
            Text::draw(cr, words, 380, 372, Text::fit(cr, words, 40, 700), pal::PURPLE, pal::WHITE,
                       3);
            CreaturePose happy;
            happy.mouth = CreaturePose::Mouth::Open;
            happy.mouthOpen = 0.8;
            // Every page shows the creature, painted before the switch so that arrows and food lie
            // over it.
            drawCreatureAt(cr, "yellow", 470, 40, 0.75, happy);
            switch (number) {
              case 1: {
                food::placed(cr, 140, 200, 0.8,
                             [](cairo_t* c) { food::drawFood(c, "tomato", "red", 0); });
                // The bubble asking for red, grown round a long word to keep its round ends
                // clear of the letters.
                const double size = Text::fit(cr, red, 38, 200),
                             width = std::max(150.0, Text::width(cr, red, size) + 64);
                // The 64 added to the word is 32 a side, more than the corner radius of 28. A word
                // 60 wide keeps the minimum of 150; one 120 wide gets 184, centred on x 375.
                roundedRect(cr, 375 - width / 2, 60, width, 60, 28);
                fillOutlined(cr, pal::WHITE, 4);
                Text::draw(cr, red, 375, 90, size, pal::RED, pal::RED.darker(0.5), 2);
                cairo_move_to(cr, 200, 210);
                cairo_curve_to(cr, 300, 150, 450, 200, 560, 250);
                stroke(cr, pal::GREEN, 8);
                break;
              }
              case 2:
                food::placed(cr, 200, 230, 0.8, [](cairo_t* c) { food::drawThing(c, "shoe"); });
                cairo_move_to(cr, 230, 190);
                cairo_line_to(cr, 330, 60);
                stroke(cr, pal::RED, 8);
                break;
              case 3:
                food::placed(cr, 120, 150, 0.7, [](cairo_t* c) { food::drawBonus(c, 2, 0, 6); });
                food::placed(cr, 250, 230, 0.7, [](cairo_t* c) { food::drawBonus(c, 4, 0, 6); });
                food::placed(cr, 120, 290, 0.7, [](cairo_t* c) { food::drawBonus(c, 1, 0, 6); });
                break;
              // Page 4: two rings on the creature mark the taps, with three sweets in a row at x
              // 90, 200 and 310.
              default:
                for (int r : {60, 90}) {
                  cairo_arc(cr, 605, 230, r, 0, 2 * PI);
                  stroke(cr, pal::BLUE, 6);
                }
                for (int k = 0; k < 3; ++k)
                  food::placed(cr, 90 + k * 110, 230, 0.6,
                               [](cairo_t* c) { food::drawTreat(c, "candy", "red"); });
                break;
            }
          },
          true};
}

}  // namespace

// Shadow and face are both w - 4 by h - 8, the shadow moved by 4 and 8, so together they fill
// exactly w x h. The rim runs 10 inside the face on all sides.
void panel(cairo_t* cr, double x, double y, double w, double h, Rgb colour) {
  roundedRect(cr, x + 4, y + 8, w - 4, h - 8, 34);
  fillFlat(cr, pal::INK, 0.25);
  roundedRect(cr, x, y, w - 4, h - 8, 34);
  fillOutlined(cr, colour, 5, y, y + h);
  roundedRect(cr, x + 10, y + 10, w - 24, h - 28, 26);
  stroke(cr, pal::WHITE, 4);
}

std::vector<Picture> panelPictures(const Language& language) {
  auto w = [&language](const char* english) { return language.text(english); };
  // The inner closure keeps the bare pointer, so callers must pass a string literal, which lives
  // as long as the program. The label is translated here, once, and stored as a copy.
  auto mode = [&w](const char* english, Rgb colour) {
    return [english, label = w(english), colour](cairo_t* cr) {
      modePanel(cr, english, label, colour);
    };
  };
  std::string pick = w("Pick a friend!");
  std::vector<Picture> pictures = {
      {"title", 640, 240, title},
      {"choose_banner", 660, 110,
       [pick](cairo_t* cr) {
         panel(cr, 6, 6, 648, 98, pal::YELLOW.lighter(0.4));
         Text::draw(cr, pick, 330, 50, Text::fit(cr, pick, 54, 600), pal::PURPLE, pal::WHITE, 4);
       },
       true},
      {"mode_panel_classic", 280, 340, mode("Classic", pal::GREEN), true},
      {"mode_panel_baby", 280, 340, mode("Baby", pal::PINK), true},
      {"mode_panel_time", 280, 340, mode("Time", pal::GREY), true},  // greyed: not open yet
      {"mode_baby_pic", 140, 160, babyPicture},
      // Tall enough to cover the intro's title when it opens over the intro.
      dialog("panel_options", 720, 540, w("Options"), pal::BLUE),
      dialog("panel_pause", 660, 480, w("Pause"), pal::ORANGE),
      dialog("panel_level_up", 600, 440, w("Well done!"), pal::GREEN),
      dialog("panel_game_over", 660, 480, w("Game over"), pal::PURPLE),
      dialog("panel_rate", 560, 360, w("Do you like us?"), pal::PINK),
      dialog("panel_info", 860, 580, w("How to play"), pal::BLUE),
      {"icon_music", 96, 96, [](cairo_t* cr) { icon(cr, "music"); }},
      {"icon_effects", 96, 96, [](cairo_t* cr) { icon(cr, "effects"); }},
      {"icon_tutorial", 96, 96, [](cairo_t* cr) { icon(cr, "tutorial"); }},
  };
  // The upper bound has to match the number of entries in infoPage's WORDS.
  for (int page = 1; page <= 4; ++page) pictures.push_back(infoPage(page, language));
  return pictures;
}

}  // namespace assetgen::ui
