// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a child sees when a packaged file the game cannot be shown without is damaged: a plain
// sky over the creature with a bandage, saying in the player's language that the game needs
// repairing and that a grown-up's tap closes it. It is made only of a filled rectangle and the
// built-in picture, so no damaged file can stop it from showing. Lying above everything, it
// takes every touch; a tap, or CLOSE_SECONDS without one, closes it, once.

#include <functional>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/runtime/DelayedCall.hpp"

namespace zz {

class pzRepairScreen : public Sprite {
 public:
  static constexpr double CLOSE_SECONDS = 30;

  // `close` runs once, after the first tap on the screen or CLOSE_SECONDS.
  explicit pzRepairScreen(std::function<void()> close);
  ~pzRepairScreen() override;
  pzRepairScreen(const pzRepairScreen&) = delete;
  pzRepairScreen& operator=(const pzRepairScreen&) = delete;

 private:
  void closeOnce();

  std::function<void()> _close;
  DelayedCall _timeout;
};

}  // namespace zz
