// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/pzChildLock.hpp"

#include "constants/pz.hpp"
#include "game/dialogs/pzGate.hpp"
#include "game/pzGameContext.hpp"
#include "platform/runtime/Trace.hpp"
#include "store/pzSO.hpp"

namespace zz {

namespace {

pzChildLock::Device& device() {
  static pzChildLock::Device d;
  return d;
}

void quit() {
  trace("Quit.");
  if (device().quit) device().quit();
}

}  // namespace

void pzChildLock::connect(Device d) {
  device() = std::move(d);
  // Only a lock that is on changes the screen: the device keeps its own choice otherwise.
  if (device().fullScreen && on()) device().fullScreen(true);
}

void pzChildLock::quitNow() { quit(); }

bool pzChildLock::on() { return pzSO::getFlag(pzSO::CHILD_LOCK, false); }

void pzChildLock::set(bool lock) {
  pzSO::setFlag(pzSO::CHILD_LOCK, lock);
  trace(lock ? "Child lock on." : "Child lock off.");
  if (device().fullScreen) device().fullScreen(lock);
}

void pzChildLock::requestQuit(pzGameContext& game, bool escape) {
  if (escape && !on()) return;
  trace("Quit requested.");
  // A game that cannot be played is left without the gate, whose pictures may be the damage.
  if (!on() || game.state.needsRepair) {
    quit();
    return;
  }
  if (!game.gate) {
    trace("ERROR - child lock: no gate, so the game stays");
    return;
  }
  // The game holds still while a grown-up is asked, as when the window loses focus.
  game.flow.pauseGame();
  game.gate->ask("quit", [](bool passed) {
    if (passed) quit();
  });
}

}  // namespace zz
