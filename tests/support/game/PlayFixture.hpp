// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game fixture for the creatures, the bubble, the bonuses and the tips: the manager with a
// silent sound manager (never initialised), the bonuses and a round, and on request the three
// creatures made from the packaged fall sheet. The frame loop is not started: tests step the
// objects themselves, one 40 ms frame at a time, so the tweens move with them.

#include <functional>
#include <memory>
#include <string_view>

#include "game/bonus/pzBonuses.hpp"
#include "game/zib/pzAllZibs.hpp"
#include "game/zib/pzZib.hpp"
#include "support/game/GameFixture.hpp"

namespace zz::test {

class PlayFixture : public GameFixture {
 protected:
  // The size of a creature's tap area (the clip "touchMC"), from its top-left corner.
  static constexpr Point TOUCH_SIZE{262, 300};

  PlayFixture() {
    manager->soundsManager = std::make_shared<pzSoundManager>();
    manager->linkObjects();
    manager->make(manager->bonuses);
    manager->make(manager->round);
  }

  using GameFixture::frames;
  // `n` frames: `step` once per frame, then 40 ms of time.
  void frames(int n, const std::function<void()>& step) {
    for (int i = 0; i < n; ++i) {
      step();
      platform.advance(FRAME_MS);
    }
  }

  // The creatures, made from the packaged fall sheet; `myZib` is the yellow one.
  void makeZibs() {
    manager->make(manager->zibs, [this] {
      return std::static_pointer_cast<DisplayObject>(manager->clips().create("touchMC"));
    });
    pzAllZibs* zibs = manager->zibs.get();
    bool ready = false;
    auto listener = Listener::of([&](const Event&) { ready = true; });
    zibs->addEventListener(pz::ALL_ZIB_READY, listener);
    zibs->init();
    ASSERT_TRUE(platform.runtime().runUntil([&] { return ready; }, 5000)) << "the fall sheet loads";
    zibs->removeEventListener(pz::ALL_ZIB_READY, listener);
    zibs->myZib = zibs->byColor(pzZibColor::Yellow);
  }
  pzZib& zib(std::string_view color = "yellow") {
    return *manager->zibs->byColor(pz::named<pzZibColor>(color).value());
  }

  // Loads the yellow creature's own sheet, as the game reset does.
  void loadMyZib() {
    bool done = false;
    auto listener = Listener::of([&](const Event&) { done = true; });
    zib().addEventListener(pz::ZIB_READY, listener);
    zib().load();
    ASSERT_TRUE(platform.runtime().runUntil([&] { return done; }, 5000));
    zib().removeEventListener(pz::ZIB_READY, listener);
  }
};

}  // namespace zz::test
