// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The choice of the creature: a backdrop in front of which the three creatures fall in. A tap on
// a creature that has landed makes it the player's (`zibs->myZib`) and raises ZIB_SELECTED; the
// first such tap ends the choice, and the creatures stay where they are for the game to place.

#include <vector>

#include "core/Listener.hpp"
#include "game/pzGameContext.hpp"
#include "game/pzSimpleItem.hpp"

namespace zz {

class pzZib;

class pzChoose : public pzSimpleItem {
 public:
  explicit pzChoose(pzGameContext& game);
  ~pzChoose() override;

  void show() override;
  void hide() override;

 private:
  void listen(bool on);
  void onTap(pzZib& zib);

  std::vector<Listener> _taps;  // one per creature, in the order of allZibs
  bool _listening = false;
};

}  // namespace zz
