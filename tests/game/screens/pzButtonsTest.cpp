// SPDX-License-Identifier: GPL-3.0-or-later
// A screen's buttons: a name its clip lacks costs that button only, with a trace line; taps
// count only while the buttons listen.

#include "game/pzButtons.hpp"
#include "support/game/ScreenFixture.hpp"

namespace zz::test {
namespace {

using ButtonsTest = ScreenFixture;

TEST_F(ButtonsTest, AMissingButtonIsTracedAndTheOthersStillWork) {
  auto clip = manager->clips().create("optionsMC");
  manager->addChild(clip);
  std::vector<std::string> tapped;
  pzButtons buttons(manager->context(), *clip, {"_back", "_nowhere"},
                    [&](const std::string& name) { tapped.push_back(name); });
  EXPECT_EQ(traces.lines().back(), "ERROR - screens: no button '_nowhere'");
  EXPECT_EQ(buttons.get("_nowhere"), nullptr);

  tapOn(buttons.get("_back"));
  EXPECT_TRUE(tapped.empty()) << "not listening yet";
  buttons.listen(true);
  buttons.listen(true);
  tapOn(buttons.get("_back"));
  EXPECT_EQ(tapped, std::vector<std::string>{"_back"})
      << "one subscription however often turned on";
  buttons.listen(false);
  tapOn(buttons.get("_back"));
  EXPECT_EQ(tapped.size(), 1u);
}

}  // namespace
}  // namespace zz::test
