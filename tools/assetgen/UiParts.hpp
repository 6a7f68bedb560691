// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "Language.hpp"
#include "Paint.hpp"

namespace assetgen::ui {

// One picture for the clips: its file name (without ".png"), size, and how to draw it;
// `lettered` when it carries words, so that every language has its own.
struct Picture {
  std::string name;
  int width, height;
  std::function<void(cairo_t*)> draw;
  bool lettered = false;
};

// With the words of `language`:
std::vector<Picture> buttonPictures(const Language& language);   // button faces, check box, tick
std::vector<Picture> panelPictures(const Language& language);    // backdrops, mode panels, pages
std::vector<Picture> gamePictures(const Language& language);     // gauge, boxes, popups, grades ...
std::vector<Picture> parentsPictures(const Language& language);  // the gate, the corner, its button
// The intro's backdrop (1024 x 600: the creatures' village under a rainbow, the three of them
// on its hills at the sides, clear of the title and the buttons) and their blinks.
std::vector<Picture> menuPictures();
// All of them.
std::vector<Picture> uiPictures(const Language& language);

// Shared by the drawings: a glossy rounded button face filling w x h, with a darker lower
// edge that makes it look pressable.
void buttonFace(cairo_t* cr, double w, double h, Rgb colour);
// A button face with a white label, and the icon (drawn round a centre at a size) on its left.
Picture pill(std::string name, int w, int h, Rgb colour, std::string label,
             std::function<void(cairo_t*, double, double, double)> icon = nullptr);
// A soft rounded panel with a light rim, the backdrop of every dialog.
void panel(cairo_t* cr, double x, double y, double w, double h, Rgb colour);

}  // namespace assetgen::ui
