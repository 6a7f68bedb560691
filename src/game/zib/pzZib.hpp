// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One creature: a 360 × 382 canvas redrawn frame by frame from packed sheets (its own sheet of
// 105 frames, or the fall sheet shared by all three), with a tap area. The canvas copies a
// frame only when its pixels are looked at (drawn on a screen, read), so frames nobody sees
// cost nothing. Its origin is the frame's
// top-left corner; mirrored (swapped) it has horizontal scale −1 at x 487, else +1 at x 628, so
// the mouth is at (x + MOUTH_OFFSET_X × scaleX, y + MOUTH_OFFSET_Y) on both sides.
//
// Playing: playLabel picks a range of ZIB_FRAMES and the sheet it lives on; update (once per
// frame, while in the creature layer) advances it one frame, never looping, then returns to the
// resting pose (now and then the idle gesture), except after "fall" and "faint", which stay on
// their last frame. During a live round the creature now and then jumps to the other side.
//
// Loading: only the chosen creature's sheet image stays in memory during a game (pzAllZibs).
// A sheet whose description cannot be read leaves the creature showing the last picture it had
// (its landing pose on the choice screen) and still reports ZIB_READY, so the game goes on.

#include <memory>
#include <string>
#include <string_view>

#include "constants/pz.hpp"
#include "game/pzGameContext.hpp"
#include "game/zib/pzDoubleTap.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/tween/Tween.hpp"

namespace zz {

class PackedSpriteSheet;
class pzZib;

// The creature's tap area, which knows its creature (the choice screen finds the tapped one).
class pzZibTouch : public Sprite {
 public:
  explicit pzZibTouch(pzZib& owner) : zib(&owner) {}
  pzZib* const zib;
};

class pzZib : public Sprite {
 public:
  // Per colour: the delay and duration of the fall on the choice screen, its x there, the own
  // sheet's description and built-in image.
  struct ColorInfo {
    double delay;     // s
    double fallTime;  // s
    int origX;
    std::string_view configFile;  // in IMAGES_FOLDER
    std::string_view image;       // built-in art
  };
  static const ColorInfo& info(pzZibColor color);

  // `touchArea`: what the tap area shows and is hit by (the clip
  // "touchMC"), placed at (ZIB_TOUCH_X, ZIB_TOUCH_Y). `fallSheet`: the shared fall sheet.
  pzZib(pzGameContext& game, pzZibColor color, const DisplayObjectPtr& touchArea,
        std::shared_ptr<PackedSpriteSheet> fallSheet);
  ~pzZib() override;

  // Makes the own sheet ready and then sends ZIB_READY: at once when it is ready already, or
  // after a reload of a fresh image into the existing sheet, or once a first sheet has read its
  // description (also when that fails: see above).
  void load();
  // Disposes the own sheet's image and sends ZIB_READY ("done").
  void unload();

  // Plays an animation of ZIB_FRAMES ("fall" plays "fall_" + colour on the fall sheet).
  void playLabel(std::string_view label);
  // Frame playback on the current sheet; frames count from 1.
  void gotoAndPlay(int fromFrame, int toFrame);
  void gotoAndStop(int frame);
  // One frame of play, while in the creature layer: advance, rest or idle, maybe jump sides.
  void update();

  // The drop from above: "choose" onto the choice screen (after the colour's delay), "game"
  // straight onto the playing place (a retry). Taps choose it only once it has landed.
  void fall(std::string_view kind);
  // Slides to the playing place (the chosen creature).
  void select();
  // Leaves the screen over 0.5 s (to the right when mirrored, else to the left), then remove.
  void runaway();
  // Jumps to the other side (0.3 s arc, sound "jump"), or flips at once without moving.
  // Nothing while a jump is under way.
  void swap(bool animated);
  // End of a round: the flags follow what is shown, also when a jump was cut short.
  void unswap();
  // The red flush, only while a jump is under way; the game calls it to clear the tint.
  void tint(bool on);
  // Taps on the tap area count for the double tap ("classic", from round start to its end).
  void waitDoubleClick();
  void unwaitDoubleClick();
  // A double tap feeds every waiting fitting food at once and ends a birthday.
  void checkDoubleClick(const Event& e);
  // Into the creature layer (unmirrored at once, untinted); out of it.
  void add();
  void remove();
  // The manager's pause: the current motion holds and resumes.
  void pause();
  void resume();

  const pzZibColor color;
  const std::string name;  // the colour's name: "yellow", "blue" or "pink"
  const int origX;
  const double origY = -pz::ZIB_FRAME_HEIGHT;
  const std::string configURL;
  std::shared_ptr<pzZibTouch> touch;
  TweenPtr curTween;
  std::string currentLabel;
  bool inside = false;
  bool ready = false;
  bool choosable = false;
  bool swapped = false;
  bool swapping = false;
  bool allowIdle = true;
  pzDoubleTap doubleTap;
  std::shared_ptr<PackedSpriteSheet> zibSheet;
  std::shared_ptr<PackedSpriteSheet> curSheet;

  const ImagePtr& canvasBitmapData() const { return _canvasBitmapData; }
  // The frame index (from 0) the canvas shows, −1 before the first drawing.
  int currentFrame() const { return _cur; }
  bool playing() const { return _playing; }

 private:
  std::shared_ptr<pzZib> self();
  void becomeReady();
  void onSheetError(const Event& e);
  void useSheet(const std::shared_ptr<PackedSpriteSheet>& sheet);
  bool draw(int index);
  void paintCanvas(Image& canvas);

  pzGameContext& _game;
  std::shared_ptr<PackedSpriteSheet> _fallSheet;
  ImagePtr _canvasBitmapData;
  std::shared_ptr<Bitmap> _canvasBitmap;
  // The frame the canvas stands for while its copy waits: the sheet and the index.
  std::shared_ptr<PackedSpriteSheet> _paintSheet;
  int _paintIndex = -1;
  int _from = 0;
  int _to = 0;
  int _cur = -1;
  bool _playing = false;
  // The swap's jump, started again in place (Tween::restart) from this description, its
  // peak and landing refilled for each jump.
  TweenPtr _swapMotion;
  RecordPtr _swapPeak, _swapLanding;
  Record _swapLeg;
};

}  // namespace zz
