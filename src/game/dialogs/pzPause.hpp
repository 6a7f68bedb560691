// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pause screen: this game's score and level beside the mode's bests, and the buttons
// resume, retry, menu, help (the info pager) and options (the options screen). Showing it raises
// the stored bests to this game's, so pausing already records a new best. Retry and menu quit the
// game through the meter.

#include "game/dialogs/pzDialog.hpp"

namespace zz {

class pzPause : public pzDialog {
 public:
  // The clip `pauseMC` over the whole screen, its buttons idle.
  explicit pzPause(pzGameContext& game);
  ~pzPause() override;

  // Shows the current mode's frame with the score and level (from the round's score and side
  // panel) and the bests, raised to them; the level box only in "classic". Buttons on.
  void show() override;
  // Removed at once, buttons off.
  void hide() override;
  // Re-reads the bests after the options screen reset them (best score 0, best level 1).
  void updateHighscores();
  // Quits the paused game through the meter, as the buttons `option` ("_retry" or "_menu")
  // do; the flow then starts again or goes to the menu.
  void leaveGame(const std::string& option);

 private:
  void onButton(const std::string& name) override;
  void showBests(int score, int level);
};

}  // namespace zz
