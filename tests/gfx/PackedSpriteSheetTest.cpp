// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "gfx/PackedSpriteSheet.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "platform/runtime/ErrorEvent.hpp"
#include "platform/runtime/Trace.hpp"
#include "support/TempPackageFolder.hpp"

namespace zz {
namespace {

// Builds packed sprite sheets from small XML descriptions and checks their frames, the pixels they
// draw, their errors, reloading and self-driven play. The fixture writes a description to a
// temporary package, makes a sheet over it with a listener for each outcome and advances the
// platform, which is when the outcome arrives; _heard then holds the events of that one load.
// Drawing goes into images filled beforehand with a marker colour, so that drawn, cleared and
// untouched pixels can be told apart. The last test needs no sheet and compares names directly.
constexpr std::uint32_t PICTURE = 0xFF3366CC;
constexpr std::uint32_t JUNK = 0xFF0F0F0F;

// A packed image: the picture of frame "b" (100 × 50) at (0, 0), that of frame "a" (360 × 382,
// untrimmed) at (0, 50) in another colour.
ImagePtr packedImage() {
  auto image = Image::make(400, 432);
  image->fillRect({0, 0, 100, 50}, PICTURE);
  image->fillRect({0, 50, 360, 382}, 0xFFAA0000);
  return image;
}

// Frame "b" is trimmed: its 100 × 50 picture sits 10 columns in and 4 rows down in a 360 × 382
// frame, so it covers columns 10 to 109 and rows 4 to 53. The element that is not a SubTexture
// carries a name too, which shows that a name alone does not make a frame.
const char* const DESCRIPTION = R"(<TextureAtlas imagePath="x.png">
  <SubTexture name="b" x="0" y="0" width="100" height="50" frameX="-10" frameY="-4"
              frameWidth="360" frameHeight="382" rotated="false"/>
  <Comment name="not a frame"/>
  <SubTexture name="a" x="0" y="50" width="360" height="382" frameX="0" frameY="0"
              frameWidth="360" frameHeight="382"/>
</TextureAtlas>)";

class PackedSheetTest : public ::testing::Test {
 protected:
  // A sheet over `description`, loaded; what it sent (READY, or ERROR and its text).
  std::shared_ptr<PackedSpriteSheet> load(std::string_view description,
                                          ImagePtr image = packedImage()) {
    _package.write("sheet.xml", description);
    _heard.clear();
    auto sheet = std::make_shared<PackedSpriteSheet>(
        std::move(image), "sheet.xml",
        Listener::of([this](const Event& e) { _heard.push_back(e.type()); }),
        Listener::of([this](const Event& e) {
          _heard.push_back(e.type());
          _heard.push_back(static_cast<const ErrorEvent&>(e).text());
        }));
    // The sheet reports when the platform runs, not from its constructor, so without this step
    // _heard would stay empty.
    _platform.advance(0);
    return sheet;
  }

  HeadlessPlatform _platform;
  test::TempPackageFolder _package;
  std::vector<std::string> _heard;
};

TEST_F(PackedSheetTest, FramesAreReadInNameOrderAndOtherChildrenIgnored) {
  auto sheet = load(DESCRIPTION);
  ASSERT_EQ(_heard, std::vector<std::string>{"spriteSheetReady"});
  ASSERT_EQ(sheet->length(), 2);
  EXPECT_EQ(sheet->frames()[0]->name, "a") << "the file gives b first";
  EXPECT_EQ(sheet->frames()[1]->frameX, 10) << "offsets are negated as they are read";
  EXPECT_EQ(sheet->frames()[1]->frameY, 4);
  EXPECT_EQ(sheet->tileWidth(), 360);
  EXPECT_EQ(sheet->tileHeight(), 382);
  EXPECT_EQ(sheet->numChildren(), 1) << "the own canvas";
  EXPECT_EQ(sheet->canvas()->getPixel32(359, 381), 0xFFAA0000u) << "frame 0 is drawn when ready";
}

TEST_F(PackedSheetTest, ATrimmedFrameLeavesExactlyItsPictureAndTransparentMargins) {
  auto sheet = load(DESCRIPTION);
  // The target is larger than the 360 × 382 frame, which leaves columns from 360 and rows from 382
  // to show whether the drawing goes past it.
  auto target = Image::make(400, 400, JUNK);
  ASSERT_TRUE(sheet->drawTileOutSide(1, *target));
  struct Probe {
    int x, y;
    std::uint32_t expected;
    const char* where;
  };
  const Probe PROBES[] = {
      {10, 4, PICTURE, "picture's top-left corner"},
      {109, 53, PICTURE, "its bottom-right corner"},
      {50, 3, 0, "row 3, above it"},
      {50, 54, 0, "row 54, below it"},
      {50, 381, 0, "the frame's last row"},
      {9, 20, 0, "column 9, left of it"},
      {110, 20, 0, "column 110, right of it"},
      {359, 20, 0, "the frame's last column"},
      {0, 0, 0, "the frame's corner"},
      {360, 20, JUNK, "outside the frame area"},
      {20, 382, JUNK, "below the frame area"},
  };
  for (const Probe& p : PROBES)
    EXPECT_EQ(target->getPixel32(p.x, p.y), p.expected)
        << p.where << " (" << p.x << ", " << p.y << ")";

  // This is drawn over the trimmed frame on the same target, so nothing of the earlier picture or
  // its cleared margins may remain.
  ASSERT_TRUE(sheet->drawTileOutSide(0, *target));
  EXPECT_EQ(target->getPixel32(0, 0), 0xFFAA0000u) << "an untrimmed frame has no margins to clear";
  EXPECT_EQ(target->getPixel32(359, 381), 0xFFAA0000u);
  EXPECT_FALSE(sheet->drawTileOutSide(2, *target)) << "beyond the frames";
}

TEST_F(PackedSheetTest, UnreadableDescriptionsFailTheWholeSheet) {
  struct Case {
    const char* what;
    std::string xml;
  };
  // The first description also holds a second frame without the negative x: one bad frame is
  // enough to leave the sheet with none.
  const Case CASES[] = {
      {"a negative x",
       R"(<a><SubTexture name="a" x="-1" width="5" height="5" frameWidth="5" frameHeight="5"/>
                           <SubTexture name="b" width="5" height="5" frameWidth="5" frameHeight="5"/></a>)"},
      {"a width that is no number",
       R"(<a><SubTexture name="a" width="wide" frameWidth="5" frameHeight="5"/></a>)"},
      {"no SubTexture at all", "<a><Other/></a>"},
      {"frames of no size", R"(<a><SubTexture name="a" width="5" height="5"/></a>)"},
      {"no XML", "SubTexture"},
  };
  for (const Case& c : CASES) {
    TraceCapture trace;
    auto sheet = load(c.xml);
    ASSERT_EQ(_heard.size(), 2u) << c.what;
    EXPECT_EQ(_heard[0], "spriteSheetError") << c.what;
    // rfind with position 0 can match only at the start, so this asks whether the text begins with
    // the file name.
    EXPECT_EQ(_heard[1].rfind("sheet.xml: ", 0), 0u)
        << c.what << ": the owner learns the file: " << _heard[1];
    EXPECT_EQ(sheet->length(), 0) << c.what;
    EXPECT_EQ(sheet->canvas(), nullptr) << c.what;
    ASSERT_EQ(trace.lines().size(), 1u) << c.what;
    EXPECT_NE(trace.lines()[0].find("sheet.xml"), std::string::npos);
  }
  load(DESCRIPTION, nullptr);
  EXPECT_EQ(_heard.front(), "spriteSheetError") << "without an image nothing can be drawn";
  auto sheet = std::make_shared<PackedSpriteSheet>(packedImage(), "nowhere.xml");
  std::string error;
  // The listener is added after construction and still hears the error, as it is sent only once
  // the platform advances.
  sheet->addEventListener(PackedSpriteSheet::ERROR, Listener::of([&](const Event& e) {
                            error = static_cast<const ErrorEvent&>(e).text();
                          }));
  _platform.advance(0);
  EXPECT_EQ(error.rfind("nowhere.xml: ", 0), 0u) << "a missing file is an error too: " << error;
}

TEST_F(PackedSheetTest, UnloadAndReloadDrawAsBefore) {
  auto sheet = load(DESCRIPTION);
  ImagePtr image = packedImage();
  sheet->unload();
  auto target = Image::make(360, 382, JUNK);
  EXPECT_FALSE(sheet->drawTileOutSide(1, *target)) << "nothing draws while unloaded";
  EXPECT_EQ(target->getPixel32(0, 0), JUNK);
  EXPECT_EQ(sheet->length(), 2) << "the frames stay";
  // The canvas is painted over first; otherwise frame 0 left from the first load would look like a
  // redraw.
  sheet->canvas()->fillRect({0, 0, 360, 382}, JUNK);
  sheet->reload(image);
  EXPECT_EQ(sheet->canvas()->getPixel32(0, 0), 0xFFAA0000u) << "reload draws frame 0";
  ASSERT_TRUE(sheet->drawTileOutSide(1, *target));
  EXPECT_EQ(target->getPixel32(10, 4), PICTURE);
  EXPECT_EQ(target->getPixel32(0, 0), 0u);
}

TEST_F(PackedSheetTest, ASelfDrivenRangeAdvancesOncePerFrameAndStopsAtItsEnd) {
  std::string xml = "<a>";
  for (char name = 'a'; name <= 'e'; ++name)
    xml += std::string("<SubTexture name='") + name + "' x='" + std::to_string((name - 'a') * 10) +
           "' width='10' height='10' frameWidth='10' frameHeight='10'/>";
  auto sheet = load(xml + "</a>");
  // Frames are numbered from 1 here and from 0 in current(): the range 2 to 4 is 1 to 3 there.
  sheet->gotoAndPlay(2, 4, true);
  EXPECT_TRUE(sheet->playing());
  EXPECT_EQ(sheet->current(), 1);
  _platform.advance(40);
  EXPECT_EQ(sheet->current(), 2);
  // 200 ms are five frames, more than the one still left in the range, so the sheet has to stop by
  // itself at index 3.
  _platform.advance(200);
  EXPECT_EQ(sheet->current(), 3) << "no looping";
  EXPECT_FALSE(sheet->playing());
  sheet->gotoAndPlay(1, 5, true);
  _platform.advance(40);
  sheet->gotoAndStop(5);
  _platform.advance(200);
  EXPECT_EQ(sheet->current(), 4);
  EXPECT_FALSE(sheet->playing());
}

TEST(SpriteSheetTileData, NamesCompareInSixteenBitCodeUnits) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  };
  const Case CASES[] = {
      {"idle_0002", "idle_0010", -1},
      {"b", "a", 1},
      {"same", "same", 0},
      {"ab", "abc", -1},
      {"Z", "a", -1},
      // U+FF61 is one unit above every surrogate; U+1F600 is two units starting at 0xD83D.
      {"\xEF\xBD\xA1", "\xF0\x9F\x98\x80", 1},
  };
  // As UTF-8 bytes 0xEF sorts below 0xF0, so a plain byte comparison would give -1 for the last
  // pair instead of 1.
  for (const Case& c : CASES) {
    EXPECT_EQ(compareUtf16(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    // Swapping the names must flip the sign, and 0 stays 0 for equal ones.
    EXPECT_EQ(compareUtf16(c.b, c.a), -c.expected) << c.b << " vs " << c.a;
  }
}

}  // namespace
}  // namespace zz
