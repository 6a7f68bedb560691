#include "game/dialogs/pzDialog.hpp"

#include "app/pz.hpp"
#include "app/pzManager.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/display/TextField.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/tween/Tween.hpp"
#include "sound/pzSoundManager.hpp"

namespace zz {

pzDialog::pzDialog(std::string_view symbol, std::initializer_list<std::string_view> buttons, bool centred)
    : pzSimpleItem(pz::screen->createClip(symbol), pz::screen) {
  mc->gotoAndStop(1);
  if (centred) {
    mc->setX((pz::WIDTH - mc->width()) / 2);
    mc->setY((pz::HEIGHT - mc->height()) / 2);
  }
  for (std::string_view name : buttons) {
    DisplayObjectPtr b = mc->getChildByName(name);
    if (!b) {
      trace("ERROR - " + std::string(symbol) + ": no button '" + std::string(name) + "'");
      continue;
    }
    b->addEventListener(PointerEvent::TAP, Listener::member(this, &pzDialog::onTap));
    _buttons.emplace_back(name, std::move(b));
  }
  buttonTaps(false);
}

pzDialog::~pzDialog() {
  for (auto& [name, b] : _buttons) b->removeEventListener(PointerEvent::TAP, Listener::member(this, &pzDialog::onTap));
  Tween::killTweensOf(*mc);
}

DisplayObjectPtr pzDialog::button(std::string_view name) const {
  for (const auto& [n, b] : _buttons)
    if (n == name) return b;
  return nullptr;
}

void pzDialog::buttonTaps(bool on) {
  for (auto& [name, b] : _buttons) {
    b->setMouseEnabled(on);
    // The pictures inside a button are what a finger hits.
    if (auto box = std::dynamic_pointer_cast<DisplayObjectContainer>(b)) box->setMouseChildren(on);
  }
}

void pzDialog::click() {
  if (pz::screen->soundsManager) pz::screen->soundsManager->playEffect("click");
}

void pzDialog::showNumber(std::string_view name, int value, std::string_view in) {
  DisplayObjectPtr holder = in.empty() ? mc : mc->getChildByName(in);
  auto box = std::dynamic_pointer_cast<DisplayObjectContainer>(holder);
  if (auto text = box ? std::dynamic_pointer_cast<TextField>(box->getChildByName(name)) : nullptr) {
    text->setText(std::to_string(value));
  }
}

void pzDialog::fadeIn(double delay) {
  // A fade-out still running would remove the clip just shown.
  Tween::killTweensOf(*mc);
  mc->setAlpha(0);
  add();
  Record fade{{"alpha", 1}};
  if (delay > 0) fade.set("delay", delay);
  Tween::to(mc, FADE_SECONDS, fade);
}

void pzDialog::fadeOut() {
  buttonTaps(false);
  Tween::killTweensOf(*mc);
  tweenOut(FADE_SECONDS, Record{{"alpha", 0}});
}

void pzDialog::onTap(const Event& event) {
  for (const auto& [name, b] : _buttons) {
    if (b.get() == event.currentTarget()) {
      onButton(name);
      return;
    }
  }
}

}  // namespace zz
