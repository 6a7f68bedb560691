// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three creatures (yellow, blue, pink) and the fall animation they share. At start-up it
// loads the fall sheet and makes the creatures (ALL_ZIB_READY); after the choice it keeps only
// the chosen creature's sheet image in memory, slides the chosen one to its playing place and
// sends the others away (ALL_ZIB_READY again). One object; the context reaches it as `zibs`.

#include <array>
#include <functional>
#include <memory>

#include "constants/pz.hpp"
#include "core/EventSource.hpp"
#include "game/pzGameContext.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/runtime/DelayedCall.hpp"

namespace zz {

class PackedSpriteSheet;
class pzBitmapLoader;
class pzZib;

class pzAllZibs : public EventSource {
 public:
  // Makes the tap area of a creature (the clip "touchMC").
  using TouchFactory = std::function<DisplayObjectPtr()>;
  explicit pzAllZibs(pzGameContext& game, TouchFactory makeTouch = {});
  ~pzAllZibs() override;

  // Loads the fall sheet ("fallSpriteSheet.png" and its description), then makes the three
  // creatures and sends ALL_ZIB_READY. A fall sheet that cannot be loaded is traced and the
  // creatures are made all the same (they fall unseen), so start-up goes on.
  void init();
  // Each creature's frame, in the order yellow, blue, pink.
  void update();
  // After the choice of `myZib`: the chosen creature loads its sheet and the others drop
  // theirs; once all three have answered, 0.2 s later the chosen one slides into place and the
  // others run away, and ALL_ZIB_READY is sent. The mid-game loading layer covers the screen
  // from the start until 0.3 s after ALL_ZIB_READY.
  void afterSelect();

  std::array<std::shared_ptr<pzZib>, 3> allZibs;
  int nZibsReady = 0;
  pzZib* myZib = nullptr;  // set by the choice screen
  std::shared_ptr<PackedSpriteSheet> fallSheet;
  std::shared_ptr<pzBitmapLoader> fallBitmap;

  // The creature of `color`, or null.
  pzZib* byColor(pzZibColor color) const;

 private:
  void onFallLoaded(const Event& e);
  void onFallFailed(const Event& e);
  void makeZibs();
  void onZibReady(const Event& e);
  void placeZibs();

  pzGameContext& _game;
  TouchFactory _makeTouch;
  DelayedCall _placing, _loaderHiding;
};

}  // namespace zz
