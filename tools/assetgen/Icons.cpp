// SPDX-License-Identifier: GPL-3.0-or-later
#include "Icons.hpp"

#include <filesystem>
#include <string>

#include "Canvas.hpp"
#include "CreatureArt.hpp"
#include "Paint.hpp"

namespace assetgen {

namespace {

// The square of the creature's 360 x 382 frame that the icon shows: the head with its
// antennae, the feet left out so that the face is as big as the tile allows.
constexpr double FRAME_X = 40, FRAME_Y = 58, FRAME_SIZE = 280;
// The tile's margin and corner, in parts of the icon's size.
constexpr double MARGIN = 0.03, CORNER = 0.2;
// A home screen may cut a full-bleed icon to any shape that holds the middle circle of 80 %
// of its size: the face shrinks into it.
constexpr double FULL_BLEED_FACE = 0.8;

enum class Tile { Rounded, FullBleed };

Canvas drawIcon(int size, Tile tile = Tile::Rounded) {
  Canvas icon(size, size);
  cairo_t* cr = icon.cr();
  const bool rounded = tile == Tile::Rounded;
  const double m = rounded ? size * MARGIN : 0, side = size - 2 * m;
  paint::roundedRect(cr, m, m, side, side, rounded ? size * CORNER : 0);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, m, 0, m + side);
  const Rgb top = palette::SKY.lighter(0.35), bottom = palette::SKY;
  cairo_pattern_add_color_stop_rgb(sky, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(sky, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, sky);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sky);
  cairo_clip(cr);  // the creature's body runs off the tile's lower edge

  CreaturePose pose;
  pose.mouth = CreaturePose::Mouth::Grin;
  pose.mouthOpen = 0.6;
  pose.pupilY = 0.3;  // looking at the player
  const double face = rounded ? 1 : FULL_BLEED_FACE;
  cairo_translate(cr, size * (1 - face) / 2, size * (1 - face) / 2);
  cairo_scale(cr, size * face / FRAME_SIZE, size * face / FRAME_SIZE);
  cairo_translate(cr, -FRAME_X, -FRAME_Y);
  drawCreature(cr, "yellow", pose);
  return icon;
}

}  // namespace

void writeIcons(const Output& out) {
  for (int size : ICON_SIZES) {
    const auto folder = out.icons / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::filesystem::create_directories(folder);
    drawIcon(size).savePng(folder / "zibzib.png");
  }
  drawIcon(128).savePng(out.package / "icon.png");
  const auto web = out.icons / WEB_ICONS;
  std::filesystem::create_directories(web);
  drawIcon(192).savePng(web / "zibzib-192.png");
  drawIcon(512).savePng(web / "zibzib-512.png");
  drawIcon(512, Tile::FullBleed).savePng(web / "zibzib-maskable-512.png");
}

}  // namespace assetgen
