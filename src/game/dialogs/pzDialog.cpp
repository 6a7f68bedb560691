// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/dialogs/pzDialog.hpp"

#include "constants/pz.hpp"
#include "game/pzGameContext.hpp"
#include "platform/display/TextField.hpp"
#include "platform/tween/Tween.hpp"

namespace zz {

// Builds the clip, ties its named buttons to the subclass's onButton, and supplies the text lookup
// and fades the dialogs share. The base class creates the clip before the buttons are looked up in
// it, so that order of initialisation matters. Subclasses switch taps on when they show
// themselves, while fadeOut switches them off itself. Both fades first end any tween on the clip,
// so at most one drives its opacity.
pzDialog::pzDialog(pzGameContext& game, std::string_view symbol,
                   std::initializer_list<std::string_view> buttons, bool centred,
                   pzButtons::Scan scan, std::initializer_list<std::string_view> grownUps)
    : pzSimpleItem(game, game.clips.create(symbol), &game.display),
      _buttons(
          game, *mc, buttons, [this](const std::string& name) { onButton(name); }, scan, grownUps) {
  mc->gotoAndStop(1);
  if (centred) {
    mc->setX((pz::WIDTH - mc->width()) / 2);
    mc->setY((pz::HEIGHT - mc->height()) / 2);
  }
}

pzDialog::~pzDialog() { Tween::killTweensOf(*mc); }

DisplayObjectPtr pzDialog::button(std::string_view name) const { return _buttons.get(name); }

void pzDialog::buttonTaps(bool on) { _buttons.listen(on); }

void pzDialog::click() { pzButtons::click(_game); }

std::shared_ptr<TextField> pzDialog::text(std::string_view name, std::string_view in) const {
  // An empty `in` searches the clip itself; a missing box, or one that is no container, comes out
  // of the cast as null and so gives no text.
  DisplayObjectPtr holder = in.empty() ? mc : mc->getChildByName(in);
  auto box = std::dynamic_pointer_cast<DisplayObjectContainer>(holder);
  return box ? std::dynamic_pointer_cast<TextField>(box->getChildByName(name)) : nullptr;
}

void pzDialog::showNumber(std::string_view name, int value, std::string_view in) {
  if (auto field = text(name, in)) field->setText(std::to_string(value));
}

void pzDialog::fadeIn(double delay) {
  // A fade-out still running would remove the clip just shown.
  Tween::killTweensOf(*mc);
  // Made transparent before it is added, so the clip cannot flash up at full opacity, even during
  // a delay.
  mc->setAlpha(0);
  add();
  Record fade{{"alpha", 1}};
  if (delay > 0) fade.set("delay", delay);
  Tween::to(mc, FADE_SECONDS, fade);
}

void pzDialog::fadeOut() {
  // Taps go off before the fade, so a dialog on its way out cannot answer a second time.
  buttonTaps(false);
  Tween::killTweensOf(*mc);
  tweenOut(FADE_SECONDS, Record{{"alpha", 0}});
}

}  // namespace zz
