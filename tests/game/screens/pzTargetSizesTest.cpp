// SPDX-License-Identifier: GPL-3.0-or-later
// Every button a child uses is at least 76 x 76 pixels of the 1024 x 600 screen (about 20 mm on
// a 7-inch tablet), measured in its screen's clip as the clip libraries draw it. The controls
// for grown-ups (the gate's pad, the parents' corner, the sleeping screen's, the rate request's
// way to the store) may be smaller and are not listed.

#include <string>
#include <vector>

#include "support/game/ScreenFixture.hpp"

namespace zz::test {
namespace {

using TargetSizesTest = ScreenFixture;

TEST_F(TargetSizesTest, EveryButtonAChildUsesIsAtLeast76By76) {
  constexpr double SMALLEST = 76;
  struct Target {
    const char* symbol;
    std::vector<std::string_view> path;
  };
  const Target targets[] = {
      {"introMC", {"stick", "_play"}},
      {"introMC", {"stick", "_help"}},
      {"introMC", {"stick", "_options"}},
      {"moderMC", {"classic", "classic"}},
      {"moderMC", {"baby", "baby"}},
      {"infoMC", {"_back"}},
      {"infoMC", {"_next"}},
      {"infoMC", {"_close"}},
      {"optionsMC", {"_back"}},
      {"optionsMC", {"_reset"}},
      {"optionsMC", {"_music"}},
      {"optionsMC", {"_effects"}},
      {"optionsMC", {"_tutorial"}},
      {"sidePanelGameMC", {"_pause"}},
      {"pauseMC", {"_resume"}},
      {"pauseMC", {"_retry"}},
      {"pauseMC", {"_menu"}},
      {"pauseMC", {"_help"}},
      {"pauseMC", {"_options"}},
      {"levelUpMC", {"_next"}},
      {"gameOverMC", {"_retry"}},
      {"gameOverMC", {"_menu"}},
      {"rateMC", {"_no"}},
  };
  for (const Target& t : targets) {
    const auto screen = manager->clips().create(t.symbol);
    DisplayObjectPtr at = screen;
    for (std::string_view name : t.path) at = child(at, {name});
    const std::string name = std::string(t.symbol) + " " + std::string(t.path.back());
    ASSERT_NE(at, nullptr) << name;
    const auto b = at->getBounds(screen.get());
    EXPECT_GE(b.width, SMALLEST) << name;
    EXPECT_GE(b.height, SMALLEST) << name;
  }
}

}  // namespace
}  // namespace zz::test
