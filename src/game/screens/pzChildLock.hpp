// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The child lock, a setting of the parents' corner kept in the store (off when absent). While
// it is on the game runs full screen and a request to leave (closing the window, Alt+F4,
// Escape) opens the grown-ups' gate instead, over a paused game; only the right answer quits.
// The pause screen's menu button stays: it does not leave the game. With the lock off a
// request to leave quits at once, as it always did.
//
// The device (the window, or the simulator's run) connects its full screen and its way of
// quitting once; until then the lock is only stored.

#include <functional>

#include "game/pzGameContext.hpp"

namespace zz {

class pzChildLock {
 public:
  struct Device {
    std::function<void(bool fullScreen)> fullScreen;
    std::function<void()> quit;
  };

  pzChildLock() = delete;

  // The device's hooks (empty ones disconnect); applies the stored lock's full screen.
  static void connect(Device device);

  static bool on();
  // Stores the lock and applies its full screen.
  static void set(bool on);

  // Someone asks to leave the game: the window's close (Alt+F4 too) or, with `escape`, the
  // Escape key, which only counts while the lock is on. Traced "Quit requested."; quits at once
  // without the lock, otherwise asks the game's gate. Quitting traces "Quit."
  // The gate is not asked while the game needs repairing.
  static void requestQuit(pzGameContext& game, bool escape = false);
  // Quits at once, lock or not: the repair screen's end. Traced "Quit."
  static void quitNow();
};

}  // namespace zz
