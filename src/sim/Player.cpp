// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Player.hpp"

namespace zz::sim {

// Builds a menu pilot unless the kind is None or Switch, and gives the bot a frame only when no
// pilot holds it back.
Player::Player(pzManager& manager, TouchInput& fingers, Bot kind, MenuChoices choices)
    : _pilot(kind == Bot::None || kind == Bot::Switch
                 ? nullptr
                 : std::make_unique<MenuPilot>(manager, fingers, choices)),
      _bot(makeRoundBot(kind, manager, fingers, choices)) {}

void Player::frame() {
  if (_pilot && _pilot->frame()) return;
  if (_bot) _bot->frame();
}

}  // namespace zz::sim
