// SPDX-License-Identifier: GPL-3.0-or-later
// The intro menu and the mode choice: what their buttons raise and set, and when they take taps.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <vector>

#include "game/screens/pzInfo.hpp"
#include "game/screens/pzIntro.hpp"
#include "game/screens/pzModer.hpp"
#include "game/screens/pzOptions.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"
#include "support/game/ScreenFixture.hpp"

namespace zz::test {
namespace {

class IntroTest : public ScreenFixture {
 protected:
  IntroTest() {
    manager->make(manager->info);
    manager->make(manager->options);
    manager->make(manager->intro);
  }
  pzIntro& intro() { return *manager->intro; }
  DisplayObjectPtr button(std::string_view name) { return child(intro().mc, {"stick", name}); }
};

TEST_F(IntroTest, PlayRaisesTheMenuSelectionWithAClickOnceTheButtonsHaveRisen) {
  auto selections = count(intro(), pz::MENU_SELECTION);
  intro().show();
  // Two frames more than the 18 checked next, so the clip must have stopped there and not merely
  // be passing.
  frames(20);
  EXPECT_EQ(intro().mc->currentFrame(), 18) << "the clip stops with its buttons up";
  tapOn(button("_play"));
  EXPECT_EQ(selections->n, 1);
  EXPECT_EQ(clicks(), 1u);
}

TEST_F(IntroTest, HelpAndOptionsOpenTheirScreensOnTop) {
  intro().show();
  frames(20);
  tapOn(button("_help"));
  EXPECT_TRUE(manager->info->inside);
  // The info screen opened over the menu, so it is taken away before the next button is tapped.
  manager->info->hide();
  frames(25);  // the first click has played out
  tapOn(button("_options"));
  EXPECT_TRUE(manager->options->inside);
  // Children are drawn in index order, so the last index means in front of all the others.
  EXPECT_EQ(manager->getChildIndex(*manager->options->mc), manager->numChildren() - 1)
      << "on top of the intro";
  EXPECT_EQ(clicks(), 2u);
}

TEST_F(IntroTest, HidingSinksTheButtonsAwayAndIgnoresTapsUntilTheClipIsGone) {
  auto selections = count(intro(), pz::MENU_SELECTION);
  intro().show();
  frames(20);
  intro().hide();
  // Two frames into the fade-out the clip is still inside, which lets the tap test the buttons and
  // not an empty stage; ten more frames then see it removed.
  frames(2);
  tapOn(button("_play"));
  EXPECT_EQ(selections->n, 0) << "a tap during the fade-out reaches nobody";
  EXPECT_TRUE(intro().inside);
  frames(10);
  EXPECT_FALSE(intro().inside) << "removed on GONE";
  EXPECT_EQ(clicks(), 0u);
}

// Every creature is drawn with a dark outline, and the sky, hills and rainbow behind the intro
// are light: an outline pixel under a button or the title is a creature in the way. (Outside
// the picture there are no pixels.)
bool outlined(std::uint32_t argb) {
  return argb >> 24 == 255 && std::max({argb >> 16 & 255, argb >> 8 & 255, argb & 255}) < 150;
}

TEST_F(IntroTest, TheCreaturesOnTheMenuArtLeaveTheButtonsAndTheTitleClear) {
  intro().show();
  frames(20);
  auto art = std::dynamic_pointer_cast<Bitmap>(manager->root()->getChildByName("first"));
  ASSERT_TRUE(art && art->image());
  const Image& image = *art->image();
  ASSERT_EQ(image.width(), 1024);
  // Room for buttons grown a little bigger than they are.
  constexpr int MARGIN = 12;
  int leftOfButtons = 1024, rightOfButtons = 0;
  for (std::string_view name : {"title", "_help", "_play", "_options"}) {
    SCOPED_TRACE(name);
    auto shown = name == "title" ? child(intro().mc, {name}) : button(name);
    ASSERT_TRUE(shown);
    const auto b = shown->getBounds(nullptr);
    if (name != "title") {
      leftOfButtons = std::min(leftOfButtons, int(b.x) - MARGIN);
      rightOfButtons = std::max(rightOfButtons, int(b.x + b.width) + MARGIN);
    }
    int outline = 0;
    for (int y = int(b.y) - MARGIN; y < int(b.y + b.height) + MARGIN; ++y)
      for (int x = int(b.x) - MARGIN; x < int(b.x + b.width) + MARGIN; ++x)
        outline += outlined(image.getPixel32(x, y));
    EXPECT_EQ(outline, 0) << "outline pixels within " << MARGIN << " px";
  }
  // And the creatures are there, on both sides of the buttons.
  int left = 0, right = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (!outlined(image.getPixel32(x, y))) continue;
      if (x < leftOfButtons) ++left;
      if (x >= rightOfButtons) ++right;
    }
  EXPECT_GT(left, 2000) << "the yellow creature at the left";
  EXPECT_GT(right, 4000) << "the pink and blue at the right";
}

// Alike but for the rounding of an edge drawn at another origin.
bool near(std::uint32_t a, std::uint32_t b) {
  for (int shift : {0, 8, 16, 24})
    if (std::abs(int(a >> shift & 255) - int(b >> shift & 255)) > 4) return false;
  return true;
}

// As the buttons rise, the creatures blink in turn: pictures of their faces with the eyes shut,
// each laid over the backdrop where that face is, so that it matches the backdrop but for the
// eyes. At rest nothing blinks, so the intro is not drawn again.
TEST_F(IntroTest, EachCreatureBlinksInTurnOverItsOwnFaceAsTheButtonsRise) {
  auto art = std::dynamic_pointer_cast<Bitmap>(manager->root()->getChildByName("first"));
  ASSERT_TRUE(art && art->image());
  intro().show();
  std::set<const Image*> faces;
  for (int frame = 2; frame <= 18; ++frame, frames(1)) {
    ASSERT_EQ(intro().mc->currentFrame(), frame);
    std::vector<std::shared_ptr<Bitmap>> shown;
    for (int i = 0; i < intro().mc->numChildren(); ++i)
      if (auto c = intro().mc->getChildAt(i); c->name() == "blink")
        shown.push_back(std::dynamic_pointer_cast<Bitmap>(c));
    ASSERT_LE(shown.size(), 1u) << "one blink at a time, on frame " << frame;
    if (shown.empty()) continue;
    const std::shared_ptr<Bitmap>& face = shown.front();
    ASSERT_TRUE(face && face->image());
    if (!faces.insert(face->image().get()).second) continue;
    const auto at = face->getBounds(nullptr);
    const Image& shut = *face->image();
    const Image& backdrop = *art->image();
    int edgeOff = 0, changed = 0;
    for (int y = 0; y < shut.height(); ++y)
      for (int x = 0; x < shut.width(); ++x) {
        const int bx = int(at.x) + x, by = int(at.y) + y;
        if (bx >= backdrop.width()) continue;  // beyond the screen's edge
        const bool same = near(shut.getPixel32(x, y), backdrop.getPixel32(bx, by));
        const bool edge = x == 0 || y == 0 || x == shut.width() - 1 || y == shut.height() - 1;
        edgeOff += edge && !same;
        changed += !same;
      }
    EXPECT_EQ(edgeOff, 0) << "its edge matches the backdrop: the picture lies where it was cut";
    EXPECT_GT(changed, shut.width() * shut.height() / 10) << "the eyes are shut";
  }
  EXPECT_EQ(faces.size(), 3u) << "each of the three creatures blinks";
  EXPECT_EQ(intro().mc->currentFrame(), 18);
  EXPECT_EQ(intro().mc->getChildByName("blink"), nullptr) << "at rest, the eyes are open";
}

class ModerTest : public ScreenFixture {
 protected:
  ModerTest() { manager->make(manager->moder); }
  pzModer& moder() { return *manager->moder; }
};

TEST_F(ModerTest, ClassicAndBabySetTheModeTraceItAndRaiseTheSelection) {
  for (std::string_view mode : {"baby", "classic"}) {
    SCOPED_TRACE(mode);
    manager->state().mode = pzMode::Time;
    auto selected = count(moder(), pz::MODE_SELECTED);
    moder().show();
    frames(8);
    tapOn(child(moder().mc, {mode, mode}));
    EXPECT_EQ(pz::nameOf(manager->state().mode), mode);
    EXPECT_EQ(selected->n, 1);
    EXPECT_EQ(traces.lines().back(), "Mode is: " + std::string(mode));
    moder().hide();
  }
  EXPECT_EQ(clicks(), 2u);
}

TEST_F(ModerTest, TheTimePanelShowsWithoutAButtonToChoose) {
  auto selected = count(moder(), pz::MODE_SELECTED);
  moder().show();
  frames(8);
  auto panel = child(moder().mc, {"time"});
  EXPECT_TRUE(panel->visible());
  EXPECT_FALSE(child(panel, {"time"})->visible());
  tapOn(panel);
  EXPECT_EQ(selected->n, 0);
  EXPECT_EQ(manager->state().mode, pzMode::Classic);
  EXPECT_EQ(clicks(), 0u);
}

TEST_F(ModerTest, AHiddenModeScreenTakesNoTaps) {
  auto selected = count(moder(), pz::MODE_SELECTED);
  moder().show();
  frames(8);
  auto classic = child(moder().mc, {"classic", "classic"});
  // Measured while the screen is up, since the tap below goes to a point and not to an object: a
  // button at x 100 and 40 wide is tapped at 120.
  const auto b = classic->getBounds(nullptr);
  moder().hide();
  EXPECT_FALSE(moder().inside);
  platform.tap({b.x + b.width / 2, b.y + b.height / 2});
  EXPECT_EQ(selected->n, 0);
}

}  // namespace
}  // namespace zz::test
