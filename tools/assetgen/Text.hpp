// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string_view>

#include "Paint.hpp"

namespace assetgen {

// Lettering in the game's own face (Comic Neue Bold, the font that is also shipped for the
// game's texts), loaded from the font file rather than looked up, so every machine draws the
// same letters. Call Text::setFontFile once before any drawing.
namespace Text {

void setFontFile(const std::filesystem::path& file);

// Draws `text` (UTF-8) centred on (cx, cy) at `size` pixels, filled, with an outline of
// `outline` pixels around each letter (0 for none). Throws std::runtime_error when the font
// has no letter for one of its characters, so no word is drawn with a missing letter.
void draw(cairo_t* cr, std::string_view text, double cx, double cy, double size, Rgb fill,
          Rgb outlineColour, double outline);

// Width of `text` at `size` pixels.
double width(cairo_t* cr, std::string_view text, double size);

// Throws std::runtime_error when the font has no letter for one of the characters of `text`
// (UTF-8): for words that the game sets at run time in the same face.
void requireLetters(std::string_view text);

// `size`, or the smaller size at which `text` is no wider than `maxWidth`: a long word is
// set smaller, never cut.
double fit(cairo_t* cr, std::string_view text, double size, double maxWidth);

}  // namespace Text
}  // namespace assetgen
