#include "ContactSheet.hpp"
#include "SheetWriters.hpp"
#include "UiParts.hpp"

namespace assetgen {

void writeUiPictures(const Output& out) {
  std::vector<ui::Picture> pictures = ui::buttonPictures();
  for (auto more : {ui::panelPictures(), ui::gamePictures(), ui::parentsPictures()})
    pictures.insert(pictures.end(), more.begin(), more.end());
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
