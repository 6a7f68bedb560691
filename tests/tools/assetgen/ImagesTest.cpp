// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the game loads, as the build leaves them in the package folder (the working
// directory of these tests). Descriptions are read as the game reads them.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PngOptimiser.hpp"
#include "art/BuiltinArt.hpp"
#include "gfx/PackedSpriteSheet.hpp"
#include "platform/sdl/ImageCodec.hpp"
#include "tools/assetgen/AssetFiles.hpp"

namespace {

using namespace zz::test;

// An unknown name gives empty art and so a size of 0 x 0.
Size builtinSize(const char* name) {
  std::span<const std::uint8_t> art = zz::builtinArt(name);
  return imageSize({art.begin(), art.end()});
}

// Tile size in pixels and the number of tiles the whole sheet must hold.
struct GridSheet {
  const char* file;
  int tileWidth, tileHeight, tiles;
};

// Columns times rows must equal the count: the tips sheet would pass at 525 x 375, one column of
// five rows.
TEST(AssetImages, GridSheetsCutIntoTheTilesTheGameCounts) {
  const GridSheet SHEETS[] = {
      {"images_android/foodSpriteSheet.png", 158, 143, 104},
      {"images_android/bubblesSpriteSheet.png", 288, 120, 26},
      {"images_android/tipsSpriteSheet.png", 525, 75, 5},
      {"images_android/bgSpriteSheet512.jpg", 512, 300, 15},
  };
  for (const GridSheet& sheet : SHEETS) {
    Size size = imageSize(readFile(sheet.file));
    // Fatal, because the 0 x 0 of a missing file would pass both remainder checks below.
    ASSERT_GT(size.width, 0) << sheet.file << " is missing or not an image";
    EXPECT_EQ(size.width % sheet.tileWidth, 0) << sheet.file << ": no partial tiles";
    EXPECT_EQ(size.height % sheet.tileHeight, 0) << sheet.file << ": no partial tiles";
    EXPECT_EQ((size.width / sheet.tileWidth) * (size.height / sheet.tileHeight), sheet.tiles)
        << sheet.file << " holds exactly the tiles the game's tables use";
  }
}

// Every clip picture must exist, and those with a size in the list must match it exactly.
TEST(AssetImages, ClipPicturesHaveTheirSizes) {
  struct Picture {
    std::string name;
    int width, height;
  };
  std::vector<Picture> pictures = {
      {"menu_background", 1024, 600}, {"meter_face_classic", 95, 600}, {"meter_face_time", 95, 600},
      {"meter_tube", 95, 440},        {"meter_fill_red", 55, 420},     {"meter_fill_blue", 55, 420},
      {"checkbox", 72, 72},           {"checkbox_tick", 72, 72},
  };
  // A size of 0 x 0 marks pictures that only have to exist; the width test in the loop skips the
  // comparison for them.
  for (const char* button : {"play", "help", "options", "resume", "retry", "menu", "next", "back",
                             "close", "sure", "no", "pause", "site1", "site2", "site3"})
    pictures.push_back({std::string("button_") + button, 0, 0});
  for (int n = 1; n <= 5; ++n) pictures.push_back({"loading_" + std::to_string(n), 240, 70});
  for (int n = 1; n <= 3; ++n) pictures.push_back({"grade_" + std::to_string(n), 240, 90});
  for (const Picture& picture : pictures) {
    std::string file = "images_android/ui/" + picture.name + ".png";
    Size size = imageSize(readFile(file));
    // Not fatal, so one missing picture does not hide the state of the rest.
    EXPECT_GT(size.width, 0) << file << " is missing";
    if (picture.width > 0) {
      EXPECT_EQ(size.width, picture.width) << file;
      EXPECT_EQ(size.height, picture.height) << file;
    }
  }
}

TEST(AssetImages, BuiltInArtIsCompiledIn) {
  for (const char* name : {"yellowSS", "pinkSS", "blueSS"})
    EXPECT_GT(builtinSize(name).width, 0) << name << " is a PNG in the binary";
  Size glow = builtinSize("bubbleGlow");
  EXPECT_EQ(glow.width, 288) << "the glow is as wide as the bubble";
  EXPECT_EQ(glow.height, 222) << "the glow reaches 51 pixels above and below the bubble";
  // The repair screen reads nothing from the package, so each language's picture is built in.
  for (const char* code : {"en", "fr", "de", "es", "it", "pt"}) {
    const std::string name = std::string("repair_") + code;
    const Size repair = builtinSize(name.c_str());
    EXPECT_EQ(repair.width, 640) << name;
    EXPECT_EQ(repair.height, 560) << name;
  }
  EXPECT_TRUE(zz::builtinArt("noSuchArt").empty());
}

using Frame = zz::SpriteSheetTileData;

// The frames in the game's order (by name); a description the game cannot read fails the test.
std::vector<std::shared_ptr<Frame>> readDescription(const std::string& file) {
  std::vector<std::uint8_t> bytes = readFile(file);
  try {
    return zz::PackedSpriteSheet::readDescription(std::string(bytes.begin(), bytes.end()));
  } catch (const std::exception& e) {
    // The exception becomes a recorded failure and an empty list, so callers must check the list
    // before they index it.
    ADD_FAILURE() << file << ": " << e.what();
    return {};
  }
}

// One animation or colour: a stretch of frames, both ends included, whose names must contain the
// label.
struct FrameRun {
  const char* label;
  int from, to;  // frame numbers, counted from 1 in name order
};

// Frames sort into the animation order the game's frame table expects, are 360 x 382 in
// full, and each trimmed picture lies inside the sheet image and whole inside its frame.
void expectPackedSheet(const std::string& description, Size image,
                       const std::vector<FrameRun>& runs) {
  std::vector<std::shared_ptr<Frame>> frames = readDescription(description);
  ASSERT_EQ(static_cast<int>(frames.size()), runs.back().to) << description;
  for (const FrameRun& run : runs)
    for (int n = run.from; n <= run.to; ++n) {
      const Frame& f = *frames[n - 1];
      EXPECT_NE(f.name.find(run.label), std::string::npos)
          << description << ": frame " << n << " (" << f.name << ") belongs to " << run.label;
      EXPECT_EQ(f.frameWidth, 360) << f.name;
      EXPECT_EQ(f.frameHeight, 382) << f.name;
      EXPECT_TRUE(f.x >= 0 && f.y >= 0 && f.width > 0 && f.height > 0) << f.name;
      EXPECT_LE(f.x + f.width, image.width) << f.name << " lies inside the sheet image";
      EXPECT_LE(f.y + f.height, image.height) << f.name << " lies inside the sheet image";
      // Trimming keeps only the drawn pixels: a picture that reaches its frame's edge was
      // cut there, so a whole one keeps a clear margin on every side.
      EXPECT_GT(f.frameX, 0) << f.name
                             << ": whole on the left (the file stores the trim offset negated)";
      EXPECT_GT(f.frameY, 0) << f.name << ": whole at the top";
      EXPECT_LT(f.frameX + f.width, f.frameWidth) << f.name << ": whole on the right";
      EXPECT_LT(f.frameY + f.height, f.frameHeight) << f.name << ": whole at the bottom";
    }
}

// The runs join without gaps from 1 to 105. The descriptions come from the package folder but the
// images from the binary, so this also checks that the two fit together.
TEST(AssetImages, CreatureSheetsHoldEveryAnimationInOrder) {
  const std::vector<FrameRun> ANIMATIONS = {{"idle", 1, 16}, {"jump", 17, 39},  {"no", 40, 51},
                                            {"eat", 52, 73}, {"faint", 74, 90}, {"spit", 91, 105}};
  for (const char* colour : {"yellow", "pink", "blue"})
    expectPackedSheet(std::string("images_android/") + colour + "ZibSpriteSheet.xml",
                      builtinSize((std::string(colour) + "SS").c_str()), ANIMATIONS);
}

// The alpha of the pixel at (fx, fy) of a frame redrawn from the packed sheet the way the game
// does it: the trimmed picture at (frameX, frameY), transparent elsewhere.
int frameAlpha(cairo_surface_t* sheet, const Frame& f, int fx, int fy) {
  // With frameX at 80, column 170 of the frame is column 90 of the trimmed picture.
  int px = fx - int(f.frameX), py = fy - int(f.frameY);  // inside the trimmed picture
  // Points in the trimmed margin are transparent by definition; returning here also keeps the read
  // below inside the picture's own rectangle.
  if (px < 0 || py < 0 || px >= f.width || py >= f.height) return 0;
  const unsigned char* data = cairo_image_surface_get_data(sheet);
  int stride = cairo_image_surface_get_stride(sheet);
  std::uint32_t argb;
  // Cairo's ARGB32 pixels are 32-bit words in native byte order with alpha in the top byte. Rows
  // lie stride bytes apart, which can be more than width * 4.
  std::memcpy(&argb, data + (int(f.y) + py) * stride + (int(f.x) + px) * 4, 4);
  return static_cast<int>(argb >> 24);
}

// Decodes each creature sheet from the binary and probes two points of its first idle frame,
// placed by the description from the package folder.
TEST(AssetImages, RestingCreaturesHaveTheirMouthWhereTheGameFeedsThem) {
  for (const char* colour : {"yellow", "pink", "blue"}) {
    std::span<const std::uint8_t> png = zz::builtinArt(std::string(colour) + "SS");
    struct Reader {
      std::span<const std::uint8_t> bytes;
      std::size_t at = 0;
    } reader{png};
    // Cairo asks for the PNG piece by piece, so the reader keeps its position between calls.
    // Decoding ends before the function returns, so the local reader lives long enough.
    cairo_surface_t* sheet = cairo_image_surface_create_from_png_stream(
        [](void* closure, unsigned char* out, unsigned int length) {
          auto* r = static_cast<Reader*>(closure);
          // Running out of bytes becomes a read error, which turns up in the surface status
          // checked below.
          if (r->at + length > r->bytes.size()) return CAIRO_STATUS_READ_ERROR;
          std::memcpy(out, r->bytes.data() + r->at, length);
          r->at += length;
          return CAIRO_STATUS_SUCCESS;
        },
        &reader);
    ASSERT_EQ(cairo_surface_status(sheet), CAIRO_STATUS_SUCCESS) << colour;
    std::vector<std::shared_ptr<Frame>> frames =
        readDescription(std::string("images_android/") + colour + "ZibSpriteSheet.xml");
    ASSERT_FALSE(frames.empty());
    // Alpha 255 asks for a fully opaque pixel, so a soft edge at the mouth point is not enough.
    EXPECT_EQ(frameAlpha(sheet, *frames[0], 170, 273), 255)
        << colour << ": the resting pose covers the mouth point (170, 273)";
    EXPECT_EQ(frameAlpha(sheet, *frames[0], 2, 2), 0) << colour << ": the frame's corner is clear";
    cairo_surface_destroy(sheet);
  }
}

// Three runs of 13 frames make 39. Here the image is a file in the package folder, where the
// creature sheets have theirs in the binary.
TEST(AssetImages, FallSheetHoldsBluePinkYellowInOrder) {
  expectPackedSheet("images_android/fallSpriteSheet.xml",
                    imageSize(readFile("images_android/fallSpriteSheet.png")),
                    {{"blue", 1, 13}, {"pink", 14, 26}, {"yellow", 27, 39}});
}

// How coloured a picture's opaque pixels are on average: 0 for greys, up to 1 for pure hues.
double meanSaturation(const std::string& file) {
  cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
  EXPECT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS) << file;
  const int width = cairo_image_surface_get_width(image);
  const int height = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  const unsigned char* data = cairo_image_surface_get_data(image);
  double sum = 0;
  int opaque = 0;
  for (int y = 0; data && y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint32_t argb = 0;
      std::memcpy(&argb, data + y * stride + x * 4, 4);
      if ((argb >> 24) != 255) continue;
      const int channels[] = {int(argb >> 16 & 255), int(argb >> 8 & 255), int(argb & 255)};
      const auto [low, high] = std::minmax_element(std::begin(channels), std::end(channels));
      sum += *high == 0 ? 0 : double(*high - *low) / *high;
      ++opaque;
    }
  }
  cairo_surface_destroy(image);
  return opaque ? sum / opaque : 0;
}

// The time mode cannot be chosen, so its panel reads as not open: grey beside the coloured
// panels of the modes a child can pick, in every language.
TEST(AssetImages, TheTimePanelIsGreyedBesideTheOthers) {
  for (const std::string folder : {"", "lang/de/", "lang/pt/"}) {
    const std::string ui = folder + "images_android/ui/mode_panel_";
    const double time = meanSaturation(ui + "time.png");
    EXPECT_LT(time, 0.1) << folder;
    for (const char* open : {"classic", "baby"})
      EXPECT_GT(meanSaturation(ui + open + ".png"), 2 * time + 0.1) << folder << open;
  }
}

}  // namespace

// The pixels a PNG file decodes to in the game, byte for byte.
std::vector<std::uint8_t> decodedPixels(const std::string& bytes) {
  std::string why;
  zz::ImagePtr image = zz::ImageCodec::decode(bytes, why);
  EXPECT_TRUE(image) << why;
  if (!image) return {};
  const std::size_t size = static_cast<std::size_t>(image->width()) * image->height() * 4;
  return {image->data(), image->data() + size};
}

// Every PNG is rewritten small with its pixels untouched: the art as drawn (written again here
// the way the drawing library writes it) and the shipped file decode to the same bytes, and the
// shipped one keeps the 8-bit RGBA layout that the game's fast reader takes.
TEST(AssetImages, PicturesAreSmallerWithTheSamePixels) {
  const std::string drawn = testing::TempDir() + "/drawn.png";
  for (const std::string file :
       {"images_android/fallSpriteSheet.png", "images_android/ui/info_page_1.png",
        "lang/fr/images_android/ui/panel_options.png"}) {
    SCOPED_TRACE(file);
    const std::vector<std::uint8_t> shipped = readFile(file);
    ASSERT_GT(shipped.size(), 26U);
    EXPECT_EQ(std::string(shipped.begin() + 24, shipped.begin() + 26), std::string("\x08\x06", 2))
        << "no longer 8-bit RGBA";
    cairo_surface_t* image = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_write_to_png(image, drawn.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(image);
    const std::string plain = readText(drawn);
    EXPECT_LT(shipped.size(), plain.size() * 9 / 10);
    const std::vector<std::uint8_t> before = decodedPixels(plain);
    assetgen::optimisePng(drawn);
    EXPECT_EQ(decodedPixels(readText(drawn)), before);
    EXPECT_EQ(decodedPixels(std::string(shipped.begin(), shipped.end())), before);
  }
}
