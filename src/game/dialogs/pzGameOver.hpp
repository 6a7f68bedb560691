// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of a game: the final score beside the mode's best (raised to it), the new-best badge,
// the level in "classic", and the buttons retry and menu, whose name becomes `menuOption`
// before GAME_OVER_SELECTION.

#include "game/dialogs/pzDialog.hpp"

namespace zz {

class pzGameOver : public pzDialog {
 public:
  // The clip `gameOverMC`, centred, its buttons idle.
  explicit pzGameOver(pzGameContext& game);
  ~pzGameOver() override;

  // Fills in the scores (frame "classic" with the level box, "time" for the other modes) and
  // fades in over 0.5 s, buttons on. The badge shows when a non-zero score beat the best.
  void show() override;
  // Buttons off, fades out over 0.5 s.
  void hide() override;

 private:
  void onButton(const std::string& name) override;
};

}  // namespace zz
