// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A toddler let loose on the screen: several fingers at once tap and drag anywhere on the
// 1024 × 600 screen, at random, grabbing food, flinging it about, tapping the creature and the
// bubble, and now and then, on purpose, the pause button (stray touches miss it, since only a
// tap made while no dialog is coming pauses safely: the pilot does not resume). The menu pilot does
// not answer the pause screen (nor the options and help it opens), so the monkey's taps land there
// too; should they fail to leave it for STUCK_FRAMES, the monkey taps the way back (options' back,
// help's close, then resume), so a run always returns to play. The grown-ups' gate it meets is
// its own to tap, with fingers that know nothing of the answer. While the child lock is on it
// also presses Escape or closes the window now and then.

#include <array>
#include <string_view>

#include "platform/display/DisplayObject.hpp"
#include "sim/RoundBot.hpp"

namespace zz {
class pzSimpleItem;
}

namespace zz::sim {

class MonkeyBot final : public RoundBot {
 public:
  static constexpr int FINGERS = 4;
  static constexpr double TAP_SHARE = 0.5;  // of the touches; the rest are drags
  static constexpr int STUCK_FRAMES = 15 * 25;

  struct Temper {
    double touch = 0.06;   // chance per free finger and frame of a touch
    double pause = 0.002;  // chance per frame of a tap on the pause button while it shows
    // chance per frame of Escape or the window's close while the child lock is on (without the
    // lock those quit the game, which is what the lock is for)
    double leave = 0.001;
  };

  MonkeyBot(pzManager& manager, TouchInput& fingers);
  MonkeyBot(pzManager& manager, TouchInput& fingers, Temper temper);

  void frame() override;

 private:
  // A screen the pause button leads to, and the button that leaves it.
  struct Exit {
    const pzSimpleItem* screen;
    std::string_view button;
  };

  std::array<Exit, 4> exits() const;
  void touchAnywhere(int finger);
  // The side panel's pause button while the panel is shown; null otherwise.
  DisplayObjectPtr pauseButton() const;
  void tapPause();
  // Taps the way back from the topmost of options, help and pause; false when none is up.
  bool wayBack();
  // A finger not pressed now; 0 when all are busy.
  int freeFinger() const;

  pzManager& _m;
  TouchInput& _fingers;
  Temper _temper;
  int _offPlay = 0;  // frames in a row on the pause screen or what it opened
};

}  // namespace zz::sim
