// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/hud/pzNewHighscore.hpp"

#include "constants/pz.hpp"

namespace zz {

namespace {
// Plays a burst clip and takes it off again when it reports its end. show() subscribes to the
// event before playback starts, and onDone() unsubscribes before it removes the item.
constexpr std::string_view DONE = "DONE";
}

pzNewHighscore::pzNewHighscore(pzGameContext& game)
    : pzSimpleItem(game, game.clips.create("newHighscoreMC"), &game.display) {
  mc->gotoAndStop(1);
  mc->setX(pz::NEW_HIGHSCORE_X);
  mc->setY(pz::NEW_HIGHSCORE_Y);
  mc->setMouseEnabled(false);
  mc->setMouseChildren(false);
}

pzNewHighscore::~pzNewHighscore() {
  // The listener calls into this object, so it must not outlive it when a burst is cut short.
  mc->removeEventListener(DONE, Listener::member(this, &pzNewHighscore::onDone));
}

void pzNewHighscore::show() {
  add();
  mc->addEventListener(DONE, Listener::member(this, &pzNewHighscore::onDone));
  mc->gotoAndPlay("show");
}

void pzNewHighscore::onDone(const Event&) {
  mc->removeEventListener(DONE, Listener::member(this, &pzNewHighscore::onDone));
  remove();
}

}  // namespace zz
