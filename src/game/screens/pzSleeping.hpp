// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calm night screen once the play time is up: a dark sky over the creature lying asleep,
// and a small corner button for the grown-ups. It lies above everything (on the stage, like
// the gate) and its full-screen dim takes every touch, so no round, dialog or menu under it can
// be reached. The corner button asks the grown-ups' gate; the right answer shows the two ways
// on, more time or the menu, and nothing else leaves it.

#include <functional>
#include <string>

#include "game/dialogs/pzDialog.hpp"
#include "game/pzGameContext.hpp"

namespace zz {

class pzSleeping : public pzDialog {
 public:
  // The clip `sleepingMC`, hidden.
  explicit pzSleeping(pzGameContext& game);

  // Shows the night on top of everything, the ways on hidden. `more` runs after "more time"
  // and `menu` after "menu", each once the screen has gone.
  void sleep(std::function<void()> more, std::function<void()> menu);
  bool asleep() const { return inside; }
  // Whether the gate was passed and the two ways on are shown.
  bool choosing() const;

 private:
  void onButton(const std::string& name) override;
  void showChoice(bool up);
  void wake(const std::function<void()>& then);

  std::function<void()> _more;
  std::function<void()> _menu;
};

}  // namespace zz
