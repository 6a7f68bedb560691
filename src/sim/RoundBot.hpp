// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulated player during the rounds. The simulator calls `frame` once per 40 ms frame
// while no menu screen or dialog waits for the menu pilot; a bot looks at the game through the
// manager's public state, touches it only through the one TouchInput, and takes its chance
// only from the runtime's seeded source, so a seed replays a run exactly.

#include <memory>

#include "sim/MenuPilot.hpp"
#include "sim/SimOptions.hpp"

namespace zz {
class pzManager;
}

namespace zz::sim {

class TouchInput;

class RoundBot {
 public:
  virtual ~RoundBot() = default;
  // One frame of play: look, and touch when the bot means to.
  virtual void frame() = 0;
};

// The bot of `kind`: null for Bot::None; Idle touches nothing; Good feeds only fitting food;
// Sloppy also feeds wrong food and lets food go; Monkey touches at random everywhere; Tapper
// feeds by two taps only; Toddler misses much of what it aims at; Switch plays the menus too,
// by switch access, as `choices` say. The bot keeps references to `manager` and `fingers`,
// which must outlive it.
std::unique_ptr<RoundBot> makeRoundBot(Bot kind, pzManager& manager, TouchInput& fingers,
                                       const MenuChoices& choices = {});

}  // namespace zz::sim
