// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/SpriteSheet.hpp"

#include <algorithm>
#include <stdexcept>

#include "lib/utils/EventUtils.hpp"
#include "platform/display/DisplayEvent.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

// Every tile that appears in single-tile display passes through drawTile, which copies one cell of
// the sheet into the canvas and records it in _cur. init has to run first, because the tile size,
// row length and tile count it computes feed both tileAt and validTile. A played range advances in
// update, called by the owner or by the ENTER_FRAME listener that setSelfDrive adds and removes.
// Destruction switches self-driving off so that no listener bound to this object outlives it.
SpriteSheet::~SpriteSheet() { setSelfDrive(false); }

void SpriteSheet::init(ImagePtr sheet, int tileWidth, int tileHeight) {
  if (!sheet || tileWidth < 1 || tileHeight < 1)
    throw std::invalid_argument("SpriteSheet: a sheet and a tile size of at least 1 are needed");
  _tileSheet = std::move(sheet);
  _tileWidth = tileWidth;
  _tileHeight = tileHeight;
  // Whole columns only: a sheet 100 wide with tiles of 32 gives 3. A sheet narrower than one tile
  // gives 0, which makes _length 0 as well.
  _rowLength = _tileSheet->width() / tileWidth;
  _tileRectangle = {0, 0, double(tileWidth), double(tileHeight)};
  _tilePoint = {0, 0};
  if (!_canvas) {
    _canvas = Image::make(tileWidth, tileHeight);
    _canvasBitmap = std::make_shared<Bitmap>(_canvas);
    addChild(_canvasBitmap);
  }
  _length = _rowLength * (_tileSheet->height() / tileHeight);
  // With no current tile set beforehand, a sheet too small for even one tile leaves _cur at −1,
  // since drawTile then refuses tile 0.
  _cur = -1;
  drawTile(0);
}

// With 3 tiles of 32 × 32 per row, index 5 is column 2, row 1, so the area starts at (64, 32).
// Callers check validTile first, which also keeps a row length of 0 from being divided by.
Rectangle SpriteSheet::tileAt(int index) const {
  return {double((index % _rowLength) * _tileWidth), double((index / _rowLength) * _tileHeight),
          double(_tileWidth), double(_tileHeight)};
}

void SpriteSheet::drawTile(int index) {
  if (!_canvas || !validTile(index)) return;
  _tileRectangle = tileAt(index);
  _canvas->copyPixels(*_tileSheet, _tileRectangle, int(_tilePoint.x), int(_tilePoint.y));
  _cur = index;
}

bool SpriteSheet::drawTileOutSide(int index, Image& target) const {
  if (!_tileSheet || !validTile(index)) return false;
  target.copyPixels(*_tileSheet, tileAt(index), 0, 0);
  return true;
}

ImagePtr SpriteSheet::tileBoard(const std::vector<std::vector<int>>& rows) {
  std::size_t columns = 0;
  for (const auto& row : rows) columns = std::max(columns, row.size());
  if (columns == 0 || !_tileSheet) {
    trace("WARNING - SpriteSheet: a tile board needs a loaded sheet and at least one cell");
    return nullptr;
  }
  auto board = Image::make(int(columns) * _tileWidth, int(rows.size()) * _tileHeight);
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      if (validTile(rows[r][c]))
        board->copyPixels(*_tileSheet, tileAt(rows[r][c]), int(c) * _tileWidth,
                          int(r) * _tileHeight);
  _canvas = board;
  if (_canvasBitmap) {
    _canvasBitmap->setImage(board);
  } else {
    _canvasBitmap = std::make_shared<Bitmap>(board);
    addChild(_canvasBitmap);
  }
  // The caller gets a copy because later drawTile calls write into the board itself.
  return board->clone();
}

void SpriteSheet::gotoAndStop(int frame) {
  const int tile = frame - 1;
  _from = _to = tile;
  setSelfDrive(false);
  _playing = false;
  if (tile != _cur) drawTile(tile);
}

void SpriteSheet::gotoAndPlay(int fromFrame, int toFrame, bool selfDrive) {
  _from = fromFrame - 1;
  _to = toFrame - 1;
  drawTile(_from);
  _playing = true;
  setSelfDrive(selfDrive);
}

// After gotoAndPlay(3, 5) has drawn tile 2, two updates draw tiles 3 and 4, and the third finds
// _cur at _to and ends playing.
void SpriteSheet::update() {
  // A range reaching past the sheet ends at its last tile rather than waiting for ever.
  if (_cur >= _to || !validTile(_cur + 1)) {
    _playing = false;
    setSelfDrive(false);
    return;
  }
  drawTile(_cur + 1);
}

void SpriteSheet::setSelfDrive(bool on) {
  // Acting only on a change keeps the listener from being registered twice when a self-driven
  // range is started during another.
  if (on == _selfDrive) return;
  _selfDrive = on;
  EventUtils::setListening(on, this, DisplayEvent::ENTER_FRAME,
                           Listener::member(this, &SpriteSheet::onEnterFrame));
}

void SpriteSheet::onEnterFrame(const Event&) { update(); }

}  // namespace zz
