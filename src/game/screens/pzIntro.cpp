// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/pzIntro.hpp"

#include "constants/pz.hpp"
#include "game/screens/pzInfo.hpp"
#include "game/screens/pzOptions.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

namespace {
constexpr std::string_view GONE = "GONE";

// The clip itself stands in when it has no "stick" container, so the buttons are then looked for
// directly in it.
DisplayObjectContainer& stickOf(MovieClip& mc) {
  auto stick = std::dynamic_pointer_cast<DisplayObjectContainer>(mc.getChildByName("stick"));
  return stick ? *stick : mc;
}
}  // namespace

pzIntro::pzIntro(pzGameContext& game)
    : pzSimpleItem(game, game.clips.create("introMC"), &game.display),
      _buttons(std::make_unique<pzButtons>(
          game, stickOf(*mc), std::initializer_list<std::string_view>{"_play", "_help", "_options"},
          [this](const std::string& name) { onTap(name); })) {
  mc->gotoAndStop(1);
}

// The listener is bound to this object, so it must not stay on the clip once the object is gone.
pzIntro::~pzIntro() { mc->removeEventListener(GONE, Listener::member(this, &pzIntro::onGone)); }

void pzIntro::show() {
  trace("Intro Screen.");
  // If the screen is shown again while "hide" is still playing, the waiting GONE listener would
  // take the fresh menu away, so it is dropped first.
  mc->removeEventListener(GONE, Listener::member(this, &pzIntro::onGone));
  add();
  mc->gotoAndPlay("show");
  _buttons->listen(true);
}

// The buttons stop at once but the clip stays until `onGone`. The listener is set before the clip
// plays, so that GONE cannot come too early for it.
void pzIntro::hide() {
  mc->addEventListener(GONE, Listener::member(this, &pzIntro::onGone));
  mc->gotoAndPlay("hide");
  _buttons->listen(false);
}

void pzIntro::onGone(const Event&) {
  // Listens for one GONE per hiding; `hide` puts the listener on again.
  mc->removeEventListener(GONE, Listener::member(this, &pzIntro::onGone));
  remove();
}

void pzIntro::onTap(const std::string& name) {
  pzButtons::click(_game);
  if (name == "_play") {
    dispatchEvent(pz::MENU_SELECTION);
  } else if (name == "_help") {
    if (_game.info) _game.info->show();
  } else if (_game.options) {
    _game.options->show();
  }
}

}  // namespace zz
