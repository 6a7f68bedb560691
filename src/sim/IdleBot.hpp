// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A player who watches and never touches: classic rounds drain away and are lost by the
// meter; the baby mode goes on for ever.

#include "sim/RoundBot.hpp"

namespace zz::sim {

class IdleBot final : public RoundBot {
 public:
  void frame() override {}
};

}  // namespace zz::sim
