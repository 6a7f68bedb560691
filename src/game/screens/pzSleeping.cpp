// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/pzSleeping.hpp"

#include "game/dialogs/pzGate.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

pzSleeping::pzSleeping(pzGameContext& game)
    : pzDialog(game, "sleepingMC", {"_grownUps", "_moreTime", "_toMenu"}, false,
               pzButtons::Scan::Child, {"_grownUps", "_moreTime", "_toMenu"}) {}

bool pzSleeping::choosing() const {
  auto choice = mc->getChildByName("choice");
  return inside && choice && choice->visible();
}

void pzSleeping::showChoice(bool up) {
  for (std::string_view name : {"choice", "_moreTime", "_toMenu"}) {
    if (auto part = mc->getChildByName(name)) part->setVisible(up);
  }
  if (auto corner = mc->getChildByName("_grownUps")) corner->setVisible(!up);
}

void pzSleeping::sleep(std::function<void()> more, std::function<void()> menu) {
  _more = std::move(more);
  _menu = std::move(menu);
  showChoice(false);
  // Above whatever comes later too (a game-over dialog): the stage holds the game's display.
  remove();
  if (Stage* stage = _game.display.stage()) holder = stage;
  mc->setAlpha(1);
  add();
  buttonTaps(true);
  trace("Sleeping Screen.");
}

void pzSleeping::onButton(const std::string& name) {
  click();
  if (name == "_grownUps") {
    if (!_game.gate) return;
    _game.gate->ask("more play time", [this](bool passed) {
      if (passed && asleep()) showChoice(true);
    });
  } else if (choosing()) {
    wake(name == "_moreTime" ? _more : _menu);
  }
}

void pzSleeping::wake(const std::function<void()>& then) {
  buttonTaps(false);
  remove();
  // The callers' work may ask for the screen again (the next round on a menu).
  if (auto run = then) run();
}

}  // namespace zz
