// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/MonkeyBot.hpp"

#include <algorithm>
#include <string_view>

#include "app/pzManager.hpp"
#include "game/dialogs/pzPause.hpp"
#include "game/screens/pzChildLock.hpp"
#include "game/screens/pzInfo.hpp"
#include "game/screens/pzOptions.hpp"
#include "game/screens/pzParentsCorner.hpp"
#include "platform/display/Stage.hpp"
#include "sim/Chance.hpp"
#include "sim/RoundView.hpp"
#include "sim/TouchInput.hpp"

namespace zz::sim {

MonkeyBot::MonkeyBot(pzManager& manager, TouchInput& fingers)
    : MonkeyBot(manager, fingers, Temper{}) {}

MonkeyBot::MonkeyBot(pzManager& manager, TouchInput& fingers, Temper temper)
    : _m(manager), _fingers(fingers), _temper(temper) {}

void MonkeyBot::frame() {
  const auto& ways = exits();
  const bool offPlay = std::any_of(ways.begin(), ways.end(), [](const Exit& exit) {
    return exit.screen && exit.screen->inside;
  });
  _offPlay = offPlay ? _offPlay + 1 : 0;
  if (_offPlay >= STUCK_FRAMES && wayBack()) _offPlay = 0;

  if (chance::odds(_temper.pause)) tapPause();
  if (pzChildLock::on() && chance::odds(_temper.leave))
    pzChildLock::requestQuit(_m.context(), chance::odds(0.5));
  for (int finger = 1; finger <= FINGERS; ++finger)
    if (!_fingers.pressed(finger) && chance::odds(_temper.touch)) touchAnywhere(finger);
}

void MonkeyBot::touchAnywhere(int finger) {
  // Anywhere but the pause button: a stray drag pressed and released there would pause the
  // game while the next dialog waits for the pilot, with nobody left to resume it. The gate's
  // keys are fair game: the gate itself must hold against the fingers.
  const auto button = RoundView::boundsOf(pauseButton());
  const auto anywhere = [&button] {
    Point at;
    do {
      at = {chance::between(0, Stage::WIDTH), chance::between(0, Stage::HEIGHT)};
    } while (button && button->contains(at.x, at.y));
    return at;
  };
  if (chance::odds(TAP_SHARE)) {
    _fingers.tap(anywhere(), finger);
    return;
  }
  // One draw after the other, in a fixed order, so a seed replays the same drag.
  const Point from = anywhere();
  const Point to = anywhere();
  _fingers.drag(from, to, chance::between(0.08, 1.2), finger);
}

DisplayObjectPtr MonkeyBot::pauseButton() const { return RoundView(_m).pauseButton(); }

void MonkeyBot::tapPause() {
  const int finger = freeFinger();
  if (const auto at = RoundView::centreOf(pauseButton()); at && finger) _fingers.tap(*at, finger);
}

bool MonkeyBot::wayBack() {
  const int finger = freeFinger();
  for (const Exit& exit : exits()) {
    if (!exit.screen || !exit.screen->inside) continue;
    if (const auto at = RoundView::centreOf(RoundView::button(*exit.screen, exit.button));
        at && finger) {
      _fingers.tap(*at, finger);
      return true;
    }
    return false;
  }
  return false;
}

std::array<MonkeyBot::Exit, 4> MonkeyBot::exits() const {
  // Topmost first: the parents' corner opens over the options, options and help over the
  // pause screen.
  return {{{_m.corner.get(), "_back"},
           {_m.options.get(), "_back"},
           {_m.info.get(), "_close"},
           {_m.pauser.get(), "_resume"}}};
}

int MonkeyBot::freeFinger() const {
  for (int finger = 1; finger <= FINGERS; ++finger)
    if (!_fingers.pressed(finger)) return finger;
  return 0;
}

}  // namespace zz::sim
