// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game, as a flow of statements: the mode and the creature (skipped on a retry), the game's
// reset, the rounds with the level-up dialog after each won one, then the game-over dialog and
// the rate request when the game was lost or ended. Run by the start-up script once per game,
// with the manager's script variables.

#include "app/pzFlowScript.hpp"

namespace zz {

class pzGameScript final : public pzFlowScript {
 public:
  // Builds the whole script on the manager's objects, which must all exist.
  explicit pzGameScript(pzManager& manager);

 private:
  void chooseModeAndCreature();
  void playRounds();
  void endOfGame();
};

}  // namespace zz
