// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulated player: the menu pilot on the screens that wait for an answer, the round bot in
// play, one frame at a time. With Bot::None there is neither, and only scripted input plays;
// Bot::Switch plays the menus itself, by switch access.

#include <memory>

#include "sim/MenuPilot.hpp"
#include "sim/RoundBot.hpp"
#include "sim/SimOptions.hpp"

namespace zz::sim {

class Player {
 public:
  Player(pzManager& manager, TouchInput& fingers, Bot kind, MenuChoices choices);

  // One frame's look and touch: the pilot while a menu waits, else the bot.
  void frame();

 private:
  std::unique_ptr<MenuPilot> _pilot;
  std::unique_ptr<RoundBot> _bot;
};

}  // namespace zz::sim
