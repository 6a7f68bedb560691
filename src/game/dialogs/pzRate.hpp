// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The request to rate the game, asked on the 5th, 30th, 100th, 500th and 1000th game that ends
// with the game-over dialog. Every call of `show` counts one such game in the store; the answer
// (or the request not being due) is RATE_SELECTION, which the flow listens for before `show`.

#include "game/dialogs/pzDialog.hpp"

namespace zz {

class pzRate : public pzDialog {
 public:
  // The clip `rateMC`, centred, its buttons idle.
  explicit pzRate(pzGameContext& game);
  ~pzRate() override;

  // Counts the game ("sessionCount: N"); when the count is not a rating one, RATE_SELECTION
  // at once and nothing shown; otherwise buttons on and a fade in over 0.5 s after 0.5 s.
  void show() override;
  // Buttons off, fades out over 0.5 s.
  void hide() override;

 private:
  // `_sure` opens the rating page and sends the player back to the menu; `_no` just closes.
  void onButton(const std::string& name) override;
};

}  // namespace zz
