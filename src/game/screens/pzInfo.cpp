// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/pzInfo.hpp"

#include "constants/pz.hpp"

namespace zz {

namespace {
// Changes the look only: an "off" button still reports its taps, and `onTap` is what refuses the
// turn. A null button or one that is no clip is ignored.
void face(const DisplayObjectPtr& button, bool on) {
  if (auto clip = std::dynamic_pointer_cast<MovieClip>(button))
    clip->gotoAndStop(on ? "on" : "off");
}
}  // namespace

pzInfo::pzInfo(pzGameContext& game)
    : pzSimpleItem(game, game.clips.create("infoMC"), &game.display),
      _buttons(game, *mc, {"_back", "_next", "_close"},
               [this](const std::string& name) { onTap(name); }) {}

void pzInfo::show() {
  add();
  // Back to the first page before the faces are set, since `setButtons` reads the current frame.
  mc->gotoAndStop(1);
  setButtons();
  _buttons.listen(true);
}

void pzInfo::hide() {
  remove();
  _buttons.listen(false);
}

void pzInfo::setButtons() {
  face(_buttons.get("_back"), page() > 1);
  face(_buttons.get("_next"), page() < pages());
}

void pzInfo::onTap(const std::string& name) {
  if (name == "_close") {
    pzButtons::click(_game);
    hide();
    return;
  }
  // Close is dealt with above, so what is not "_next" is "_back". On page 1 back gives 0 and
  // returns before the click.
  const int to = page() + (name == "_next" ? 1 : -1);
  if (to < 1 || to > pages()) return;
  pzButtons::click(_game);
  mc->gotoAndStop(to);
  setButtons();
}

}  // namespace zz
