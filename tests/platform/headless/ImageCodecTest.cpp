#include "platform/sdl/ImageCodec.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include <SDL_image.h>

#include "platform/sdl/SdlLibraries.hpp"

namespace zz {
namespace {

TEST(ImageCodec, PngRoundTripKeepsPixelsAndAlpha) {
  SdlLibraries sdl(true);
  Image img(3, 2, 0x80FF0000);
  img.setPixel32(2, 1, 0xFF00FF00);
  auto path = (std::filesystem::temp_directory_path() / "zz_codec_test.png").string();
  std::string why;
  ASSERT_TRUE(ImageCodec::savePng(img, path, why)) << why;
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  ImagePtr back = ImageCodec::decode(bytes.str(), why);
  std::filesystem::remove(path);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(back->width(), 3);
  EXPECT_EQ(back->getPixel32(0, 0), 0x80FF0000u);
  EXPECT_EQ(back->getPixel32(2, 1), 0xFF00FF00u);
}

// Pictures without alpha come out opaque, and pictures with a palette come out in their
// colours, whatever way the decoder hands them over.
TEST(ImageCodec, OpaqueAndPalettePicturesDecodeToTheirColours) {
  SdlLibraries sdl(true);
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 24, SDL_PIXELFORMAT_RGB24);
  SDL_Surface* indexed = SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 8, SDL_PIXELFORMAT_INDEX8);
  ASSERT_TRUE(rgb && indexed);
  auto* px = static_cast<std::uint8_t*>(rgb->pixels);
  px[0] = 0x12, px[1] = 0x34, px[2] = 0x56, px[3] = 0xFF, px[4] = 0x00, px[5] = 0x80;
  const SDL_Color colours[2] = {{0x10, 0x20, 0x30, 0xFF}, {0xF0, 0xE0, 0xD0, 0x40}};
  SDL_SetPaletteColors(indexed->format->palette, colours, 0, 2);
  static_cast<std::uint8_t*>(indexed->pixels)[0] = 1;
  static_cast<std::uint8_t*>(indexed->pixels)[1] = 0;
  for (auto [surface, first, second] :
       {std::tuple{rgb, 0xFF123456u, 0xFFFF0080u}, std::tuple{indexed, 0x40F0E0D0u, 0xFF102030u}}) {
    const auto path = (std::filesystem::temp_directory_path() / "zz_codec_kinds.png").string();
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0) << IMG_GetError();
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::filesystem::remove(path);
    std::string why;
    ImagePtr back = ImageCodec::decode(bytes.str(), why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->getPixel32(0, 0), first);
    EXPECT_EQ(back->getPixel32(1, 0), second);
  }
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(indexed);
}

TEST(ImageCodec, BadBytesGiveAReasonNotACrash) {
  SdlLibraries sdl(true);
  std::string why;
  for (std::string bytes : {std::string(), std::string("not an image at all"),
                            std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)}) {
    why.clear();
    EXPECT_EQ(ImageCodec::decode(bytes, why), nullptr);
    EXPECT_FALSE(why.empty());
  }
}

// The bytes of a small JPEG, made by the image library.
std::string smallJpeg() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, 0xFF336699);
  auto path = (std::filesystem::temp_directory_path() / "zz_codec_test.jpg").string();
  IMG_SaveJPG(s, path.c_str(), 80);
  SDL_FreeSurface(s);
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  std::filesystem::remove(path);
  return bytes.str();
}

// A PNG header for a picture of w x h, without its data.
std::string pngHeaderOf(std::uint32_t w, std::uint32_t h) {
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  for (std::uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xff);
  return bytes + std::string("\x08\x06\0\0\0", 5) + std::string(4, '\0');
}

// A picture too big to decode is refused from its header, before any decoding; one cut short
// is refused rather than shown half grey; each says why.
TEST(ImageCodec, PicturesTooBigOrCutShortAreRefusedWithTheReason) {
  SdlLibraries sdl(true);
  const std::string jpeg = smallJpeg();
  std::string why;
  ASSERT_TRUE(ImageCodec::decode(jpeg, why)) << why;

  struct Case {
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {pngHeaderOf(30000, 30000), "a picture of 30000 x 30000 pixels is beyond the limit of 8192 a side"},
      {pngHeaderOf(8193, 1), "a picture of 8193 x 1 pixels is beyond the limit"},
      {pngHeaderOf(0xFFFFFFFF, 2), "a picture of 4294967295 x 2 pixels is beyond the limit"},
      {jpeg.substr(0, jpeg.size() / 2), "the JPEG is cut short"},
      {jpeg.substr(0, 30), "the JPEG is cut short"},
      {std::string("GIF89a\x10\0\x10\0", 10), "not a PNG or JPEG image"},
  };
  for (const Case& c : cases) {
    why.clear();
    EXPECT_EQ(ImageCodec::decode(c.bytes, why), nullptr) << c.reason;
    EXPECT_NE(why.find(c.reason), std::string::npos) << "wanted: " << c.reason << "\ngot: " << why;
  }
}

}  // namespace
}  // namespace zz
