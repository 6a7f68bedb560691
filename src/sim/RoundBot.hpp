#pragma once
// The player during rounds: each kind of bot touches the play area its own way, a frame at a
// time, through the run's one TouchInput. The menus between rounds are the MenuPilot's.

#include <memory>

#include "sim/SimOptions.hpp"

namespace zz {
class pzManager;
}

namespace zz::sim {

class TouchInput;

class RoundBot {
 public:
  virtual ~RoundBot() = default;
  // One frame of play: looks at the game and touches when it means to.
  virtual void frame() = 0;
};

// The bot of `kind`: none for Bot::None (no automatic input at all); the idle bot touches
// nothing. A kind this build does not have is a zz::Error naming it.
std::unique_ptr<RoundBot> makeRoundBot(Bot kind, pzManager& manager, TouchInput& fingers);

}  // namespace zz::sim
