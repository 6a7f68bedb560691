// SPDX-License-Identifier: GPL-3.0-or-later
// The manager's backgrounds: the two background objects and the slide from one frame to another.
#include "app/pzManager.hpp"
#include "app/pzManagerLinks.hpp"
#include "constants/pz.hpp"
#include "game/pzCalm.hpp"
#include "platform/runtime/Runtime.hpp"

namespace zz {

void pzManager::makeBackgrounds() {
  bg1 = std::make_shared<pzBackground>(*_links);
  bg2 = std::make_shared<pzBackground>(*_links);
}

bool pzManager::changeBackground(int frame) {
  if (frame == _game.state.bgFrame) return false;
  const std::shared_ptr<pzBackground> incoming = curBG == bg1 ? bg2 : bg1;
  bool animate = curBG != nullptr;
  if (_game.vars->get("skipBackgroundEffect").truthy()) {
    animate = false;
    _game.vars->set("skipBackgroundEffect", false);
  }
  // Calm mode: the new sky comes in place (the direction is still drawn, so the play's chance
  // runs as it would).
  if (pzCalm::on()) animate = false;
  const int direction = random().next() > 0.5 ? 1 : -1;
  if (incoming) incoming->show(frame, animate, direction);
  if (curBG) curBG->hide(animate, direction);
  curBG = incoming;
  _game.state.bgFrame = frame;
  return true;
}

}  // namespace zz
