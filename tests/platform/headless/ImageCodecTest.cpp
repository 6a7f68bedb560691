#include "platform/sdl/ImageCodec.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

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

}  // namespace
}  // namespace zz
