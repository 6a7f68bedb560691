// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/zib/pzFaintStars.hpp"

#include "constants/pz.hpp"
#include "game/zib/pzAllZibs.hpp"
#include "game/zib/pzZib.hpp"
#include "platform/tween/Tween.hpp"

namespace zz {

pzFaintStars::pzFaintStars(pzGameContext& game)
    : pzSimpleItem(game, game.clips.create("faintStarsMC"), nullptr) {
  mc->stop();
  // The stars lie over the creature, so neither the clip nor its children may take the taps meant
  // for it.
  mc->setMouseEnabled(false);
  mc->setMouseChildren(false);
}

pzFaintStars::~pzFaintStars() = default;

void pzFaintStars::show() {
  if (!_game.zibs || !_game.zibs->myZib) return;
  holder = _game.zibs->myZib;
  mc->setAlpha(0);
  mc->setX(pz::FAINT_STARS_OFFSET_X);
  mc->setY(pz::FAINT_STARS_OFFSET_Y);
  add();
  // The clip was left stopped by the constructor or by the last remove, so it is started again
  // from its first frame.
  mc->gotoAndPlay(1);
  Tween::to(mc, 0.3, Record{{"alpha", 1}});
}

void pzFaintStars::hide() {
  // Without this a call while no stars are shown would start a fade for nothing.
  if (!inside) return;
  tweenOut(0.3, Record{{"alpha", 0}});
}

void pzFaintStars::remove() {
  mc->stop();
  pzSimpleItem::remove();
}

}  // namespace zz
