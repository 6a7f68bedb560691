// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text measured and drawn with SDL_ttf in the game's font (Comic Neue, regular and bold). The
// font files are read from the package folder ("fonts/"), or from the system's font folder
// where the package has none (as the Debian package has it, saying so once). A missing or
// unreadable font is written to the debug log once, with the file; text then has no size and
// draws nothing. Every font name draws in Comic Neue: it is the game's only
// font. Needs SdlLibraries held while it lives.

#include <array>
#include <map>
#include <string>
#include <utility>

#include "platform/display/FontEngine.hpp"
#include "platform/sdl/RecentTexts.hpp"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name for its font

namespace zz {

class TtfFontEngine : public FontEngine {
 public:
  TtfFontEngine();
  ~TtfFontEngine() override;

  Size measure(const std::string& text, const TextFormat& format) override;
  ImagePtr render(const std::string& text, const TextFormat& format) override;

  // Where the font of that weight is found; empty when nowhere.
  static std::string fontPath(bool bold);

 private:
  _TTF_Font* font(const TextFormat& format);

  std::map<std::pair<bool, int>, _TTF_Font*> _fonts;  // by bold and pixel size
  std::array<bool, 2> _reported{};  // by bold: the font's state written to the log
  RecentTexts<Size, 64> _measured;
  // Pictures of small texts only (a popup's, a label's), so that the kept ones stay small.
  static constexpr int KEPT_PICTURE_PIXELS = 256 * 256;
  RecentTexts<ImagePtr, 32> _drawn;
  std::string _line;  // the line being measured, kept with its room
};

}  // namespace zz
