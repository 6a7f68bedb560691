// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The burst that announces a new best score: the clip `newHighscoreMC` rests on its first
// frame; shown, it plays from "show" and takes itself away on its "DONE".

#include "game/pzGameContext.hpp"
#include "game/pzSimpleItem.hpp"

namespace zz {

class pzNewHighscore : public pzSimpleItem {
 public:
  // On top of the game's display, taking no taps.
  explicit pzNewHighscore(pzGameContext& game);
  ~pzNewHighscore() override;

  void show() override;

 private:
  void onDone(const Event&);
};

}  // namespace zz
