// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContactSheet.hpp"
#include "SheetWriters.hpp"
#include "UiParts.hpp"

namespace assetgen {

namespace ui {

// Joins the picture lists of all the screens, buttons first, and paints each entry on a canvas of
// its own size, saved as a PNG under the entry's name.
std::vector<Picture> uiPictures(const Language& language) {
  std::vector<Picture> pictures = buttonPictures(language);
  for (auto more :
       {menuPictures(), panelPictures(language), gamePictures(language), parentsPictures(language)})
    pictures.insert(pictures.end(), more.begin(), more.end());
  return pictures;
}

}  // namespace ui

// Names must be unique, or a later picture overwrites an earlier one's file. The contact sheet is
// made only when a review folder is given.
void writeUiPictures(const Output& out) {
  std::vector<ui::Picture> pictures = ui::uiPictures(englishLanguage());
  ContactSheet page("clip pictures (images_android/ui)", 200, 150, 7);
  for (const ui::Picture& picture : pictures) {
    Canvas canvas(picture.width, picture.height);
    picture.draw(canvas.cr());
    canvas.savePng(out.ui() / (picture.name + ".png"));
    if (!out.review.empty()) page.add(canvas, picture.name);
  }
  if (!out.review.empty()) page.save(out.review / "ui.png");
}

}  // namespace assetgen
