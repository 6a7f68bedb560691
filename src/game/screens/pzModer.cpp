// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/pzModer.hpp"

#include "constants/pz.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

namespace {
// Each mode's panel and its button are named after the mode.
constexpr std::string_view CLASSIC = pz::nameOf(pzMode::Classic);
constexpr std::string_view TIME = pz::nameOf(pzMode::Time);
constexpr std::string_view BABY = pz::nameOf(pzMode::Baby);

// The panel named `name`, where its button of the same name lies; the clip itself if it has none.
DisplayObjectContainer& panel(MovieClip& mc, std::string_view name) {
  auto p = std::dynamic_pointer_cast<DisplayObjectContainer>(mc.getChildByName(name));
  return p ? *p : mc;
}
}  // namespace

pzModer::pzModer(pzGameContext& game)
    : pzSimpleItem(game, game.clips.create("moderMC"), &game.display),
      _classic(panel(*mc, CLASSIC), {CLASSIC}, [this](const std::string& m) { onTap(m); }),
      _baby(panel(*mc, BABY), {BABY}, [this](const std::string& m) { onTap(m); }) {
  mc->gotoAndStop(1);
}

DisplayObjectPtr pzModer::panelChild(std::string_view name, std::string_view child) const {
  auto p = std::dynamic_pointer_cast<DisplayObjectContainer>(mc->getChildByName(name));
  return p ? p->getChildByName(child) : nullptr;
}

void pzModer::show() {
  add();
  mc->gotoAndPlay("show");
  if (auto time = panelChild(TIME, TIME)) time->setVisible(false);
  if (auto pic = panelChild(BABY, "pic")) pic->setAlpha(1);
  if (auto baby = _baby.get(BABY)) baby->setVisible(true);
  _classic.listen(true);
  _baby.listen(true);
}

void pzModer::hide() {
  remove();
  _classic.listen(false);
  _baby.listen(false);
}

void pzModer::onTap(const std::string& mode) {
  pzButtons::click(_game);
  _game.state.mode = pz::named<pzMode>(mode).value_or(pzMode::Classic);
  trace("Mode is: " + mode);
  dispatchEvent(pz::MODE_SELECTED);
}

}  // namespace zz
