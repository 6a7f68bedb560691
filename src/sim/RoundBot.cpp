// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/RoundBot.hpp"

#include "sim/GoodBot.hpp"
#include "sim/IdleBot.hpp"
#include "sim/MonkeyBot.hpp"
#include "sim/SloppyBot.hpp"
#include "sim/SwitchBot.hpp"
#include "sim/TapperBot.hpp"
#include "sim/ToddlerBot.hpp"

namespace zz::sim {

// Builds the bot for a kind, handing the manager and the fingers to those that play by touch, the
// manager and the menu choices to Switch, and nothing to Idle.
std::unique_ptr<RoundBot> makeRoundBot(Bot kind, pzManager& manager, TouchInput& fingers,
                                       const MenuChoices& choices) {
  switch (kind) {
    case Bot::None:
      return nullptr;
    case Bot::Idle:
      return std::make_unique<IdleBot>();
    case Bot::Good:
      return std::make_unique<GoodBot>(manager, fingers);
    case Bot::Sloppy:
      return std::make_unique<SloppyBot>(manager, fingers);
    case Bot::Monkey:
      return std::make_unique<MonkeyBot>(manager, fingers);
    case Bot::Tapper:
      return std::make_unique<TapperBot>(manager, fingers);
    case Bot::Toddler:
      return std::make_unique<ToddlerBot>(manager, fingers);
    case Bot::Switch:
      return std::make_unique<SwitchBot>(manager, choices);
  }
  // Reached only when `kind` holds a value that is no enumerator, since every case returns; the
  // caller then gets no bot, as with None.
  return nullptr;
}

}  // namespace zz::sim
