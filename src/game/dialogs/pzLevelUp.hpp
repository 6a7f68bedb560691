// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// After each won classic round: the round's time bonus and style bonus (both added to the
// score as they are computed), its grade, and the button to go on. The flow waits for
// LEVEL_UP_SELECTION, then hides the dialog.

#include "game/dialogs/pzDialog.hpp"

namespace zz {

class pzLevelUp : public pzDialog {
 public:
  // How long the bonuses take to count up from 0.
  static constexpr double COUNT_SECONDS = 0.8;

  // The clip `levelUpMC`, centred, `_next` idle.
  explicit pzLevelUp(pzGameContext& game);
  ~pzLevelUp() override;

  // Computes the bonuses and counts them up on the dialog, shows the grade (1 to 3), fades in
  // over 0.5 s; `active`.
  void show() override;
  // Raises LEVEL_UP_SELECTION. A tap (the `_next` button) also clicks and leaves the hiding to
  // the flow; without one (a quit from the pause screen) the clip goes at once.
  void skip(bool tapped = false);
  // Nothing when not shown; otherwise not `active`, `_next` off, fades out over 0.5 s.
  void hide() override;

  bool active = false;  // up and waiting for the player

 private:
  void onButton(const std::string& name) override;
  void countUp(std::string_view name, int value);
};

}  // namespace zz
