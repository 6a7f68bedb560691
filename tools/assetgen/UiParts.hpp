#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "Paint.hpp"

namespace assetgen::ui {

// One picture for the clips: its file name (without ".png"), size, and how to draw it.
struct Picture {
  std::string name;
  int width, height;
  std::function<void(cairo_t*)> draw;
};

std::vector<Picture> buttonPictures();  // every button face, check box and tick
std::vector<Picture> panelPictures();   // screen and dialog backdrops, mode panels, info pages
std::vector<Picture> gamePictures();     // gauge, star, boxes, popups, bursts, arrow, grades, loader
std::vector<Picture> parentsPictures();  // the gate, the parents' corner and its button

// Shared by the drawings: a glossy rounded button face filling w x h, with a darker lower
// edge that makes it look pressable.
void buttonFace(cairo_t* cr, double w, double h, Rgb colour);
// A button face with a white label, and the icon (drawn round a centre at a size) on its left.
Picture pill(std::string name, int w, int h, Rgb colour, std::string label,
             std::function<void(cairo_t*, double, double, double)> icon = nullptr);
// A soft rounded panel with a light rim, the backdrop of every dialog.
void panel(cairo_t* cr, double x, double y, double w, double h, Rgb colour);

}  // namespace assetgen::ui
