// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstring>

#include "game/pzCalm.hpp"
#include "game/zib/pzBubble.hpp"
#include "gfx/SpriteSheet.hpp"
#include "gfx/pzBitmapLoader.hpp"
#include "platform/display/PointerEvent.hpp"
#include "support/game/PlayFixture.hpp"

namespace zz {
namespace {

// Checks which picture the request bubble shows and how it opens, flashes and leaves. SetUp makes
// the creatures, the bubble's tile sheet and the bubble, then drops the creature on its place,
// because the side it faces decides between a plain and a mirrored tile. Tests change the colour,
// a bonus flag or the side, call update() themselves and recognise the tile by comparing pixels;
// the scale and the fades move with the frames alone.
class pzBubbleTest : public test::PlayFixture {
 protected:
  void SetUp() override {
    makeZibs();
    loadBubbleSheet();
    manager->make(manager->bubble);
    manager->state().myColor = "red";
    zib().fall("game");
    frames(20);
  }

  void loadBubbleSheet() {
    pzBitmapLoader loader(std::string(pz::IMAGES_FOLDER) + std::string(pz::BUBBLES_FILE));
    loader.load();
    ASSERT_TRUE(platform.runtime().runUntil([&] { return loader.data() != nullptr; }, 5000));
    manager->context().bubblesSheet = std::make_shared<SpriteSheet>();
    manager->context().bubblesSheet->init(loader.data(), pz::BUBBLE_WIDTH, pz::BUBBLE_HEIGHT);
  }

  // True when the bubble's canvas holds exactly tile `tile` of the bubble sheet.
  bool shows(int tile) {
    auto expected = Image::make(pz::BUBBLE_WIDTH, pz::BUBBLE_HEIGHT);
    manager->context().bubblesSheet->drawTileOutSide(tile, *expected);
    const auto& canvas = *bubble().canvasBitmapData();
    // Four bytes a pixel are compared, so a single differing pixel, even in alpha alone, makes the
    // tile not match.
    return std::memcmp(canvas.data(), expected->data(),
                       static_cast<std::size_t>(pz::BUBBLE_WIDTH) * pz::BUBBLE_HEIGHT * 4) == 0;
  }
  // The tile shown, or −1.
  int tileShown() {
    // The 26 tiles are two runs of 13, the mirrored pictures following the plain ones: red is 0
    // and 13, cake 9 and 22.
    for (int tile = 0; tile < 26; ++tile)
      if (shows(tile)) return tile;
    return -1;
  }

  pzBubble& bubble() { return *manager->bubble; }
};

TEST_F(pzBubbleTest, ShowsTheRequestForTheSideTheCreatureStandsOn) {
  bubble().show();
  bubble().update();
  EXPECT_EQ(tileShown(), 0) << "red, facing right";
  EXPECT_EQ(bubble().frameAge, 0);
  frames(3, [&] { bubble().update(); });
  EXPECT_EQ(bubble().frameAge, 3);

  manager->state().myColor = "cake";
  bubble().update();
  EXPECT_EQ(tileShown(), 9);
  EXPECT_EQ(bubble().frameAge, 0) << "a new request starts the age again";

  zib().swap(true);
  bubble().update();
  EXPECT_EQ(tileShown(), 9) << "the scale turns on a later frame of the jump";
  EXPECT_EQ(bubble().frameAge, 1);
  frames(8, [&] { bubble().update(); });
  EXPECT_EQ(tileShown(), 22) << "cake, mirrored";
  // The age stood at 1 before these 8 updates, so without a restart it would be 9 here.
  EXPECT_LT(bubble().frameAge, 8) << "the side change restarted the age";
}

TEST_F(pzBubbleTest, TheRainbowCyclesItsThreePicturesTwoFramesEach) {
  bubble().show();
  manager->state().bonus.inRainbow = true;
  std::vector<int> tiles;
  frames(8, [&] {
    bubble().update();
    tiles.push_back(tileShown());
  });
  // Counting updates from 0, update n shows tile 10 + n / 2 % 3: n = 5 gives 12 and n = 6 is back
  // at 10.
  EXPECT_EQ(tiles, (std::vector<int>{10, 10, 11, 11, 12, 12, 10, 10}));
}

TEST_F(pzBubbleTest, AFlipWithoutAJumpMovesThePictureOnTheSameFrame) {
  bubble().show();
  bubble().update();
  zib().swap(false);
  EXPECT_EQ(tileShown(), 13) << "red, mirrored, drawn by the flip itself";
  EXPECT_EQ(zib().x(), pz::ZIB_PLAYING_X) << "a flip does not move the creature";
}

TEST_F(pzBubbleTest, ARequestChangeSpringsTheBubbleOpenAndFlashesTheGlow) {
  bubble().show();
  bubble().changeColorAnim();
  EXPECT_EQ(bubble().scaleY(), 0);
  EXPECT_TRUE(bubble().glow()->visible());
  double brightest = 0;
  // The alpha is sampled once a frame, 40 ms apart, so its peak can fall between two samples and
  // the check below asks for 0.8 rather than 1.
  frames(13, [&] { brightest = std::max(brightest, bubble().glow()->alpha()); });
  EXPECT_GT(brightest, 0.8) << "the glow passes through full opacity";
  EXPECT_EQ(bubble().glow()->alpha(), 0);
  frames(10);
  EXPECT_DOUBLE_EQ(bubble().scaleY(), 1);
}

TEST_F(pzBubbleTest, InCalmModeTheBubbleGrowsWithoutOvershootAndNeverFlashes) {
  pzCalm::set(true, nullptr);
  bubble().show();
  bubble().changeColorAnim();
  double tallest = 0;
  double brightest = 0;
  frames(25, [&] {
    tallest = std::max(tallest, bubble().scaleY());
    // A hidden glow counts as 0, since its alpha says nothing about what is on screen.
    brightest = std::max(brightest, bubble().glow()->visible() ? bubble().glow()->alpha() : 0.0);
  });
  EXPECT_DOUBLE_EQ(bubble().scaleY(), 1);
  EXPECT_LE(tallest, 1.0) << "no spring past its size";
  bubble().blink();
  frames(13, [&] {
    brightest = std::max(brightest, bubble().glow()->visible() ? bubble().glow()->alpha() : 0.0);
  });
  EXPECT_EQ(brightest, 0) << "neither a request nor an error flashes the glow";
}

TEST_F(pzBubbleTest, HidingFadesOutAndRemovingLeavesNoGlowNorTaps) {
  manager->state().mode = pzMode::Classic;
  bubble().show();
  // The glow is set flashing first, so that remove() has a flash under way to end.
  bubble().blink();
  EXPECT_TRUE(bubble().touch()->hasEventListener(PointerEvent::TAP));
  bubble().remove();
  EXPECT_FALSE(bubble().inside);
  EXPECT_EQ(bubble().parent(), nullptr);
  EXPECT_FALSE(bubble().glow()->visible());
  EXPECT_FALSE(bubble().touch()->hasEventListener(PointerEvent::TAP));

  bubble().show();
  bubble().hide();
  frames(13);
  EXPECT_FALSE(bubble().inside) << "removed once faded";

  // The mode is changed before show(), which is where the tap listener is added or left out.
  manager->state().mode = pzMode::Baby;
  bubble().show();
  EXPECT_FALSE(bubble().touch()->hasEventListener(PointerEvent::TAP))
      << "taps count only in classic";
}

}  // namespace
}  // namespace zz
