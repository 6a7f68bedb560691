// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player between rounds: on each screen that waits for an answer it taps what the player
// chose, after a moment's look, as a child would. The intro's play, the mode (the time mode,
// which has no button, is set directly), the creature once it has landed, next on the
// level-up dialog, retry or menu on the game-over dialog, and no on the rate request. It
// opens neither the options nor the help and never pauses; while someone else's pause screen,
// options, help or parents' corner is up it leaves the screen to them. It answers the
// grown-ups' gate whoever opened it, a digit a second: rightly when it plays the parent (after
// the clock of a wait), wrongly otherwise (closing it while a wait runs), unless it leaves the
// gate to the round's bot (the monkey, whose fingers know nothing of the answer).

#include <string>

#include "constants/pz.hpp"
#include "platform/display/DisplayObject.hpp"

namespace zz {
class pzManager;
}

namespace zz::sim {

class TouchInput;

struct MenuChoices {
  pzMode mode = pzMode::Classic;
  pzZibColor creature = pzZibColor::Yellow;
  bool retry = true;       // on the game-over dialog: retry, else menu
  bool parent = false;     // the gate gets the right answer
  bool leaveGate = false;  // the gate is left to the round's bot (the parent never leaves it)
};

class MenuPilot {
 public:
  // How long a screen is looked at before the tap, and between taps when it stays.
  static constexpr int LOOK_FRAMES = 25;

  MenuPilot(pzManager& manager, TouchInput& fingers, MenuChoices choices);

  // One frame: looks at what is shown and taps when due. True while a menu screen or dialog
  // waits for the player (the rounds' bots stay off then).
  bool frame();

 private:
  // Counts the frames a screen has been looked at; true when a tap is due.
  bool due(const void* screen);
  void tapOn(const DisplayObjectPtr& target);
  bool chooseMode();
  // One tap on the waiting gate: the code's next digit as the parent, a wrong one otherwise.
  void answerGate();

  pzManager& _m;
  TouchInput& _fingers;
  MenuChoices _choices;
  const void* _looking = nullptr;
  int _frames = 0;
};

}  // namespace zz::sim
