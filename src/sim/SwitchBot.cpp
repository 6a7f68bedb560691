// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/SwitchBot.hpp"

#include "app/pzManager.hpp"
#include "game/dialogs/pzGameOver.hpp"
#include "game/dialogs/pzLevelUp.hpp"
#include "game/dialogs/pzRate.hpp"
#include "game/food/pzFoodItem.hpp"
#include "game/pzScanner.hpp"
#include "game/screens/pzChoose.hpp"
#include "game/screens/pzIntro.hpp"
#include "game/screens/pzModer.hpp"
#include "game/zib/pzAllZibs.hpp"
#include "game/zib/pzZib.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz::sim {

// Plays by pressing Space when the scanner's highlight has rested on something the current screen
// calls for. Each frame() call times how long the highlight stays on one target and, when the
// count is reached, asks wants() whether that target is the right one. The time mode bypasses the
// highlight and is chosen by a frame count of its own.
SwitchBot::SwitchBot(pzManager& manager, MenuChoices choices)
    : _m(manager), _view(manager), _choices(choices) {}

bool SwitchBot::wants(const DisplayObjectPtr& target) const {
  const auto is = [&target](const pzSimpleItem* screen, std::string_view name) {
    return screen && screen->inside && RoundView::button(*screen, name) == target;
  };
  // The first open screen in this order decides alone: its return keeps the screens below it, and
  // the food in play, from being considered.
  if (_m.rate && _m.rate->inside) return is(_m.rate.get(), "_no");
  if (_m.gameOver && _m.gameOver->inside)
    return is(_m.gameOver.get(), _choices.retry ? "_retry" : "_menu");
  if (_m.levelUp && _m.levelUp->active) return is(_m.levelUp.get(), "_next");
  if (_m.chooser && _m.chooser->inside) {
    const pzZib* zib = _m.zibs->byColor(_choices.creature);
    return zib && zib->touch == target;
  }
  if (_m.moder && _m.moder->inside) {
    // Each mode's button lies in its panel, both named after the mode.
    const auto panel = std::dynamic_pointer_cast<DisplayObjectContainer>(
        RoundView::button(*_m.moder, pz::nameOf(_choices.mode)));
    return panel && panel->getChildByName(pz::nameOf(_choices.mode)) == target;
  }
  if (_m.intro && _m.intro->inside) return is(_m.intro.get(), "_play");
  if (!_view.live()) return false;
  for (pzFoodItem* item : _view.grabbable()) {
    if (item->mc == target) return _view.fits(*item);
  }
  return false;
}

void SwitchBot::frame() {
  if (_choices.mode == pzMode::Time && _m.moder && _m.moder->inside) {
    // The time mode has no button to highlight: chosen after a look, as its button would.
    if (++_modeFrames == MenuPilot::LOOK_FRAMES) {
      // The mode is set before the event goes out, so whoever handles the event already finds it
      // in the state.
      _m.state().mode = pzMode::Time;
      trace("Mode is: time");
      _m.moder->dispatchEvent(pz::MODE_SELECTED);
    }
    return;
  }
  _modeFrames = 0;
  const pzScanner* scanner = _m.context().scanner;
  const DisplayObjectPtr on = scanner ? scanner->highlighted() : nullptr;
  // The raw pointer is only compared, never followed, so it need not keep the target alive.
  if (on.get() != _watching) {
    _watching = on.get();
    _frames = 0;
  }
  // The count passes REACTION_FRAMES once per stay, so a target is judged and pressed at most once
  // until the highlight changes.
  if (!on || ++_frames != REACTION_FRAMES || !wants(on)) return;
  if (Stage* stage = _m.stage()) stage->keyDown("space");
}

}  // namespace zz::sim
