// SPDX-License-Identifier: GPL-3.0-or-later
#include <filesystem>

#include "ContactSheet.hpp"
#include "GridSheet.hpp"
#include "Language.hpp"
#include "SheetWriters.hpp"
#include "UiParts.hpp"

namespace assetgen {

void writeLanguagePictures(const Output& out, const Language& language) {
  // English's own files are written with the rest; here it only has its contact sheet.
  bool write = !language.english();
  // The returned copy has its review path cleared, so the contact sheet below must ask `out`, not
  // `in`, whether and where to save.
  Output in = out.inLanguage(language.code);
  if (write) std::filesystem::create_directories(in.ui());
  ContactSheet page("pictures with words: " + language.code, 200, 150, 7);
  for (const ui::Picture& picture : ui::uiPictures(language)) {
    if (!picture.lettered) continue;
    Canvas canvas(picture.width, picture.height);
    picture.draw(canvas.cr());
    if (write) canvas.savePng(in.ui() / (picture.name + ".png"));
    page.add(canvas, picture.name);
  }
  std::vector<Canvas> tips = tipTiles(language), bubbles = bubbleTiles(language);
  if (write) {
    writeGridSheet(tips, 1, in.images() / "tipsSpriteSheet.png", {}, "");
    // Thirteen to a row: bubbles[13] starts the second row.
    writeGridSheet(bubbles, 13, in.images() / "bubblesSpriteSheet.png", {}, "");
  }
  // Tips and bubbles are drawn for English too, since its contact sheet shows them; without a
  // review folder the work ends here.
  if (out.review.empty()) return;
  for (std::size_t i = 0; i < tips.size(); ++i) page.add(tips[i], "tip " + std::to_string(i + 1));
  // Ten bubbles stand for the whole set, so bubbleTiles must return at least that many.
  for (std::size_t i = 0; i < 10; ++i) page.add(bubbles[i], "bubble " + std::to_string(i + 1));
  page.save(out.review / ("words_" + language.code + ".png"));
}

}  // namespace assetgen
