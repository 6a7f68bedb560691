// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A child who plays with one switch (the Space key) from the intro through every screen and
// round: it watches the scanning highlight and presses when the highlight has rested a moment on
// what it wants: play on the intro, its mode and creature, next on the level-up dialog, retry or
// menu after a game, no on the rate request, and in play a food that fits the request. It never
// pauses and never touches the screen; it waits out a gate (which the highlight never reaches).
// Its one choice without a button, the time mode, is made as the mode's button would.

#include "sim/MenuPilot.hpp"
#include "sim/RoundBot.hpp"
#include "sim/RoundView.hpp"

namespace zz::sim {

class SwitchBot final : public RoundBot {
 public:
  // Frames the highlight rests on a wanted choice before the press: a child's reaction.
  static constexpr int REACTION_FRAMES = 10;

  SwitchBot(pzManager& manager, MenuChoices choices);
  void frame() override;

 private:
  // Whether the child wants what the highlight is on now.
  bool wants(const DisplayObjectPtr& target) const;

  pzManager& _m;
  RoundView _view;
  MenuChoices _choices;
  const DisplayObject* _watching = nullptr;
  int _frames = 0;
  int _modeFrames = 0;
};

}  // namespace zz::sim
