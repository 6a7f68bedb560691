// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The speech bubble beside the creature: it shows what the creature wants, a colour or a treat,
// or while the rainbow bonus runs the three rainbow pictures in turn. The picture follows the
// game's `myColor` and the side the creature stands on (the sign of its horizontal scale) by
// itself, looked up on every frame. The glow above it flashes on every error and when the request
// changes; in "classic" a double tap on the bubble takes every food item off the screen.
//
// The origin is the centre of the 288 × 120 picture, placed at (559, 466), so the spring of a
// request change opens it from its centre line. One bubble, made by the manager at start-up; it
// draws from the context's `bubblesSheet` (tiles 288 × 120, the creature facing right on frames
// 1–13, mirrored on 14–26).

#include <array>
#include <memory>

#include "game/pzGameContext.hpp"
#include "game/zib/pzDoubleTap.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Shape.hpp"
#include "platform/tween/Tween.hpp"

namespace zz {

class pzBubble : public Sprite {
 public:
  // The glow's tween: its opacity passes through these values.
  static constexpr std::array<double, 4> BLINK_PARAMS{1, 0.2, 1, 0};

  // Builds the canvas, the glow (the built-in "bubbleGlow" art; without it the bubble has no
  // glow, with a trace line) and the invisible elliptic tap area.
  explicit pzBubble(pzGameContext& game);

  // Once per frame, and at once when the creature flips sides without a jump. Draws the picture
  // of the request (or of the rainbow) for the creature's side when it differs from the shown
  // one, which starts `frameAge` again; otherwise ages it and steps the rainbow. Does nothing
  // while the bubble is not in its layer, or before there is a request or a sheet.
  void update();
  // Fades in over 0.5 s, into the bubble layer if it is not there; in "classic" taps count.
  void show();
  // Fades out over 0.5 s, then remove.
  void hide();
  // Out of the layer; in any case no more taps and no glow.
  void remove();
  // The glow flashes over 0.5 s (an error).
  void blink();
  // The bubble springs open again over 0.85 s and the glow flashes (a new request, the rainbow).
  void changeColorAnim();
  // The tap handler: a double tap sends every food item off at once and counts for the style
  // bonus.
  void checkDoubleClick(const Event& e);

  bool inside = false;
  int curFrame = -1;  // the sheet frame (from 1) the canvas shows
  int frameAge = 0;   // frames since the picture last changed
  pzDoubleTap doubleTap;

  const ImagePtr& canvasBitmapData() const { return _canvasBitmapData; }
  const std::shared_ptr<Shape>& touch() const { return _touch; }
  const std::shared_ptr<Bitmap>& glow() const { return _glow; }

 private:
  void drawFrame(int frame);
  void listenForTaps(bool on);

  pzGameContext& _game;
  ImagePtr _canvasBitmapData;
  std::shared_ptr<Bitmap> _canvasBitmap;
  std::shared_ptr<Shape> _touch;
  std::shared_ptr<Bitmap> _glow;
  Record _blinkLeg, _springLeg;
  TweenPtr _blink, _spring;
};

}  // namespace zz
