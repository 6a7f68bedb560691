// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/pzBackground.hpp"

#include "constants/pz.hpp"
#include "core/Function.hpp"
#include "gfx/SpriteSheet.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/tween/Tween.hpp"

namespace zz {

namespace {
// Puts one full-screen background into the host's layer or takes it out, at once or by tweening x.
// Showing first enters the layer and swaps the content through gotoAndStop, then places or slides
// the whole sprite. Sheet frames are redrawn into one canvas that the same bitmap keeps showing,
// while frame 1 borrows the host's artwork.
constexpr double WIDTH = pz::WIDTH;
}

pzBackground::pzBackground(Host& host)
    : _host(host),
      _canvas(Image::make(pz::BG_WIDTH, pz::BG_HEIGHT, 0xFF000000)),
      _canvasBitmap(std::make_shared<Bitmap>(_canvas, true)) {
  _canvasBitmap->setScaleX(WIDTH / pz::BG_WIDTH);
  _canvasBitmap->setScaleY(double(pz::HEIGHT) / pz::BG_HEIGHT);
  pz::cacheIt(*this);
}

void pzBackground::show(int frame, bool slide, int direction) {
  add();
  gotoAndStop(frame);
  if (!slide) {
    // A slide still running would go on moving x after it is set here.
    Tween::killTweensOf(*this, std::vector<std::string>{"x"});
    setX(0);
    return;
  }
  setX(WIDTH * direction);
  Tween::to(shared_from_this(), SLIDE_SECONDS, Record{{"x", 0}});
}

void pzBackground::hide(bool slide, int direction) {
  if (!slide) {
    Tween::killTweensOf(*this, std::vector<std::string>{"x"});
    remove();
    return;
  }
  std::weak_ptr<Object> self = weak_from_this();
  // The callback holds the background weakly, so it does nothing once the background is gone.
  auto done = Function::action([self](Function::Args) {
    if (auto bg = std::static_pointer_cast<pzBackground>(self.lock())) bg->remove();
  });
  Tween::to(shared_from_this(), SLIDE_SECONDS,
            Record{{"x", -WIDTH * direction}, {"onComplete", done}});
}

void pzBackground::add() {
  DisplayObjectContainer& layer = _host.backgroundLayer();
  if (parent() != &layer)
    layer.addChild(std::static_pointer_cast<DisplayObject>(shared_from_this()));
}

void pzBackground::remove() { removeFromParent(); }

void pzBackground::gotoAndStop(int frame) {
  if (_cur) {
    // The menu art may have moved to another background since, so it is taken out only while it is
    // still a child here.
    if (_cur->parent() == this) removeChild(*_cur);
    _cur.reset();
  }
  if (frame == 1) {
    _cur = _host.menuArt();
  } else {
    SpriteSheet* sheet = _host.backgroundSheet();
    if (!sheet || !sheet->drawTileOutSide(frame - 2, *_canvas))
      trace("WARNING - BACKGROUND FRAME " + std::to_string(frame) +
            " IS NOT ON THE BACKGROUND SHEET");
    _cur = _canvasBitmap;
  }
  if (_cur) addChild(_cur);
}

}  // namespace zz
