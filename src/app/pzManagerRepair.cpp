// SPDX-License-Identifier: GPL-3.0-or-later
// The manager's end on the repair screen, when a file the game needs is damaged.
#include <cstdio>

#include "app/pzManager.hpp"
#include "game/screens/pzChildLock.hpp"
#include "game/screens/pzRepairScreen.hpp"
#include "lib/task/TaskScript.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

void pzManager::needsRepair(const std::string& damage) {
  // The grown-up who reads the terminal or the log learns which file and why; the game's name
  // starts the line, for the window's game and the simulator alike.
  trace("ERROR - the game needs repairing: " + damage);
  std::fprintf(stderr, "Zibzib: the game needs repairing: %s\n", damage.c_str());
  if (_repair) return;
  _game.state.needsRepair = true;
  for (const auto& flow : {script, gameScript}) {
    if (flow) flow->cancel();
  }
  _repair = std::make_shared<pzRepairScreen>([] { pzChildLock::quitNow(); });
  // Above everything, the gate and the sleeping screen included.
  DisplayObjectContainer& top = stage() ? static_cast<DisplayObjectContainer&>(*stage()) : *this;
  top.addChild(_repair);
}

}  // namespace zz
