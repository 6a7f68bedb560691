// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The stars that circle the player's creature when it faints at the end of a lost game. The
// holder is the creature chosen for this game, looked up each time the stars show.

#include "game/pzGameContext.hpp"
#include "game/pzSimpleItem.hpp"

namespace zz {

class pzFaintStars : public pzSimpleItem {
 public:
  // The clip `faintStarsMC`, stopped.
  explicit pzFaintStars(pzGameContext& game);
  ~pzFaintStars() override;

  // Fades in over 0.3 s on the player's creature at (FAINT_STARS_OFFSET_X, _Y), playing.
  // Nothing without a chosen creature.
  void show() override;
  // When shown: fades out over 0.3 s, then is removed.
  void hide() override;
  // Also stops the clip.
  void remove() override;
};

}  // namespace zz
