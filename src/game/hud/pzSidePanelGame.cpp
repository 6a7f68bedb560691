// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/hud/pzSidePanelGame.hpp"

#include "constants/pz.hpp"
#include "game/pzGameContext.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/display/TextField.hpp"
#include "platform/tween/Tween.hpp"
#include "sound/pzSoundManager.hpp"

namespace zz {

// Slides a panel in and out at the right edge and counts levels on it. The calls build on each
// other: reset() goes through addStar(), which ends in show(), so starting a game also brings the
// panel in. The pause button takes taps only between show() and hide(), and passes them on to the
// game flow.
pzSidePanelGame::pzSidePanelGame(pzGameContext& game)
    : pzSimpleItem(game, game.clips.create("sidePanelGameMC"), &game.display),
      _star(mc->getChildByName("star")),
      _counter(mc->getChildByName("counter")),
      _pause(mc->getChildByName("_pause")) {
  mc->setY(pz::SIDE_PANEL_GAME_Y);
  mc->setX(outX());
  if (_pause)
    _pause->addEventListener(PointerEvent::TAP, Listener::member(this, &pzSidePanelGame::onPause));
  pauseTaps(false);
}

pzSidePanelGame::~pzSidePanelGame() {
  if (_pause)
    _pause->removeEventListener(PointerEvent::TAP,
                                Listener::member(this, &pzSidePanelGame::onPause));
}

void pzSidePanelGame::reset() {
  // addStar() raises this to 1 at once, the number of the first level.
  val = 0;
  addStar();
}

void pzSidePanelGame::addStar() {
  ++val;
  if (auto counter = std::dynamic_pointer_cast<TextField>(_counter)) {
    counter->setText(std::to_string(val));
  }
  show();
}

void pzSidePanelGame::show() {
  const bool classic = _game.state.mode == pzMode::Classic;
  // Set before the early return, so a changed mode takes effect even while the panel is already
  // in.
  if (_star) _star->setVisible(classic);
  if (_counter) _counter->setVisible(classic);
  // Keeps each further star from starting the slide again.
  if (inside) return;
  mc->setX(outX());
  Tween::to(mc, 0.5, Record{{"x", pz::WIDTH}});
  add();
  pauseTaps(true);
}

void pzSidePanelGame::hide() {
  pauseTaps(false);
  // Cleared before the slide ends, so a show() during it brings the panel back in.
  inside = false;
  tweenOut(0.5, Record{{"x", outX()}});
}

// Without a star this equals the resting place, and the panel then appears without a visible
// slide.
double pzSidePanelGame::outX() const { return pz::WIDTH + (_star ? _star->width() : 0); }

void pzSidePanelGame::pauseTaps(bool on) {
  if (_pause) _pause->setMouseEnabled(on);
}

void pzSidePanelGame::onPause(const Event&) {
  if (_game.sounds) _game.sounds->playEffect("click");
  _game.flow.pauseGame();
}

}  // namespace zz
