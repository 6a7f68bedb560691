// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "lib/utils/EventUtils.hpp"

namespace zz {
namespace {

// Exposes the capture phase that the display tree delivers in.
struct Node : EventSource {
  // Delivers with the capture flag set, which dispatchEvent does not do for a listener at the
  // target. Without this method the tests could not make a capture listener run.
  void capture(std::string_view type) {
    Event e{std::string(type)};
    deliver(e, true);
  }
};

// Checks the EventUtils helpers that add and remove listeners, with and without a source. Each
// recorder appends its name to _calls when it runs, so that one text shows which listeners were
// called, how often and in what order.
class EventUtilsTest : public ::testing::Test {
 protected:
  Listener recorder(std::string name) {
    // The listener writes to _calls through this, so it must not be called once the fixture is
    // gone.
    return Listener::of([this, name](const Event&) { _calls += name; });
  }
  Node _node;
  std::string _calls;
};

TEST_F(EventUtilsTest, NoSourceFailsQuietly) {
  Listener l = recorder("a");
  EXPECT_FALSE(EventUtils::removeListener(nullptr, "e", l));
  EXPECT_FALSE(EventUtils::addListener(nullptr, "e", l));
  EXPECT_NO_THROW(EventUtils::setListening(true, nullptr, "e", l));
  EXPECT_NO_THROW(EventUtils::setListening(false, nullptr, "e", l));
}

TEST_F(EventUtilsTest, AddAndRemoveSucceedEvenForAnAbsentListener) {
  Listener l = recorder("a");
  // The result tells that there was a source to act on, not that the listener was found.
  EXPECT_TRUE(EventUtils::removeListener(&_node, "e", l)) << "removing an absent one succeeds";
  EXPECT_TRUE(EventUtils::addListener(&_node, "e", l));
  _node.dispatchEvent("e");
  EXPECT_TRUE(EventUtils::removeListener(&_node, "e", l));
  _node.dispatchEvent("e");
  EXPECT_EQ(_calls, "a");
}

TEST_F(EventUtilsTest, AddListenerTakesWeakBeforeCapture) {
  Listener l = recorder("c");
  // The arguments are named in place because two neighbouring booleans would compile in either
  // order.
  EventUtils::addListener(&_node, "e", l, /*weak=*/false, /*capture=*/true);
  _node.dispatchEvent("e");
  EXPECT_EQ(_calls, "") << "a capture listener is not called at the target";
  _node.capture("e");
  EXPECT_EQ(_calls, "c");
  // Without the last argument the removal concerns the other phase, so the capture listener stays
  // until the next call names its phase.
  EventUtils::removeListener(&_node, "e", l);
  EXPECT_TRUE(_node.hasEventListener("e")) << "removal names the phase";
  EventUtils::removeListener(&_node, "e", l, true);
  EXPECT_FALSE(_node.hasEventListener("e"));
}

TEST_F(EventUtilsTest, SetListeningAddsWithPriorityAndRemoves) {
  Listener first = recorder("1");
  Listener second = recorder("2");
  EventUtils::setListening(true, &_node, "e", first);
  EventUtils::setListening(true, &_node, "e", second, false, /*priority=*/5);
  _node.dispatchEvent("e");
  EXPECT_EQ(_calls, "21") << "the higher priority goes first";
  EventUtils::setListening(false, &_node, "e", second);
  // The first event added 21. By the next one the second listener is gone and the first is still
  // there, as this call had nothing to remove, so only a 1 is added.
  EventUtils::setListening(false, &_node, "e", std::nullopt);
  _node.dispatchEvent("e");
  EXPECT_EQ(_calls, "211") << "no listener changes nothing";
}

}  // namespace
}  // namespace zz
