// SPDX-License-Identifier: GPL-3.0-or-later
// The creature choice: only a landed creature can be chosen, and only once.

#include "game/screens/pzChoose.hpp"
#include "support/game/ScreenFixture.hpp"

namespace zz::test {
namespace {

// Lets the creatures fall in under the chooser and taps them by colour, in the air and after
// landing. A choice is followed in three places that must agree: the ZIB_SELECTED event, the
// manager's myZib and the trace. The number of frames run before a tap decides whether a creature
// has landed, so it matters in each test.
class ChooseTest : public ScreenFixture {
 protected:
  ChooseTest() {
    makeZibs();
    // Starts with nobody chosen, so a myZib found later must come from a tap.
    manager->zibs->myZib = nullptr;
    manager->make(manager->chooser);
  }
  pzChoose& chooser() { return *manager->chooser; }
  void tapZib(std::string_view color) { tapOn(zib(color).touch); }
  void fallFrames(int n) {
    frames(n, [&] { manager->zibs->update(); });
  }
};

TEST_F(ChooseTest, TheBackdropLiesInItsPlaceAndEveryCreatureFallsIn) {
  chooser().show();
  EXPECT_EQ(chooser().mc->x(), pz::CHOOSE_X);
  EXPECT_EQ(chooser().mc->y(), pz::CHOOSE_Y);
  fallFrames(25);
  for (const auto& z : manager->zibs->allZibs) EXPECT_TRUE(z->choosable) << z->name;
}

TEST_F(ChooseTest, AFallingCreatureIgnoresTapsALandedOneIsChosenOnce) {
  auto selected = count(chooser(), pz::ZIB_SELECTED);
  chooser().show();
  fallFrames(3);
  tapZib("pink");
  EXPECT_EQ(selected->n, 0) << "pink is still falling";
  EXPECT_EQ(manager->zibs->myZib, nullptr);
  fallFrames(25);
  tapZib("pink");
  EXPECT_EQ(selected->n, 1);
  EXPECT_EQ(manager->zibs->myZib, &zib("pink"));
  EXPECT_EQ(traces.lines().back(), "pink zibzib was selected.");
  // Gives the first click time to play out, so that the single click counted at the end also
  // speaks for the two later taps.
  frames(25);
  tapZib("blue");
  tapZib("pink");
  EXPECT_EQ(selected->n, 1) << "the first choice ends the choice";
  EXPECT_EQ(manager->zibs->myZib, &zib("pink"));
  EXPECT_EQ(clicks(), 1u);
}

TEST_F(ChooseTest, HidingTakesTheBackdropAndLeavesTheCreatures) {
  chooser().show();
  fallFrames(25);
  const double x = zib("blue").x();
  chooser().hide();
  EXPECT_FALSE(chooser().inside);
  EXPECT_EQ(zib("blue").x(), x);
  EXPECT_TRUE(zib("blue").inside);
}

}  // namespace
}  // namespace zz::test
