// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One full-screen background. The game keeps two and alternates between them, so that a new
// background can slide in while the old one slides out. Frame 1 is the menu artwork, which
// the host owns and which moves to whichever background shows it; frames 2 and up are tiles
// 0 and up of the host's background sheet, drawn into the background's own half-size canvas
// (pz::BG_WIDTH × pz::BG_HEIGHT) and shown scaled by 2 with smoothing.

#include <memory>

#include "platform/display/Bitmap.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

namespace zz {

class SpriteSheet;

class pzBackground : public Sprite {
 public:
  static constexpr double SLIDE_SECONDS = 0.5;

  // What a background needs of the object that owns the pair.
  class Host {
   public:
    virtual ~Host() = default;
    // The layer the backgrounds are shown in.
    virtual DisplayObjectContainer& backgroundLayer() = 0;
    // The menu artwork shown as frame 1; null when there is none.
    virtual DisplayObjectPtr menuArt() = 0;
    // The sheet of the level backgrounds; null until it has loaded.
    virtual SpriteSheet* backgroundSheet() = 0;
  };

  // The host must outlive the background. Make backgrounds with std::make_shared: slides
  // tween the background itself.
  explicit pzBackground(Host& host);

  // Enters the layer showing `frame`: at x = 0 at once, or (slide) from x = WIDTH × direction
  // to 0 over 0.5 s. `direction` is +1 or −1.
  void show(int frame, bool slide, int direction);
  // Leaves the layer: at once, or (slide) after moving to x = −WIDTH × direction over 0.5 s.
  void hide(bool slide, int direction);
  void add();
  void remove();
  // Shows frame 1 (the menu artwork) or frame n (tile n − 2 of the sheet). A frame the sheet
  // does not have shows the canvas as it was, with a trace line.
  void gotoAndStop(int frame);

  const ImagePtr& canvasBitmapData() const { return _canvas; }
  const std::shared_ptr<Bitmap>& canvasBitmap() const { return _canvasBitmap; }
  const DisplayObjectPtr& cur() const { return _cur; }

 private:
  Host& _host;
  ImagePtr _canvas;
  std::shared_ptr<Bitmap> _canvasBitmap;
  DisplayObjectPtr _cur;
};

}  // namespace zz
