// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

namespace assetgen {

// Where the generator reads its hand-kept sources and writes what it makes.
struct Output {
  std::filesystem::path package;  // the game's package folder
  std::filesystem::path builtin;  // artwork compiled into the game
  std::filesystem::path sources;  // the hand-kept assets/ folder
  std::filesystem::path fonts;    // the folder holding the Comic Neue font files
  std::filesystem::path icons;    // the desktop icons, one folder per size
  std::filesystem::path po;       // the translations: zibzib.pot and <code>.po
  std::filesystem::path review;   // contact sheets for review; empty: none

  std::filesystem::path images() const { return package / "images_android"; }
  std::filesystem::path ui() const { return images() / "ui"; }
  std::filesystem::path sounds() const { return package / "sounds"; }

  // Where the files of a language other than English go: the same folders under
  // lang/<code>/, without contact sheets.
  Output inLanguage(const std::string& code) const {
    Output in = *this;
    in.package = package / "lang" / code;
    in.review.clear();
    return in;
  }
};

}  // namespace assetgen
