// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The side panel at the right edge: the pause button in every mode, and in "classic" the level
// counter beside its star. Its artwork lies left of its origin, so it rests at x = WIDTH and
// slides in from just beyond the edge.

#include "game/pzGameContext.hpp"
#include "game/pzSimpleItem.hpp"

namespace zz {

class pzSidePanelGame : public pzSimpleItem {
 public:
  // The clip `sidePanelGameMC` (children `star`, `counter`, `_pause`) at y = SIDE_PANEL_GAME_Y.
  explicit pzSidePanelGame(pzGameContext& game);
  ~pzSidePanelGame() override;

  // Level 1 of a new game.
  void reset();
  // One more level shown; the panel shows.
  void addStar();
  // Star and counter only in "classic"; slides in when not yet shown, the pause button live.
  void show() override;
  // The pause button, shown while the panel is in.
  const DisplayObjectPtr& pauseButton() const { return _pause; }
  // Slides out and is removed; the pause button stops taking taps.
  void hide() override;

  int val = 0;

 private:
  void onPause(const Event&);
  double outX() const;
  void pauseTaps(bool on);

  DisplayObjectPtr _star, _counter, _pause;
};

}  // namespace zz
