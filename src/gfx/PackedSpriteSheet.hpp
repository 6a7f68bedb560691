// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A packed sheet: frames trimmed to their visible pixels, packed into one image, and placed
// back by a description file of "SubTexture" records (see SpriteSheetTileData). The sheet
// reads the description once, orders the frames by name and redraws any frame at full size
// into a canvas: one copy of the trimmed picture plus at most four small copies that clear
// the margins around it, never a clear of the whole frame.
//
// Frame indices count from 0 in name order; gotoAndStop and gotoAndPlay take frame numbers
// from 1. READY is sent once the description has been read and frame 0 drawn into the own
// canvas (the sheet's only child, one full frame in size); ERROR (an ErrorEvent naming the
// description and the reason, also written to the debug log) when it cannot be loaded or
// read, or gives frames of no size. A failed sheet has no frames and no canvas.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Listener.hpp"
#include "gfx/SpriteSheetTileData.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

namespace zz {

class URLLoader;

class PackedSpriteSheet : public Sprite {
 public:
  static constexpr std::string_view READY = "spriteSheetReady";
  static constexpr std::string_view ERROR = "spriteSheetError";
  using Frames = std::vector<std::shared_ptr<SpriteSheetTileData>>;

  // Keeps the packed image and starts loading the description at `configURL`; the outcome
  // arrives later, through the listeners given here or added afterwards.
  PackedSpriteSheet(ImagePtr sheet, std::string configURL, std::optional<Listener> onReady = {},
                    std::optional<Listener> onError = {});
  ~PackedSpriteSheet() override;

  // Redraws frame `index` into the top-left W × H area of `target` (W × H the frame size);
  // the rest of `target` is untouched. False, drawing nothing, for an index beyond the frames
  // or while the packed image is unloaded.
  bool drawTileOutSide(int index, Image& target) const;
  // Whether drawTileOutSide would draw frame `index` now.
  bool canDraw(int index) const {
    return index >= 0 && index < length() && _sheet && !_sheet->disposed();
  }
  // The same into the own canvas, which then shows frame `index`.
  void drawTile(int index);

  // Stops advancing by itself; the range collapses to the current frame.
  void stop();
  void gotoAndStop(int frame);
  // Plays frames fromFrame … toFrame (numbers from 1): the first is drawn at once; with
  // selfDrive the sheet then advances once per display frame and counts as playing.
  void gotoAndPlay(int fromFrame, int toFrame, bool selfDrive = false);
  // The next frame of the range, or stop at its end. No looping.
  void next();

  bool playing() const { return _playing; }
  int length() const { return static_cast<int>(_config.size()); }
  int tileWidth() const { return _tileWidth; }
  int tileHeight() const { return _tileHeight; }
  int current() const { return _current; }
  const ImagePtr& canvas() const { return _canvas; }
  const Frames& frames() const { return _config; }

  // Disposes the packed image and forgets it; the frames stay. Until reload nothing draws.
  void unload();
  // Takes a new packed image of the same layout and draws frame 0 into the own canvas.
  void reload(ImagePtr sheet);

  // Reads a description's text into its frames, sorted by name. Throws XMLishError when the
  // text is not a readable description (no "SubTexture" at all counts as unreadable).
  static Frames readDescription(std::string_view text);

 private:
  void onConfigLoaded(const Event&);
  void onConfigFailed(const Event& e);
  void fail(const std::string& reason);
  void stopLoading();
  void setSelfDrive(bool on);
  void onEnterFrame(const Event&);

  std::string _configURL;
  std::shared_ptr<URLLoader> _configLoader;
  ImagePtr _canvas;
  ImagePtr _transparent;
  std::shared_ptr<Bitmap> _canvasBitmap;
  ImagePtr _sheet;
  Frames _config;
  int _tileWidth = 0;
  int _tileHeight = 0;
  int _current = 0;
  int _from = 0;
  int _to = 0;
  bool _playing = false;
};

}  // namespace zz
