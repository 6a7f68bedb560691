// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/pzModer.hpp"

#include "constants/pz.hpp"
#include "game/pzScanner.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

namespace {
// Each mode's panel and its button are named after the mode.
constexpr std::string_view CLASSIC = pz::nameOf(pzMode::Classic);
constexpr std::string_view TIME = pz::nameOf(pzMode::Time);
constexpr std::string_view BABY = pz::nameOf(pzMode::Baby);

// The panel named `name`, where its button of the same name lies; the clip itself if it has none.
DisplayObjectContainer& panel(MovieClip& mc, std::string_view name) {
  // A panel and its button share a name, so the button is looked for inside the panel found here,
  // not in the clip, where the same name would give the panel.
  auto p = std::dynamic_pointer_cast<DisplayObjectContainer>(mc.getChildByName(name));
  return p ? *p : mc;
}
}  // namespace

// Two sets of buttons, because the two lie in different panels. They use OwnOffer since `show`
// itself offers both to the scanner as one list.
pzModer::pzModer(pzGameContext& game)
    : pzSimpleItem(game, game.clips.create("moderMC"), &game.display),
      _classic(
          game, panel(*mc, CLASSIC), {CLASSIC}, [this](const std::string& m) { onTap(m); },
          pzButtons::Scan::OwnOffer),
      _baby(
          game, panel(*mc, BABY), {BABY}, [this](const std::string& m) { onTap(m); },
          pzButtons::Scan::OwnOffer) {
  mc->gotoAndStop(1);
}

// Goes down one level, panel first and then its child, and gives null if either is missing, so
// callers must check.
DisplayObjectPtr pzModer::panelChild(std::string_view name, std::string_view child) const {
  auto p = std::dynamic_pointer_cast<DisplayObjectContainer>(mc->getChildByName(name));
  return p ? p->getChildByName(child) : nullptr;
}

void pzModer::show() {
  add();
  mc->gotoAndPlay("show");
  // Hides the button inside the time panel, not the panel. The baby panel's picture and button are
  // put back to fully visible at every showing.
  if (auto time = panelChild(TIME, TIME)) time->setVisible(false);
  if (auto pic = panelChild(BABY, "pic")) pic->setAlpha(1);
  if (auto baby = _baby.get(BABY)) baby->setVisible(true);
  _classic.listen(true);
  _baby.listen(true);
  if (_game.scanner) {
    _game.scanner->offer(this, [this](std::vector<pzScanner::Target>& into) {
      // The buttons are looked up when the offer is called, and one that is not found is left out.
      // `mode` is a view of a constant, so the callback may safely keep it.
      for (const pzButtons* buttons : {&_classic, &_baby}) {
        const std::string_view mode = buttons == &_classic ? CLASSIC : BABY;
        if (auto button = buttons->get(mode))
          into.push_back({button, [this, mode] { onTap(std::string(mode)); }});
      }
    });
  }
}

void pzModer::hide() {
  remove();
  _classic.listen(false);
  _baby.listen(false);
  // Withdraws under the same key, `this`, that `show` offered with; otherwise the scanner would
  // keep callbacks into a hidden screen.
  if (_game.scanner) _game.scanner->withdraw(this);
}

void pzModer::onTap(const std::string& mode) {
  pzButtons::click(_game);
  // Set before the event, so that whoever handles MODE_SELECTED finds the new mode in place. A
  // name that is no mode falls back to Classic.
  _game.state.mode = pz::named<pzMode>(mode).value_or(pzMode::Classic);
  trace("Mode is: " + mode);
  dispatchEvent(pz::MODE_SELECTED);
}

}  // namespace zz
