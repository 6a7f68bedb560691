#include "sim/RoundBot.hpp"

#include "lib/core/Error.hpp"

namespace zz::sim {

namespace {

// Lets every round run out on its own: the meter drains and the game is lost.
class IdleBot final : public RoundBot {
 public:
  void frame() override {}
};

}  // namespace

std::unique_ptr<RoundBot> makeRoundBot(Bot kind, pzManager&, TouchInput&) {
  switch (kind) {
    case Bot::None:
      return nullptr;
    case Bot::Idle:
      return std::make_unique<IdleBot>();
    default:
      throw Error("this build has only the idle bot and none");
  }
}

}  // namespace zz::sim
