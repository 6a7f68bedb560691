// SPDX-License-Identifier: GPL-3.0-or-later
#include "Text.hpp"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>
#include <string>

namespace assetgen::Text {

namespace {

// Measures and draws words with a font read from one file. The path is shared by all threads,
// while each thread opens its own face at its first use of threadFont and keeps it. So the path
// must be set before the drawing threads start, and a later change does not reach a thread whose
// face is already open. width and draw both pass through requireLetters, which decodes the UTF-8
// and asks that face for each character.
std::filesystem::path fontFile;

// FreeType faces must not be shared between threads, so each drawing thread opens its own.
class ThreadFont {
 public:
  ThreadFont() {
    if (FT_Init_FreeType(&_library) != 0) throw std::runtime_error("cannot start FreeType");
    if (FT_New_Face(_library, fontFile.c_str(), 0, &_face) != 0)
      throw std::runtime_error("cannot read the font " + fontFile.string());
    _cairoFace = cairo_ft_font_face_create_for_ft_face(_face, 0);
  }
  // Released in the reverse order of making, since the cairo face uses the FreeType face, which in
  // turn belongs to the library.
  ~ThreadFont() {
    cairo_font_face_destroy(_cairoFace);
    FT_Done_Face(_face);
    FT_Done_FreeType(_library);
  }
  ThreadFont(const ThreadFont&) = delete;
  ThreadFont& operator=(const ThreadFont&) = delete;

  cairo_font_face_t* face() const { return _cairoFace; }
  // FreeType gives index 0 to a character that the font lacks.
  bool has(char32_t c) const { return FT_Get_Char_Index(_face, c) != 0; }

 private:
  FT_Library _library = nullptr;
  FT_Face _face = nullptr;
  cairo_font_face_t* _cairoFace = nullptr;
};

ThreadFont& threadFont() {
  thread_local ThreadFont font;
  return font;
}

void useFont(cairo_t* cr, double size) {
  cairo_set_font_face(cr, threadFont().face());
  cairo_set_font_size(cr, size);
}

// The characters of UTF-8 text; a malformed byte reads as itself, which no font has.
std::u32string characters(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    int more = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // Keeps the payload bits of the lead byte. For the bytes C3 A9, `more` is 1 and the lead
    // leaves 3; the loop below shifts that by 6 and adds 0x29, giving 0xE9.
    char32_t c = more == 0 ? lead : lead & (0x3F >> more);
    std::size_t end = i + 1 + static_cast<std::size_t>(more);
    // Text that ends inside a character yields a code that stands for no character, and decoding
    // stops.
    if (end > text.size()) {
      out += U'\uFFFF';
      break;
    }
    for (std::size_t k = i + 1; k < end; ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[k]) & 0x3F);
    out += c;
    i = end;
  }
  return out;
}

}  // namespace

void requireLetters(std::string_view text) {
  for (char32_t c : characters(text))
    if (c != U' ' && !threadFont().has(c))
      throw std::runtime_error("the font has no letter for character " +
                               std::to_string(static_cast<unsigned long>(c)) + " in \"" +
                               std::string(text) + "\"");
}

void setFontFile(const std::filesystem::path& file) { fontFile = file; }

double width(cairo_t* cr, std::string_view text, double size) {
  // Checked before cairo_save, so a throw leaves the context as it was.
  requireLetters(text);
  cairo_save(cr);
  useFont(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, std::string(text).c_str(), &extents);
  cairo_restore(cr);
  // The advance counts the space at the sides of the letters, not just their ink.
  return extents.x_advance;
}

double fit(cairo_t* cr, std::string_view text, double size, double maxWidth) {
  double wide = width(cr, text, size);
  // Takes width as proportional to size: 200 wide at size 40 with room for 150 gives size 30.
  return wide > maxWidth ? size * maxWidth / wide : size;
}

void draw(cairo_t* cr, std::string_view text, double cx, double cy, double size, Rgb fill,
          Rgb outlineColour, double outline) {
  requireLetters(text);
  std::string line(text);
  cairo_save(cr);
  useFont(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, line.c_str(), &extents);
  cairo_new_path(cr);
  // Centres the ink rather than the baseline, so a word with descenders has its baseline higher.
  cairo_move_to(cr, cx - extents.width / 2 - extents.x_bearing,
                cy - extents.height / 2 - extents.y_bearing);
  cairo_text_path(cr, line.c_str());
  if (outline > 0) {
    paint::setColor(cr, outlineColour);
    // A stroke lies half inside the letter, so it is drawn twice as wide, and the fill that
    // follows covers the inner half.
    cairo_set_line_width(cr, outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  paint::setColor(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace assetgen::Text
