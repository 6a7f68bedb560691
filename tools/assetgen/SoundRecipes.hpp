// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Wave.hpp"

namespace assetgen {

// What the creatures say in a clip: its words and how excited they sound (0 to 1).
struct SpokenLine {
  std::string text;
  double excitement = 0.6;
};

struct Language;

// The words of a spoken clip in `language`, by the file's name without ".mp3" ("red2",
// "level19", "banana1", "happy3"); nothing for a clip that is not speech.
std::optional<SpokenLine> spokenLineFor(std::string_view clip, const Language& language);

// A synthesised effect or jingle by the file's name without ".mp3" ("yum4", "jump2", "poing",
// "freeze", "alarm" ...); nothing for a name it does not know.
std::optional<Wave> effectFor(std::string_view clip);

// The main theme: an intro of exactly 0.998 s, then a loop body whose end runs seamlessly
// into its own start, 88.29 s in all; stereo.
Wave mainTheme();
// The short game-over tune; stereo.
Wave gameOverTheme();

}  // namespace assetgen
