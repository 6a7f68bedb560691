// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/TtfFontEngine.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/runtime/PackagedFiles.hpp"
#include "platform/runtime/RegularFile.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/sdl/ImageCodec.hpp"

namespace zz {

namespace {
// Measures and draws text through SDL_ttf, with one font file for each of two weights. `measure`
// and `render` both get their font from `font`, which opens a weight and pixel size once and holds
// it until the destructor, then look in a cache of their own before doing the work. Without a
// usable font, `measure` gives a default `Size` and `render` gives null.
const char* fileName(bool bold) { return bold ? "ComicNeue-Bold.otf" : "ComicNeue-Regular.otf"; }
// Debian's fonts-comic-neue, for builds whose package folder has no font yet.
constexpr const char* SYSTEM_FOLDER = "/usr/share/fonts/opentype/comic-neue/";
}  // namespace

TtfFontEngine::TtfFontEngine() = default;

TtfFontEngine::~TtfFontEngine() {
  for (auto& [key, f] : _fonts)
    if (f) TTF_CloseFont(f);
}

std::string TtfFontEngine::fontPath(bool bold) {
  std::error_code ec;
  // The `error_code` overload makes a path that cannot be examined count as absent instead of
  // throwing.
  if (auto packaged = PackagedFiles::packagePath(std::string("fonts/") + fileName(bold));
      packaged && std::filesystem::exists(*packaged, ec))
    return packaged->string();
  std::string system = std::string(SYSTEM_FOLDER) + fileName(bold);
  return std::filesystem::exists(system, ec) ? system : std::string();
}

TTF_Font* TtfFontEngine::font(const TextFormat& format) {
  // Sizes that round alike share one font: 12.4 and 12 both open at 12, while 0.3 is raised to 1
  // and 900 held at 500.
  int px = std::clamp(static_cast<int>(std::lround(format.size)), 1, 500);
  auto key = std::make_pair(format.bold, px);
  auto it = _fonts.find(key);
  if (it != _fonts.end()) return it->second;
  std::string path = fontPath(format.bold);
  // The library would read a pipe or a device for ever: only a file of a font's size is its.
  const auto limit = PackagedFiles::limitFor(fileName(format.bold));
  const std::string refused = path.empty() ? "" : RegularFile::check(path, limit.bytes, limit.kind);
  TTF_Font* f = path.empty() || !refused.empty() ? nullptr : TTF_OpenFont(path.c_str(), px);
  // Once a weight: which file is drawn with when the package has none, or why none draws.
  if (!_reported[format.bold]) {
    _reported[format.bold] = true;
    const std::string name = fileName(format.bold);
    if (path.empty()) {
      trace("ERROR - font " + name + " not found: text is not drawn");
    } else if (!f) {
      trace("ERROR - font " + path + ": " + (refused.empty() ? TTF_GetError() : refused) +
            ": text is not drawn");
    } else if (path.starts_with(SYSTEM_FOLDER)) {
      trace("Font: no fonts/" + name + " in the package; the system's " + path + " is used");
    }
  }
  // A failed open is stored as null too, so the disk is not searched again at every draw; the
  // destructor skips these entries.
  _fonts[key] = f;
  return f;
}

FontEngine::Size TtfFontEngine::measure(const std::string& text, const TextFormat& format) {
  TTF_Font* f = font(format);
  if (!f || text.empty()) return {};
  // The font pointer can be part of the key because no font is closed while the engine lives.
  if (const Size* kept = _measured.find(f, format, text)) return *kept;
  Size size;
  int count = 0;
  // Line by line, as getline splits: a last line break starts no line of its own.
  for (std::size_t start = 0; start < text.size(); ++count) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    _line.assign(text, start, end - start);
    int w = 0, h = 0;
    // An empty line adds to the height but not to the width: "a\n\nb" counts three lines, "a\n"
    // only one.
    if (!_line.empty()) TTF_SizeUTF8(f, _line.c_str(), &w, &h);
    size.width = std::max(size.width, static_cast<double>(w));
    start = end + 1;
  }
  size.height = static_cast<double>(count) * TTF_FontLineSkip(f);
  _measured.keep(f, format, text, size);
  return size;
}

ImagePtr TtfFontEngine::render(const std::string& text, const TextFormat& format) {
  TTF_Font* f = font(format);
  if (!f || text.empty()) return nullptr;
  if (const ImagePtr* kept = _drawn.find(f, format, text)) return *kept;
  // Alignment is state of the font, which texts of other alignments share, so it is set before
  // each drawing.
  TTF_SetFontWrappedAlign(f, format.align == TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                             : format.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                : TTF_WRAPPED_ALIGN_LEFT);
  // Each cast keeps the low eight bits: 0xFF8000 gives red 255, green 128, blue 0.
  SDL_Color c{static_cast<Uint8>(format.color >> 16), static_cast<Uint8>(format.color >> 8),
              static_cast<Uint8>(format.color), 255};
  // A wrap length of 0 breaks lines only at newlines, the same breaks `measure` counts.
  SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), c, 0);
  if (!drawn) return nullptr;
  ImagePtr img = ImageCodec::fromSurface(drawn);
  SDL_FreeSurface(drawn);
  // A larger picture is returned but not kept, so asking for it again draws it again.
  if (img && img->width() * img->height() <= KEPT_PICTURE_PIXELS) _drawn.keep(f, format, text, img);
  return img;
}

}  // namespace zz
