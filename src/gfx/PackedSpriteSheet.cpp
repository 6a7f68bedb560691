// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/PackedSpriteSheet.hpp"

#include <algorithm>

#include "lib/parsing/XMLish.hpp"
#include "lib/utils/EventUtils.hpp"
#include "lib/utils/LoadUtils.hpp"
#include "platform/display/DisplayEvent.hpp"
#include "platform/runtime/ErrorEvent.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/runtime/URLLoader.hpp"

namespace zz {

namespace {
// A description's number as whole pixels, kept within what an image can hold (numbers beyond
// an int, and NaN, would be undefined to convert).
int pixels(double v) {
  // Only NaN differs from itself, and the clamp would let it through to the conversion. Other
  // values are cut toward zero, so 2.9 gives 2, and 5e9 is held at 1000000.
  if (!(v == v)) return 0;
  return static_cast<int>(std::clamp(v, -1e6, 1e6));
}
}  // namespace

PackedSpriteSheet::PackedSpriteSheet(ImagePtr sheet, std::string configURL,
                                     std::optional<Listener> onReady,
                                     std::optional<Listener> onError)
    : _configURL(std::move(configURL)), _sheet(std::move(sheet)) {
  // The listeners are in place before loading starts, so the caller cannot miss the outcome.
  if (onReady) addEventListener(READY, *onReady);
  if (onError) addEventListener(ERROR, *onError);
  _configLoader = LoadUtils::createURLLoader(
      _configURL, Value::none(), Listener::member(this, &PackedSpriteSheet::onConfigLoaded),
      Listener::member(this, &PackedSpriteSheet::onConfigFailed));
}

PackedSpriteSheet::~PackedSpriteSheet() {
  // The loader and the frame event both call back into this object, so both are unhooked before it
  // goes.
  stopLoading();
  setSelfDrive(false);
}

PackedSpriteSheet::Frames PackedSpriteSheet::readDescription(std::string_view text) {
  Value tiles = XMLish::parse(Value(text), SpriteSheetTileData::sheetInstructions());
  Frames frames;
  if (tiles.isList())
    for (const Value& v : *tiles.asList())
      if (auto tile = v.objectAs<SpriteSheetTileData>()) frames.push_back(std::move(tile));
  if (frames.empty())
    throw XMLishError(XMLishError::Level::Empty, "the description has no SubTexture");
  // Equal names keep the order of the file.
  std::stable_sort(frames.begin(), frames.end(), [](const auto& a, const auto& b) {
    // Sorting fixes the index of each frame by the order `compare` gives, whatever the order in
    // the file.
    return SpriteSheetTileData::compare(*a, *b) < 0;
  });
  return frames;
}

void PackedSpriteSheet::onConfigLoaded(const Event&) {
  // The text is taken out first, because stopLoading lets go of the loader that holds it.
  const Value text = _configLoader ? _configLoader->data() : Value();
  stopLoading();
  // The image may have been unloaded while the description was still on its way.
  if (!_sheet || _sheet->disposed()) {
    fail("there is no packed image to draw from");
    return;
  }
  // A parse error becomes an ERROR event here and does not escape into the loader's event
  // dispatch.
  try {
    _config = readDescription(text.toString());
  } catch (const std::exception& e) {
    fail(e.what());
    return;
  }
  const int imageWidth = _sheet->width(), imageHeight = _sheet->height();
  // The tile is as wide as the widest frame and as high as the highest, each capped at the image's
  // size. Frames of 100 × 80 and 120 × 60 give 120 × 80, or 110 × 80 when the image is only 110
  // wide.
  _tileWidth = _tileHeight = 0;
  for (const auto& f : _config) {
    _tileWidth = std::min(std::max(_tileWidth, pixels(f->frameWidth)), imageWidth);
    _tileHeight = std::min(std::max(_tileHeight, pixels(f->frameHeight)), imageHeight);
  }
  if (_tileWidth < 1 || _tileHeight < 1) {
    fail("its frames have no size");
    return;
  }
  _canvas = Image::make(_tileWidth, _tileHeight);
  // Never drawn on: it is the source of the empty pixels that drawTileOutSide puts around a
  // picture.
  _transparent = Image::make(_tileWidth, _tileHeight);
  _canvasBitmap = std::make_shared<Bitmap>(_canvas);
  addChild(_canvasBitmap);
  // The first tile is on the canvas before READY goes out, so a listener already finds a picture.
  drawTile(0);
  dispatchEvent(READY);
}

void PackedSpriteSheet::onConfigFailed(const Event& e) {
  const auto* error = dynamic_cast<const ErrorEvent*>(&e);
  stopLoading();
  fail(error ? error->text() : e.type());
}

void PackedSpriteSheet::fail(const std::string& reason) {
  // The frames may have been read before the size check failed, so they are dropped here and a
  // failed sheet keeps none.
  _config.clear();
  _tileWidth = _tileHeight = 0;
  const std::string text = _configURL + ": " + reason;
  trace("ERROR - SPRITE SHEET DESCRIPTION NOT READ: " + text);
  ErrorEvent event(std::string(ERROR), text);
  dispatchEvent(event);
}

void PackedSpriteSheet::stopLoading() {
  if (!_configLoader) return;
  // The listeners go before the loader is closed, so closing cannot call back into this sheet.
  LoadUtils::listenToURLLoader(_configLoader.get(), false,
                               Listener::member(this, &PackedSpriteSheet::onConfigLoaded),
                               Listener::member(this, &PackedSpriteSheet::onConfigFailed));
  _configLoader->close();
  _configLoader.reset();
}

bool PackedSpriteSheet::drawTileOutSide(int index, Image& target) const {
  if (!canDraw(index)) return false;
  const SpriteSheetTileData& r = *_config[std::size_t(index)];
  const int w = _tileWidth, h = _tileHeight;
  const int fx = pixels(r.frameX), fy = pixels(r.frameY);
  const int pw = pixels(r.width), ph = pixels(r.height);
  // The picture is kept inside the frame area, so a description whose picture overhangs its
  // frame never draws outside the W × H area.
  const int left = std::clamp(fx, 0, w), top = std::clamp(fy, 0, h);
  // In an area 100 wide, a picture 30 wide at −5 gives left 0 and right 25; one at 90 gives left
  // 90 and right 100.
  const int right = std::clamp(fx + pw, 0, w), bottom = std::clamp(fy + ph, 0, h);
  // The source moves by as much as was cut off. For the picture at −5 it starts 5 pixels further
  // right in the packed image and is 25 wide.
  target.copyPixels(*_sheet,
                    {double(pixels(r.x) + left - fx), double(pixels(r.y) + top - fy),
                     double(right - left), double(bottom - top)},
                    left, top);
  // The target still holds the previous frame, so whatever the new picture does not cover has to
  // be emptied.
  const auto clear = [&](int x, int y, int cw, int ch) {
    if (cw > 0 && ch > 0) target.copyPixels(*_transparent, {0, 0, double(cw), double(ch)}, x, y);
  };
  // The strips and the picture fill the area without overlap. With a 100 × 100 tile and a picture
  // from (20, 10) to (70, 60) they are 100 × 10, 100 × 40, 20 × 50 and 30 × 50.
  clear(0, 0, w, top);                         // above
  clear(0, bottom, w, h - bottom);             // below
  clear(0, top, left, bottom - top);           // left
  clear(right, top, w - right, bottom - top);  // right
  return true;
}

void PackedSpriteSheet::drawTile(int index) {
  // The current index moves only when the tile was really drawn.
  if (_canvas && drawTileOutSide(index, *_canvas)) _current = index;
}

void PackedSpriteSheet::stop() {
  if (!_playing) return;
  setSelfDrive(false);
  // The range shrinks to the tile shown, so a later next has nowhere to go.
  _from = _to = _current;
}

void PackedSpriteSheet::gotoAndStop(int frame) {
  stop();
  _from = _to = frame - 1;
  drawTile(frame - 1);
}

void PackedSpriteSheet::gotoAndPlay(int fromFrame, int toFrame, bool selfDrive) {
  // Must come before the new range is set, because stop overwrites the range of a sheet that is
  // playing.
  stop();
  _from = fromFrame - 1;
  _to = toFrame - 1;
  drawTile(_from);
  // Without self-drive the caller has to call next for each frame.
  if (selfDrive) setSelfDrive(true);
}

void PackedSpriteSheet::next() {
  // A range reaching past the frames ends at the last one rather than playing for ever.
  if (_current < _to && _current + 1 < length()) {
    drawTile(_current + 1);
  } else {
    stop();
  }
}

void PackedSpriteSheet::unload() {
  // The pixels are freed for every holder of this image. The description stays, so reload needs
  // only a new image.
  if (_sheet) _sheet->dispose();
  _sheet.reset();
}

void PackedSpriteSheet::reload(ImagePtr sheet) {
  // The tile size and the frames are not worked out again, so the new image must have the same
  // layout as the old one.
  _sheet = std::move(sheet);
  drawTile(0);
}

void PackedSpriteSheet::setSelfDrive(bool on) {
  // Only a real change goes on, so the frame listener is added once and removed once.
  if (on == _playing) return;
  _playing = on;
  EventUtils::setListening(on, this, DisplayEvent::ENTER_FRAME,
                           Listener::member(this, &PackedSpriteSheet::onEnterFrame));
}

void PackedSpriteSheet::onEnterFrame(const Event&) { next(); }

}  // namespace zz
