/*
 * Plays a one-shot burst that ignores taps: show() starts the clip and listens for its end, and
 * onDone() stops listening and removes it.
 */
#include "game/hud/pzNewHighscore.hpp"

#include "app/pzManager.hpp"
#include "constants/pz.hpp"

namespace zz {

namespace {
constexpr std::string_view DONE = "DONE";
}

pzNewHighscore::pzNewHighscore() : pzSimpleItem(pz::screen->createClip("newHighscoreMC"), pz::screen) {
  mc->gotoAndStop(1);
  mc->setX(pz::NEW_HIGHSCORE_X);
  mc->setY(pz::NEW_HIGHSCORE_Y);
  mc->setMouseEnabled(false);
  mc->setMouseChildren(false);
}

pzNewHighscore::~pzNewHighscore() {
  // The listener points at this object, so it must not outlive it when destroyed mid-burst.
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
