// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One editor-made clip that is shown and hidden in a holder: the base of the screens, dialogs,
// meter, score, side panel, high-score burst, faint stars and food arrows. The plain item shows
// by adding its clip on top of the holder and hides by removing it; kinds override the four
// operations with their own slides and fades.
//
// The holder is a plain pointer: it is the game's display or one of its layers, which live as
// long as the game objects. Each item keeps the context it was made with, for its kind's use. A
// kind whose holder changes (the faint stars) sets it before adding.

#include <memory>

#include "core/EventSource.hpp"
#include "core/Record.hpp"
#include "game/pzGameContext.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"

namespace zz {

class pzSimpleItem : public EventSource {
 public:
  pzSimpleItem(pzGameContext& game, std::shared_ptr<MovieClip> mc, DisplayObjectContainer* holder);
  ~pzSimpleItem() override;

  virtual void show();
  virtual void hide();
  // Puts the clip on top of the holder if it is not there; `inside` becomes true.
  virtual void add();
  // Takes the clip out of the holder if it is there; `inside` becomes false.
  virtual void remove();

  std::shared_ptr<MovieClip> mc;
  DisplayObjectContainer* holder;
  bool inside = false;

 protected:
  pzGameContext& _game;

  // Tweens the clip to `target` over `seconds`, then removes it (the slide or fade of a hide).
  void tweenOut(double seconds, Record target);
};

}  // namespace zz
