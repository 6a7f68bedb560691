// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "gfx/SpriteSheet.hpp"
#include "platform/headless/HeadlessPlatform.hpp"

namespace zz {
namespace {

// Checks how a sprite sheet cuts an image into tiles, copies them onto its own canvas and plays
// ranges of them. Tests that need the whole grid build it through gridSheet, and they tell which
// tile is on show by comparing one canvas pixel with colourOf. Tile indices count from 0 along
// each row, while gotoAndPlay and gotoAndStop take frames counted from 1, so frame n shows tile n
// − 1. Playback moves either through update calls or, when self-driven, through the frames of a
// HeadlessPlatform.
constexpr int TILE = 10;
constexpr std::uint32_t EDGE = 0xFFFF00FF;

// The added 1 keeps tile 0 from being plain black: tile 0 gives 0xFF010203 and tile 5 gives
// 0xFF060C12. No tile of the grid shares a colour with EDGE or with transparent 0.
std::uint32_t colourOf(int tile) { return 0xFF000000u | std::uint32_t(tile + 1) * 0x010203u; }

// A 35 × 25 sheet of 10 × 10 tiles: 3 per row, 2 rows, each filled with its own colour; the
// partial column at x 30–34 and row at y 20–24 are magenta.
ImagePtr gridSheet() {
  auto sheet = Image::make(35, 25, EDGE);
  // The remainder gives the column and the quotient the row: i = 4 fills the square at (10, 10).
  for (int i = 0; i < 6; ++i)
    sheet->fillRect({double(i % 3 * TILE), double(i / 3 * TILE), TILE, TILE}, colourOf(i));
  return sheet;
}

std::shared_ptr<SpriteSheet> madeSheet() {
  auto sheet = std::make_shared<SpriteSheet>();
  sheet->init(gridSheet(), TILE, TILE);
  return sheet;
}

TEST(SpriteSheet, PartialTilesAreNeitherCountedNorDrawn) {
  auto sheet = madeSheet();
  EXPECT_EQ(sheet->rowLength(), 3);
  EXPECT_EQ(sheet->length(), 6) << "only whole tiles count";
  EXPECT_EQ(sheet->canvasBitmapData()->getPixel32(5, 5), colourOf(0)) << "init draws tile 0";
  sheet->drawTile(4);
  // Pixel (9, 9) is the tile's far corner, so a copy that was shifted or one pixel short would
  // show here.
  EXPECT_EQ(sheet->canvasBitmapData()->getPixel32(9, 9), colourOf(4)) << "tile 4 lies at (10, 10)";
  EXPECT_EQ(sheet->currentTile(), 4);

  // Index 6 equals length(), the first one out of range. The call must leave both the canvas and
  // the current tile as they were.
  sheet->drawTile(6);
  EXPECT_EQ(sheet->currentTile(), 4) << "no tile 6: the partial edge is never a tile";
  EXPECT_EQ(sheet->canvasBitmapData()->getPixel32(0, 0), colourOf(4));
  auto target = Image::make(TILE, TILE);
  EXPECT_FALSE(sheet->drawTileOutSide(6, *target));
  EXPECT_FALSE(sheet->drawTileOutSide(-1, *target));
  EXPECT_EQ(target->getPixel32(0, 0), 0u) << "nothing copied";
  EXPECT_TRUE(sheet->drawTileOutSide(2, *target));
  EXPECT_EQ(target->getPixel32(9, 9), colourOf(2)) << "no pixel of the magenta edge comes along";
  EXPECT_EQ(sheet->currentTile(), 4) << "copies for others leave the own canvas alone";
}

TEST(SpriteSheet, CopiesReplaceAlphaAndALaterInitKeepsTheCanvas) {
  auto sheet = std::make_shared<SpriteSheet>();
  auto clear = Image::make(TILE, TILE);  // fully transparent tile
  sheet->init(gridSheet(), TILE, TILE);
  const ImagePtr canvas = sheet->canvasBitmapData();
  // A copy that blended instead of replacing would leave tile 0's 0xFF010203 showing through the
  // transparent tile.
  sheet->init(clear, TILE, TILE);
  EXPECT_EQ(sheet->canvasBitmapData(), canvas) << "one canvas for the sheet's life";
  EXPECT_EQ(sheet->numChildren(), 1);
  EXPECT_EQ(canvas->getPixel32(3, 3), 0u) << "the transparent tile replaced the opaque pixels";
}

struct PlayCase {
  int from, to;
  std::vector<int> tiles;  // the tile shown after gotoAndPlay and after each update
};

// The repeated last entry of a row stands for an update that finds no further tile. For {3, 3}
// playing() is true right after gotoAndPlay and false only after that update.
TEST(SpriteSheet, RangesPlayForwardWithoutLooping) {
  const PlayCase CASES[] = {
      {1, 3, {0, 1, 2, 2}},
      {3, 3, {2, 2}},
      {5, 2, {4, 4}},     // a backward range stops on its first tile
      {5, 9, {4, 5, 5}},  // a range past the sheet ends on its last tile
  };
  for (const PlayCase& c : CASES) {
    auto sheet = madeSheet();
    sheet->gotoAndPlay(c.from, c.to);
    EXPECT_TRUE(sheet->playing());
    for (std::size_t i = 0; i < c.tiles.size(); ++i) {
      // Step 0 is the state gotoAndPlay leaves behind, so updating starts at step 1.
      if (i > 0) sheet->update();
      EXPECT_EQ(sheet->currentTile(), c.tiles[i]) << c.from << "-" << c.to << " step " << i;
    }
    EXPECT_FALSE(sheet->playing()) << c.from << "-" << c.to << " ends on its last tile";
  }
}

TEST(SpriteSheet, GotoAndStopOnTheShownTileMakesNoCopy) {
  auto sheet = madeSheet();
  sheet->gotoAndStop(3);
  // The version tells whether the canvas was written to: an equal number means that no tile was
  // copied.
  const auto version = sheet->canvasBitmapData()->version();
  sheet->gotoAndStop(3);
  EXPECT_EQ(sheet->canvasBitmapData()->version(), version) << "tile 2 is already shown";
  sheet->gotoAndStop(4);
  EXPECT_NE(sheet->canvasBitmapData()->version(), version);
  EXPECT_EQ(sheet->currentTile(), 3);
}

TEST(SpriteSheet, ASelfDrivenSheetAdvancesAtEachDisplayFrameUntilStopped) {
  HeadlessPlatform platform;
  auto sheet = madeSheet();
  // With true as third argument the sheet follows the display frames, so this test never calls
  // update().
  sheet->gotoAndPlay(1, 6, true);
  platform.advance(80);
  EXPECT_EQ(sheet->currentTile(), 2) << "two frames, two tiles";
  sheet->gotoAndStop(2);
  // 200 ms are five frames, enough to leave tile 1 if the sheet were still advancing.
  platform.advance(200);
  EXPECT_EQ(sheet->currentTile(), 1) << "gotoAndStop ends the self-driven advance";
  EXPECT_FALSE(sheet->playing());
  sheet->gotoAndPlay(5, 6, true);
  platform.advance(400);
  EXPECT_EQ(sheet->currentTile(), 5);
  EXPECT_FALSE(sheet->playing()) << "a finished range stops driving itself";
}

TEST(SpriteSheet, TileBoardsBecomeTheCanvasAndAreHandedOutAsCopies) {
  auto sheet = madeSheet();
  // Each inner list is a row of tile indices. The longest row sets the width and the number of
  // rows the height: here 3 × 2 cells, or 30 × 20 pixels.
  ImagePtr board = sheet->tileBoard({{5, 1, 0}, {3}});
  ASSERT_TRUE(board);
  EXPECT_EQ(board->width(), 3 * TILE);
  EXPECT_EQ(board->height(), 2 * TILE);
  EXPECT_EQ(board->getPixel32(15, 5), colourOf(1)) << "cell (1, 0)";
  EXPECT_EQ(board->getPixel32(5, 15), colourOf(3)) << "cell (0, 1)";
  EXPECT_EQ(board->getPixel32(25, 15), 0u) << "a short row leaves its cells transparent";
  EXPECT_NE(board, sheet->canvasBitmapData()) << "a copy, not the shown canvas";

  // The canvas still has the board's 30 × 20 pixels, and one tile overwrites just the first 10 ×
  // 10 of them.
  sheet->drawTile(2);
  EXPECT_EQ(sheet->canvasBitmapData()->getPixel32(5, 5), colourOf(2)) << "single tiles go top left";
  EXPECT_EQ(sheet->canvasBitmapData()->getPixel32(15, 5), colourOf(1))
      << "the rest of the board stays";
  EXPECT_EQ(board->getPixel32(5, 5), colourOf(5)) << "the handed-out copy is independent";
  EXPECT_EQ(sheet->tileBoard({}), nullptr) << "an empty board is refused";
}

}  // namespace
}  // namespace zz
