// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "constants/pz.hpp"
#include "gfx/SpriteSheet.hpp"
#include "gfx/pzBackground.hpp"
#include "platform/display/Shape.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {
namespace {

// Checks a pair of backgrounds that share one layer, one piece of menu art and one tile sheet, all
// reached through the Host interface that the fixture implements. Frame 1 shows the menu art, and
// a frame n above it shows tile n − 2 of the sheet. A change of background is a show on one and a
// hide on the other with the same direction, and a slide moves only while the platform's time is
// advanced.
constexpr std::uint32_t TILE0 = 0xFF102030;
constexpr std::uint32_t TILE1 = 0xFF405060;

// The owner of the pair, as the game's manager is: a layer, the menu art and the sheet.
class BackgroundTest : public ::testing::Test, public pzBackground::Host {
 protected:
  BackgroundTest() {
    // Two tiles side by side: the whole image gets the first colour, then the right half the
    // second.
    auto image = Image::make(2 * pz::BG_WIDTH, pz::BG_HEIGHT, TILE0);
    image->fillRect({pz::BG_WIDTH, 0, pz::BG_WIDTH, pz::BG_HEIGHT}, TILE1);
    _sheet->init(image, pz::BG_WIDTH, pz::BG_HEIGHT);
    _platform.stage().addChild(_layer);
  }

  DisplayObjectContainer& backgroundLayer() override { return *_layer; }
  DisplayObjectPtr menuArt() override { return _art; }
  SpriteSheet* backgroundSheet() override { return _sheet.get(); }

  // Members are built in this order and destroyed in reverse, so the platform outlives the display
  // objects. The backgrounds come last because they refer to this fixture as their host; the sheet
  // gets its image only afterwards, in the constructor's body.
  HeadlessPlatform _platform;
  std::shared_ptr<Sprite> _layer = std::make_shared<Sprite>();
  std::shared_ptr<Shape> _art = std::make_shared<Shape>();
  std::shared_ptr<SpriteSheet> _sheet = std::make_shared<SpriteSheet>();
  std::shared_ptr<pzBackground> _bg1 = std::make_shared<pzBackground>(*this);
  std::shared_ptr<pzBackground> _bg2 = std::make_shared<pzBackground>(*this);
};

TEST_F(BackgroundTest, AHalfSizeCanvasFillsTheScreenSmoothly) {
  // The arguments are the frame, whether to slide, and the slide's direction.
  _bg1->show(3, false, 1);
  EXPECT_EQ(_bg1->parent(), _layer.get());
  EXPECT_EQ(_bg1->cur(), _bg1->canvasBitmap());
  EXPECT_EQ(_bg1->canvasBitmapData()->getPixel32(100, 100), TILE1) << "frame 3 is tile 1";
  EXPECT_EQ(_bg1->canvasBitmap()->scaleX(), 2);
  EXPECT_EQ(_bg1->canvasBitmap()->scaleY(), 2);
  EXPECT_TRUE(_bg1->canvasBitmap()->smoothing());
  EXPECT_TRUE(_bg1->cacheAsBitmap());
  // At scale 2 this screen pixel comes from (500, 295) on the canvas.
  EXPECT_EQ(_platform.pixel(1000, 590), TILE1) << "the screen's far corner shows the tile";
}

TEST_F(BackgroundTest, TheMenuArtMovesToWhicheverBackgroundShowsFrameOne) {
  _bg1->show(1, false, 1);
  EXPECT_EQ(_art->parent(), _bg1.get());
  // Frame 2 has no use for the art, so nothing takes it away from the first background.
  _bg2->show(2, true, 1);
  _bg1->hide(true, 1);
  EXPECT_EQ(_art->parent(), _bg1.get()) << "the outgoing background keeps the art while it slides";
  // Longer than the half second that a slide takes.
  _platform.advance(600);
  EXPECT_EQ(_bg1->parent(), nullptr) << "removed once its slide is over";
  EXPECT_EQ(_bg2->canvasBitmapData()->getPixel32(0, 0), TILE0);

  _bg1->show(1, true, -1);
  _bg2->hide(true, -1);
  EXPECT_EQ(_art->parent(), _bg1.get())
      << "the first background, still holding the art, shows it again";
  EXPECT_EQ(_bg1->cur(), _art);

  _bg2->show(1, false, 1);
  EXPECT_EQ(_art->parent(), _bg2.get());
  _bg2->gotoAndStop(2);
  EXPECT_EQ(_art->parent(), nullptr) << "a background that shows another frame lets go of the art";
}

TEST_F(BackgroundTest, SlidesMoveBothBackgroundsTheSameWayOverHalfASecond) {
  _bg1->show(2, false, 1);
  _bg2->show(3, true, -1);
  _bg1->hide(true, -1);
  EXPECT_EQ(_bg2->x(), -1024) << "direction −1: the new one enters from the left";
  _platform.advance(240);
  // Only bounds are checked in mid-slide, so the test does not depend on the curve of the
  // movement.
  EXPECT_GT(_bg2->x(), -1024);
  EXPECT_LT(_bg2->x(), 0);
  EXPECT_GT(_bg1->x(), 0) << "both move right together";
  // 240 + 260 ms make exactly the 500 ms of the slide, so the end positions must be exact.
  _platform.advance(260);
  EXPECT_EQ(_bg2->x(), 0);
  EXPECT_EQ(_bg1->x(), 1024);
  EXPECT_EQ(_bg1->parent(), nullptr);
  EXPECT_EQ(_bg2->parent(), _layer.get());
}

TEST_F(BackgroundTest, AFrameBeyondTheSheetIsTraced) {
  TraceCapture trace;
  // The sheet has two tiles, so 3 is the last frame it can serve.
  _bg1->show(40, false, 1);
  ASSERT_EQ(trace.lines().size(), 1u);
  EXPECT_NE(trace.lines()[0].find("40"), std::string::npos);
  EXPECT_EQ(_bg1->cur(), _bg1->canvasBitmap());
}

}  // namespace
}  // namespace zz
