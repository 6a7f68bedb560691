// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A grid sheet: one large image cut into equal tiles, row by row, indexed from 0. It shows
// one tile at a time in a canvas of its own (its only child), or copies any tile into an
// image that belongs to somebody else, so one sheet serves many users. Pixels to the right of
// or below the last whole tile are never used. Copies replace pixels, alpha included.
//
// Frames count from 1 (frame n is tile n − 1): gotoAndStop and gotoAndPlay take frames, the
// tile operations take tile indices. Playing a range never loops: a finished range stays on
// its last tile. The owner calls update once per frame, unless the sheet drives itself.

#include <vector>

#include "platform/display/Bitmap.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

namespace zz {

class SpriteSheet : public Sprite {
 public:
  SpriteSheet() = default;
  ~SpriteSheet() override;

  // Takes the sheet and the tile size (each at least 1, else std::invalid_argument). The first
  // call makes the own tile-sized transparent canvas; later calls keep the one they find.
  // Draws tile 0 into it.
  virtual void init(ImagePtr sheet, int tileWidth, int tileHeight);
  // One frame of a range being played: the next tile, or the end of playing at the range's
  // last tile.
  virtual void update();

  // Copies tile `index` into the own canvas and makes it the current tile; an index outside
  // 0 … length − 1 changes nothing.
  void drawTile(int index);
  // Copies tile `index` to the top-left corner of `target`; false (and nothing copied) for an
  // index outside 0 … length − 1. The own canvas is untouched.
  bool drawTileOutSide(int index, Image& target) const;
  // A board of tiles: rows[r][c] names the tile of cell (c, r). The board becomes the shown
  // canvas (single-tile drawing then goes to its top-left corner); the result is a copy of
  // the finished board. Cells of shorter rows stay transparent; an empty board (no rows, or
  // rows without cells) is refused with a trace line and gives null. A board wider or taller
  // than an image may be (8192 pixels) is a programming error (std::invalid_argument).
  ImagePtr tileBoard(const std::vector<std::vector<int>>& rows);

  // Shows tile frame − 1, redrawing only when another tile is shown, and ends any playing.
  void gotoAndStop(int frame);
  // Plays tiles fromFrame − 1 … toFrame − 1: the first is drawn at once. With selfDrive the
  // sheet advances once per display frame by itself; otherwise the owner calls update.
  void gotoAndPlay(int fromFrame, int toFrame, bool selfDrive = false);

  bool playing() const { return _playing; }
  int length() const { return _length; }
  int currentTile() const { return _cur; }

  const ImagePtr& tileSheetBitmapData() const { return _tileSheet; }
  const ImagePtr& canvasBitmapData() const { return _canvas; }
  int tileWidth() const { return _tileWidth; }
  int tileHeight() const { return _tileHeight; }
  int rowLength() const { return _rowLength; }

 protected:
  // Whether the sheet advances itself at each display frame.
  void setSelfDrive(bool on);
  const Rectangle& tileRectangle() const { return _tileRectangle; }
  const Point& tilePoint() const { return _tilePoint; }

 private:
  bool validTile(int index) const { return index >= 0 && index < _length; }
  Rectangle tileAt(int index) const;
  void onEnterFrame(const Event&);

  ImagePtr _tileSheet;
  ImagePtr _canvas;
  std::shared_ptr<Bitmap> _canvasBitmap;
  int _tileWidth = 0;
  int _tileHeight = 0;
  int _rowLength = 0;
  Rectangle _tileRectangle;
  Point _tilePoint;
  int _from = 0;
  int _to = 0;
  int _cur = -1;
  int _length = 0;
  bool _playing = false;
  bool _selfDrive = false;
};

}  // namespace zz
