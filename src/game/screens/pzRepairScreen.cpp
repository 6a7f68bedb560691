// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/screens/pzRepairScreen.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "constants/pz.hpp"
#include "game/BuiltinImage.hpp"
#include "lib/utils/Words.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/display/Shape.hpp"

namespace zz {

namespace {
// Builds the repair notice from a plain rectangle and a built-in picture, then waits for a tap or
// the timeout. Both lead to closeOnce(), which hands control back through the stored callback.
constexpr std::uint32_t SKY = 0x9BDCFF;
}  // namespace

pzRepairScreen::pzRepairScreen(std::function<void()> close) : _close(std::move(close)) {
  setName("repairScreen");
  auto sky = std::make_shared<Shape>();
  sky->drawRect(0, 0, pz::WIDTH, pz::HEIGHT, SKY);
  addChild(sky);
  // In a build without art there is no picture: the plain sky still ends the game.
  if (ImagePtr image = builtinImage("repair_" + Words::language())) {
    auto picture = std::make_shared<Bitmap>(image, true);
    // The picture is shrunk to fit 90% of the width and 95% of the height, whichever is tighter;
    // the 1.0 keeps a small one from being enlarged.
    const double scale = std::min(
        1.0, std::min(pz::WIDTH * 0.9 / image->width(), pz::HEIGHT * 0.95 / image->height()));
    picture->setScale(scale);
    picture->setX((pz::WIDTH - image->width() * scale) / 2);
    picture->setY((pz::HEIGHT - image->height() * scale) / 2);
    addChild(picture);
  }
  addEventListener(PointerEvent::TAP, Listener::of([this](const Event&) { closeOnce(); }));
  _timeout = DelayedCall::after(CLOSE_SECONDS, [this] { closeOnce(); });
}

// The delayed call holds `this`, so it must not outlive the screen.
pzRepairScreen::~pzRepairScreen() { _timeout.cancel(); }

void pzRepairScreen::closeOnce() {
  _timeout.cancel();
  // The callback is moved out before it runs, so a second call finds _close empty, and no member
  // is touched after close().
  if (auto close = std::exchange(_close, nullptr)) close();
}

}  // namespace zz
