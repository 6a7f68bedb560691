// SPDX-License-Identifier: GPL-3.0-or-later
#include "RepairArt.hpp"

#include <cmath>

#include "Canvas.hpp"
#include "CreatureArt.hpp"
#include "Language.hpp"
#include "Paint.hpp"
#include "Text.hpp"

namespace assetgen {

namespace {

constexpr int WIDTH = 640, HEIGHT = 560;
// Where the creature's 360 x 382 frame sits in the picture.
constexpr double CREATURE_X = (WIDTH - 360) / 2.0, CREATURE_Y = 10;

// A sticking plaster centred on (cx, cy), turned by `angle`: a cream strip with its pad.
void plaster(cairo_t* cr, double cx, double cy, double length, double angle) {
  const double width = length * 0.32;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  paint::roundedRect(cr, -length / 2, -width / 2, length, width, width / 2);
  paint::fillOutlined(cr, palette::CREAM, 3);
  paint::roundedRect(cr, -length * 0.16, -width * 0.36, length * 0.32, width * 0.72, 4);
  paint::fillFlat(cr, palette::CREAM.darker(0.12));
  for (double x : {-0.36, 0.28})
    for (double y : {-0.2, 0.12}) {
      paint::ellipse(cr, length * x, width * y, 2.2, 2.2);
      paint::fillFlat(cr, palette::CREAM.darker(0.3));
    }
  cairo_restore(cr);
}

Canvas repairPicture(const Language& language) {
  Canvas picture(WIDTH, HEIGHT);
  cairo_t* cr = picture.cr();
  CreaturePose pose;  // feeling poorly, looking up at the grown-up
  pose.mouth = CreaturePose::Mouth::Frown;
  pose.mouthOpen = 0.2;
  pose.brows = 1;
  pose.pupilY = -0.4;
  pose.squashY = 0.96;
  cairo_save(cr);
  cairo_translate(cr, CREATURE_X, CREATURE_Y);
  drawCreature(cr, "yellow", pose);
  // A bandage round the head and a plaster on the cheek.
  plaster(cr, 128, 128, 120, -0.6);
  plaster(cr, 128, 128, 120, 0.6);
  plaster(cr, 250, 262, 70, 0.35);
  cairo_restore(cr);

  const std::string first = language.text("The game needs repairing.");
  const std::string second = language.text("Grown-ups: tap to close it.");
  Text::draw(cr, first, WIDTH / 2.0, 440, Text::fit(cr, first, 44, WIDTH - 30), palette::WHITE,
             palette::INK, 6);
  Text::draw(cr, second, WIDTH / 2.0, 505, Text::fit(cr, second, 32, WIDTH - 30), palette::WHITE,
             palette::INK, 5);
  return picture;
}

}  // namespace

void writeRepairPictures(const Output& out) {
  for (const Language& language : languages())
    repairPicture(language).savePng(out.builtin / ("repair_" + language.code + ".png"));
}

}  // namespace assetgen
