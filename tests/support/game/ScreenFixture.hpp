// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu screens on the headless platform: the manager with real sounds on a recording
// device (so the click can be counted), the creatures, and taps aimed at the middle of a
// screen's named children.

#include <memory>
#include <string>
#include <string_view>

#include "platform/runtime/Trace.hpp"
#include "support/game/PlayFixture.hpp"

namespace zz::test {

class ScreenFixture : public PlayFixture {
 protected:
  ScreenFixture() { withSounds(); }

  // The child reached from `from` through the names of `path`, or null.
  static DisplayObjectPtr child(const DisplayObjectPtr& from,
                                std::initializer_list<std::string_view> path) {
    DisplayObjectPtr at = from;
    for (std::string_view name : path) {
      auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(at);
      at = container ? container->getChildByName(name) : nullptr;
    }
    return at;
  }
  // A tap in the middle of `target` as it lies on the stage now.
  void tapOn(const DisplayObjectPtr& target) {
    ASSERT_TRUE(target) << "the clip has the child";
    const auto b = target->getBounds(nullptr);
    platform.tap({b.x + b.width / 2, b.y + b.height / 2});
  }
  // A tap on the child `name` of `screen`, then time for its click to play out.
  void press(const DisplayObjectPtr& screen, std::string_view name) {
    tapOn(child(screen, {name}));
    frames(25);
  }
  std::size_t clicks() const { return plays("click.mp3"); }

  // Counts the events `type` sent by `source` from now on.
  struct Count {
    int n = 0;
  };
  std::shared_ptr<Count> count(EventSource& source, std::string_view type) {
    auto c = std::make_shared<Count>();
    source.addEventListener(type, Listener::of([c](const Event&) { ++c->n; }));
    return c;
  }

  TraceCapture traces;
};

}  // namespace zz::test
