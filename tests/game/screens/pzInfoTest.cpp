// SPDX-License-Identifier: GPL-3.0-or-later
// The info pager and the loading layer.

#include <tuple>

#include "game/screens/pzInfo.hpp"
#include "game/screens/pzMidLoader.hpp"
#include "support/game/ScreenFixture.hpp"

namespace zz::test {
namespace {

// Turns the info pages by tapping the pager's own buttons and compares the page number, the
// buttons' "on" and "off" faces and the count of clicks after each turn. A tap that turns no page
// must also make no click. The last test builds the loading layer by itself from the manager's
// context and checks where it is placed.
class InfoTest : public ScreenFixture {
 protected:
  InfoTest() { manager->make(manager->info); }
  pzInfo& info() { return *manager->info; }
  std::string face(std::string_view button) {
    return std::dynamic_pointer_cast<MovieClip>(child(info().mc, {button}))->currentFrameLabel();
  }
  void tapButton(std::string_view name) { press(info().mc, name); }
};

TEST_F(InfoTest, ThePagerTurnsWithinItsPagesAndSaysWhichWayIsOpen) {
  info().show();
  ASSERT_GT(info().pages(), 1);
  EXPECT_EQ(info().page(), 1);
  EXPECT_EQ(face("_back"), "off");
  EXPECT_EQ(face("_next"), "on");
  tapButton("_back");
  EXPECT_EQ(info().page(), 1);
  EXPECT_EQ(clicks(), 0u) << "nothing at all happens before the first page";
  // The pager stands on page 1, so one tap fewer than there are pages reaches the last: with 4
  // pages, i runs 1, 2, 3.
  for (int i = 1; i < info().pages(); ++i) tapButton("_next");
  EXPECT_EQ(info().page(), info().pages());
  EXPECT_EQ(face("_back"), "on");
  EXPECT_EQ(face("_next"), "off");
  const auto turns = clicks();
  tapButton("_next");
  EXPECT_EQ(info().page(), info().pages());
  EXPECT_EQ(clicks(), turns) << "nor after the last";
  tapButton("_back");
  EXPECT_EQ(info().page(), info().pages() - 1);
  EXPECT_EQ(face("_next"), "on");
}

TEST_F(InfoTest, EveryPageLiesInsideThePanel) {
  info().show();
  // The clip's bounds take in whatever it contains, so a later page that stuck out of the panel
  // would change them. Page 1 gives the measure for the rest.
  const auto panel = info().mc->getBounds(nullptr);
  for (int page = 2; page <= info().pages(); ++page) {
    tapButton("_next");
    const auto b = info().mc->getBounds(nullptr);
    EXPECT_EQ(std::tie(b.x, b.y, b.width, b.height),
              std::tie(panel.x, panel.y, panel.width, panel.height))
        << "page " << page;
  }
}

TEST_F(InfoTest, CloseRemovesThePagerAndItOpensOnPageOneAgain) {
  info().show();
  tapButton("_next");
  tapButton("_close");
  EXPECT_FALSE(info().inside);
  EXPECT_EQ(clicks(), 2u);
  info().show();
  EXPECT_EQ(info().page(), 1);
  EXPECT_EQ(face("_back"), "off");
}

TEST_F(InfoTest, TheLoadingLayerIsInvisibleAndPlacedHighInTheMiddle) {
  pzMidLoader loader(manager->context());
  loader.show();
  EXPECT_TRUE(loader.inside);
  EXPECT_FALSE(loader.mc->visible());
  // Centred across, but with 30% of the free height above it: a layer 100 high on a stage 500 high
  // would lie at y = 120.
  EXPECT_DOUBLE_EQ(loader.mc->x(), (pz::WIDTH - loader.mc->width()) / 2);
  EXPECT_DOUBLE_EQ(loader.mc->y(), 0.3 * (pz::HEIGHT - loader.mc->height()));
  loader.hide();
  EXPECT_FALSE(loader.inside);
}

}  // namespace
}  // namespace zz::test
