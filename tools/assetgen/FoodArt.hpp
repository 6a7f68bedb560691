// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cairo.h>

#include <functional>
#include <string_view>

namespace assetgen::food {

// Every drawing here fills one food tile: 158 x 143 pixels, the item centred on (79, 72).
// Callers that want an item elsewhere or at another size transform `cr` first.
constexpr double TILE_WIDTH = 158, TILE_HEIGHT = 143, CX = 79, CY = 72;

// The things that are not food ("ball" ... "glasses"). Returns false for another name.
bool drawThing(cairo_t* cr, std::string_view name);

// The foods named after what they are ("chicken", "apple", "chips" ...), in the request
// colour of their tile's range ("pepper" comes green and red); `variant` tells two tiles of
// one name and colour apart (the two bags of chips). Returns false for another name.
bool drawFood(cairo_t* cr, std::string_view name, std::string_view colour, int variant);

// A treat ("juice", "candy", "popsicle" or "cake") in a request colour ("red" ... "green"),
// with that colour's emblem on it. Returns false for another kind.
bool drawTreat(cairo_t* cr, std::string_view kind, std::string_view colour);

// Runs `draw` (one of the drawings here) so that its tile's centre lands on (cx, cy) of `cr`
// at `scale`: for food shown small in bubbles, tips and pages.
void placed(cairo_t* cr, double cx, double cy, double scale,
            const std::function<void(cairo_t*)>& draw);

// Frame `frame` (0-based) of `frames` of a bonus's looping animation; bonus numbers as the game
// counts them: 1 present, 2 freeze, 3 mono, 4 rainbow, 5 promotion, 6 mushroom, 7 chaos,
// 8 poison, 9 birthday.
void drawBonus(cairo_t* cr, int bonus, int frame, int frames);

}  // namespace assetgen::food
