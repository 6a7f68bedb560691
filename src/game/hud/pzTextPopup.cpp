// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/hud/pzTextPopup.hpp"

#include "constants/pz.hpp"
#include "game/pzGameContext.hpp"
#include "platform/display/TextField.hpp"

namespace zz {

namespace {
// Plays a small clip at a given place with its text and colour set and its box fitted, then takes
// it off when the clip reports its end. show() may be called again while the clip is up, which
// restarts it. hide() is the single way out, used both for an early removal and by onGone().
constexpr std::string_view GONE = "GONE";
// Room between the text and the box's rounded ends, which take about this much of each side.
constexpr double BOX_PADDING = 12;
}  // namespace

pzTextPopup::pzTextPopup(pzGameContext& game) : mc(game.clips.create("scorePopupMC")), _game(game) {
  mc->stop();
  mc->setMouseEnabled(false);
  mc->setMouseChildren(false);
}

pzTextPopup::~pzTextPopup() {
  mc->removeEventListener(GONE, Listener::member(this, &pzTextPopup::onGone));
}

void pzTextPopup::show(std::string_view text, std::uint32_t textColor, double x, double y) {
  // Zero points are not worth a popup.
  if (text == "0") return;
  if (mc->parent() != &_game.display) _game.display.addChild(mc);
  inside = true;
  mc->addEventListener(GONE, Listener::member(this, &pzTextPopup::onGone));
  mc->gotoAndPlay("pop");
  mc->setX(x);
  mc->setY(y);
  auto box = std::dynamic_pointer_cast<DisplayObjectContainer>(mc->getChildByName("bonus"));
  // A clip without these parts still plays and leaves normally; only the text and the box stay as
  // drawn.
  if (!box) return;
  auto label = std::dynamic_pointer_cast<TextField>(box->getChildByName("bonus"));
  if (!label) return;
  label->setText(std::string(text));
  label->setTextColor(textColor);
  if (auto frame = box->getChildByName("frame")) {
    // The box starts one padding left of the label, and its width is measured after the new text
    // is set. A text 60 wide gets 60 + 24 plus the gutter on both sides.
    frame->setX(label->x() - BOX_PADDING);
    frame->setWidth(label->textWidth() + 2 * (TextField::GUTTER + BOX_PADDING));
  }
}

void pzTextPopup::hide() {
  mc->removeEventListener(GONE, Listener::member(this, &pzTextPopup::onGone));
  // The check lets hide() be called when the popup is not on screen.
  if (mc->parent() != nullptr) mc->removeFromParent();
  inside = false;
}

void pzTextPopup::onGone(const Event&) { hide(); }

}  // namespace zz
