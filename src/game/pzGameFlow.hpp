// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calls a game object makes on the game's flow, which the manager carries out: the
// background changes, the end of a round, the checkpoint after a level's dialog, pause and
// resume, a change of language. Tests give their objects a flow of their own.

#include <string>

namespace zz {

class pzGameFlow {
 public:
  // Shows background `frame`; false when it is already shown.
  virtual bool changeBackground(int frame) = 0;
  // The meter reached a result: the live round ends.
  virtual void clearGame0() = 0;
  // The meter's result becomes the flow's variables (after METER_END, or when a dialog is
  // skipped).
  virtual void checkPoint() = 0;
  // Holds a game in play still; nothing happens before a game, once it has ended or while it
  // is paused (every caller relies on this).
  virtual void pauseGame() = 0;
  virtual void resumeGame() = 0;
  // A packaged file the game cannot be shown without cannot be used (`damage` names the file
  // and the reason): the game ends on the repair screen.
  virtual void needsRepair(const std::string& damage) = 0;
  // The device speaks `code` from now on: the game starts again at its intro, in that
  // language, once the caller's event is over.
  virtual void changeLanguage(const std::string& code) = 0;

 protected:
  ~pzGameFlow() = default;
};

}  // namespace zz
