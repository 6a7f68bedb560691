// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/MenuPilot.hpp"

#include "app/pzManager.hpp"
#include "constants/pz.hpp"
#include "game/dialogs/pzGameOver.hpp"
#include "game/dialogs/pzGate.hpp"
#include "game/dialogs/pzLevelUp.hpp"
#include "game/dialogs/pzPause.hpp"
#include "game/dialogs/pzRate.hpp"
#include "game/screens/pzChoose.hpp"
#include "game/screens/pzInfo.hpp"
#include "game/screens/pzIntro.hpp"
#include "game/screens/pzModer.hpp"
#include "game/screens/pzOptions.hpp"
#include "game/screens/pzParentsCorner.hpp"
#include "game/zib/pzAllZibs.hpp"
#include "game/zib/pzZib.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/runtime/Trace.hpp"
#include "sim/RoundView.hpp"
#include "sim/TouchInput.hpp"

namespace zz::sim {

namespace {
DisplayObjectPtr child(const DisplayObjectPtr& from, std::string_view name) {
  auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(from);
  return container ? container->getChildByName(name) : nullptr;
}
}  // namespace

MenuPilot::MenuPilot(pzManager& manager, TouchInput& fingers, MenuChoices choices)
    : _m(manager), _fingers(fingers), _choices(choices) {}

// Counts first and tests after, so the first tap falls on the 25th frame of a look and the next on
// the 50th. Another screen starts the count again; clearing `_looking` does the same for a screen
// that closes and comes back.
bool MenuPilot::due(const void* screen) {
  if (screen != _looking) {
    _looking = screen;
    _frames = 0;
  }
  return ++_frames % LOOK_FRAMES == 0;
}

void MenuPilot::tapOn(const DisplayObjectPtr& target) {
  if (const auto at = RoundView::centreOf(target)) _fingers.tap(*at);
}

bool MenuPilot::chooseMode() {
  // Each mode's button lies in its panel, both named after the mode.
  const std::string_view name = pz::nameOf(_choices.mode);
  if (_choices.mode != pzMode::Time) {
    tapOn(child(child(_m.moder->mc, name), name));
    return true;
  }
  // The time mode has no button on the screen: the choice is made as its button would.
  _m.state().mode = pzMode::Time;
  trace("Mode is: " + std::string(name));
  _m.moder->dispatchEvent(pz::MODE_SELECTED);
  return true;
}

void MenuPilot::answerGate() {
  const pzGate& gate = *_m.gate;
  if (gate.secondsToWait() > 0) {
    // The parent waits out the clock; anyone else gives up.
    if (!_choices.parent) tapOn(gate.button("_close"));
    return;
  }
  // The code's next digit, or the one after it: a wrong code, one digit at a time.
  const int digit = gate.code()[gate.entered().size()] - '0';
  tapOn(gate.button(
      pzGate::KEYS[static_cast<std::size_t>((digit + (_choices.parent ? 0 : 1)) % 10)]));
}

bool MenuPilot::frame() {
  if (_m.gate && _m.gate->waiting()) {
    if (_choices.leaveGate) {
      _looking = nullptr;
      return false;
    }
    if (due(_m.gate.get())) answerGate();
    return true;
  }
  const bool othersOpen = (_m.pauser && _m.pauser->inside) || (_m.options && _m.options->inside) ||
                          (_m.info && _m.info->inside) || (_m.corner && _m.corner->inside);
  if (othersOpen) {
    // Someone else opened them (a scripted tap, the monkey): the screens underneath wait.
    _looking = nullptr;
    return false;
  }
  if (_m.rate && _m.rate->inside) {
    if (due(_m.rate.get())) tapOn(_m.rate->button("_no"));
  } else if (_m.gameOver && _m.gameOver->inside) {
    if (due(_m.gameOver.get())) tapOn(_m.gameOver->button(_choices.retry ? "_retry" : "_menu"));
  } else if (_m.levelUp && _m.levelUp->active) {
    if (due(_m.levelUp.get())) tapOn(_m.levelUp->button("_next"));
  } else if (_m.chooser && _m.chooser->inside) {
    pzZib* zib = _m.zibs->byColor(_choices.creature);
    if (due(_m.chooser.get()) && zib && zib->choosable) tapOn(zib->touch);
  } else if (_m.moder && _m.moder->inside) {
    if (due(_m.moder.get())) chooseMode();
  } else if (_m.intro && _m.intro->inside) {
    if (due(_m.intro.get())) tapOn(RoundView::button(*_m.intro, "_play"));
  } else {
    _looking = nullptr;
    return false;
  }
  return true;
}

}  // namespace zz::sim
