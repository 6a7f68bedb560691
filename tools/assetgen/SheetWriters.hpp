// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cairo.h>

#include <functional>
#include <string_view>
#include <vector>

#include "Canvas.hpp"
#include "Output.hpp"

namespace assetgen {

struct Language;

// The grid sheets the game cuts into tiles, each in images_android/ with a contact sheet
// for review when asked.

// "foodSpriteSheet.png": 104 tiles of 158 x 143, 13 to a row: 1-17 things that are not food,
// 18-53 the coloured food (brown, green, yellow, orange, red, blue, six each, every tile the
// item the game's food-name table gives it), 54-104 the bonus animations.
void writeFoodSheet(const Output& out);

// "bubblesSpriteSheet.png": 26 tiles of 288 x 120, 13 to a row: red, blue, brown, yellow,
// orange, green, juice, candy, popsicle, cake, three rainbow pictures, with the tail towards
// a creature on the right; then the same for a creature on the left, the words in `language`.
// With English, also the built-in "bubbleGlow.png" (288 x 222) that flashes behind the bubble.
void writeBubbleSheet(const Output& out, const Language& language);
std::vector<Canvas> bubbleTiles(const Language& language);

// "tipsSpriteSheet.png": 5 tiles of 525 x 75, one above the other: eat, double, bonus,
// combo, swipe; the words in `language`.
void writeTipsSheet(const Output& out, const Language& language);
std::vector<Canvas> tipTiles(const Language& language);

// "bgSpriteSheet512.jpg": 15 level backgrounds of 512 x 300, 5 to a row.
void writeBackgroundSheet(const Output& out);
// Draws one level background ("tutorial", "country" ... "village", "child's room") into a
// 512 x 300 area at the origin of `cr`; nothing for an unknown theme.
void drawBackground(cairo_t* cr, std::string_view theme);
// The village's sky and hills, with `onFarHill` drawing what stands on the far hill between
// them: the level's houses, or on the menu the creatures themselves.
void drawVillage(cairo_t* cr, const std::function<void(cairo_t*)>& onFarHill);

// The pictures the clips of the screens, dialogs and in-game display are made of, one PNG
// each under images_android/ui/ (the list is in docs/architecture.md).
void writeUiPictures(const Output& out);

// Every picture with words in `language`: for a language other than English, written under
// lang/<code>/ with the English file's name and size; with a review folder, a contact sheet of
// them all ("words_<code>.png").
void writeLanguagePictures(const Output& out, const Language& language);

// "words.txt" (English at the package's root, every other language under lang/<code>/): one
// line for each word the game sets with its font (the texts of the clip libraries in
// assets/clips/ and the game's own), the English, a tab, then the words in `language`.
void writeRuntimeWords(const Output& out, const Language& language);

}  // namespace assetgen
