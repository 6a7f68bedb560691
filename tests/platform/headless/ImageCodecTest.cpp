// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <libdeflate.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <random>
#include <sstream>
#include <thread>
#include <tuple>
#include <vector>

#include "art/BuiltinArt.hpp"
#include "platform/sdl/ImageCodec.hpp"
#include "platform/sdl/PngChunks.hpp"
#include "platform/sdl/SdlLibraries.hpp"

namespace zz {
namespace {

TEST(ImageCodec, PngRoundTripKeepsPixelsAndAlpha) {
  SdlLibraries sdl(true);
  // The half-transparent red has to come back with its red still at 0xFF; a codec that stored
  // colours multiplied by alpha would lose that.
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
  // The pixels below use the entries in reverse: the first pixel takes entry 1 and becomes
  // 0x40F0E0D0, the second takes entry 0 and becomes 0xFF102030. Decoding must therefore keep the
  // alpha of a palette entry as well.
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
  // The length 16 is given because the bytes contain zeros, which would otherwise end the string
  // early. It covers the 8-byte signature, a 4-byte length and the chunk type, so the data stops
  // just before the width.
  for (std::string bytes : {std::string(), std::string("not an image at all"),
                            std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)}) {
    // Cleared so that each input has to give its own reason and cannot pass on the one before.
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
  // PNG stores numbers with the highest byte first: 30000 is 0x7530 and becomes 00 00 75 30.
  for (std::uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xff);
  // The five bytes say 8 bits per channel, RGBA, and no interlacing. Four zeros stand in the place
  // of the checksum, so the tests that use this header expect the size to be refused whatever the
  // checksum is.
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
      {pngHeaderOf(30000, 30000),
       "a picture of 30000 x 30000 pixels is beyond the limit of 8192 a side"},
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

// What the image library alone makes of a file: its surface converted to the image's byte
// order, as the codec always did; empty when the library cannot read it.
std::vector<std::uint8_t> libraryPixels(const std::string& bytes) {
  SDL_Surface* loaded =
      IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (!loaded) return {};
  std::vector<std::uint8_t> pixels(std::size_t(loaded->w) * loaded->h * 4);
  if (SDL_ConvertPixels(loaded->w, loaded->h, loaded->format->format, loaded->pixels, loaded->pitch,
                        SDL_PIXELFORMAT_RGBA32, pixels.data(), loaded->w * 4) != 0) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    for (int y = 0; y < rgba->h; ++y)
      std::memcpy(&pixels[std::size_t(y) * rgba->w * 4],
                  static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch,
                  std::size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
  }
  SDL_FreeSurface(loaded);
  return pixels;
}

// The codec's pixels for `bytes` are the library's, or both refuse the file.
void expectLibraryPixels(const std::string& bytes, const std::string& what) {
  std::string why;
  ImagePtr decoded = ImageCodec::decode(bytes, why);
  const std::vector<std::uint8_t> expected = libraryPixels(bytes);
  // An empty vector stands for a refusal by the library, so this compares the two verdicts. A
  // failed ASSERT leaves only this helper, and the caller goes on to its next picture.
  ASSERT_EQ(decoded != nullptr, !expected.empty()) << what << ": " << why;
  if (!decoded) return;
  // The sizes have to match before memcmp, which reads expected.size() bytes from the decoded
  // image.
  ASSERT_EQ(std::size_t(decoded->width()) * decoded->height() * 4, expected.size()) << what;
  EXPECT_EQ(std::memcmp(decoded->data(), expected.data(), expected.size()), 0) << what;
}

TEST(ImageCodec, EveryPackagedPictureDecodesToTheImageLibrarysPixels) {
  SdlLibraries sdl(true);
  int pictures = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(".")) {
    const auto ext = entry.path().extension();
    // The match is exact, so a name ending in ".PNG" or ".jpeg" is passed over.
    if (ext != ".png" && ext != ".jpg") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    expectLibraryPixels(bytes.str(), entry.path().string());
    ++pictures;
  }
  for (const char* name : {"yellowSS", "pinkSS", "blueSS", "bubbleGlow"}) {
    const auto art = builtinArt(name);
    expectLibraryPixels(std::string(reinterpret_cast<const char*>(art.data()), art.size()), name);
    // Empty art would be refused by both decoders and so pass the comparison; it is left out of
    // the count.
    pictures += !art.empty();
  }
  // Without a minimum the test would pass in a folder that has no pictures at all.
  EXPECT_GT(pictures, 100) << "run from the package folder";
}

// A PNG file made to order: `header` the 13 bytes after the size, `rows` the filtered data.
struct PngParts {
  std::uint32_t width, height;
  // Five bytes: bit depth, colour type, compression, filter method and interlacing. pngFile puts
  // the 8 bytes of width and height before them, which makes the 13 bytes of IHDR.
  std::string header;
  std::string rows;
  // Written in the order given, so a palette has to be listed before the transparency that refers
  // to it.
  std::vector<std::pair<std::string, std::string>> before = {};  // chunks before the data
  bool goodChecksum = true;
};

std::string chunk(const std::string& type, const std::string& data, bool goodChecksum = true) {
  std::string out;
  auto append32 = [&out](std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xff);
  };
  append32(static_cast<std::uint32_t>(data.size()));
  out += type + data;
  // The checksum covers the type and the data but not the 4-byte length, hence the offset of 4.
  // Flipping its lowest bit is enough to make it wrong.
  append32(libdeflate_crc32(0, out.data() + 4, out.size() - 4) ^ (goodChecksum ? 0 : 1));
  return out;
}

std::string pngFile(const PngParts& p) {
  std::string size;
  for (std::uint32_t v : {p.width, p.height})
    for (int shift = 24; shift >= 0; shift -= 8) size += static_cast<char>((v >> shift) & 0xff);
  libdeflate_compressor* squeeze = libdeflate_alloc_compressor(6);
  std::string packed(libdeflate_zlib_compress_bound(squeeze, p.rows.size()), '\0');
  packed.resize(libdeflate_zlib_compress(squeeze, p.rows.data(), p.rows.size(), packed.data(),
                                         packed.size()));
  libdeflate_free_compressor(squeeze);
  std::string file("\x89PNG\r\n\x1a\n", 8);
  file += chunk("IHDR", size + p.header);
  for (const auto& [type, data] : p.before) file += chunk(type, data);
  // The data in two chunks, as large files have it.
  file += chunk("IDAT", packed.substr(0, packed.size() / 2));
  file += chunk("IDAT", packed.substr(packed.size() / 2), p.goodChecksum);
  return file + chunk("IEND", "");
}

// Rows of random bytes behind the given filter bytes, `bytesPerRow` each.
std::string filteredRows(const std::string& filters, std::size_t bytesPerRow) {
  // The seed is fixed and the generator's sequence is set by the C++ standard, so a failing case
  // gives the same bytes on every run.
  std::mt19937 random(7);
  std::string rows;
  for (char filter : filters) {
    rows += filter;
    for (std::size_t i = 0; i < bytesPerRow; ++i) rows += static_cast<char>(random() & 0xff);
  }
  return rows;
}

// Damaged chunks that the image library, left to itself, reads for ever or half: a chunk cut
// short at the end of the file (the fuzzer's 42-byte picture, which made it loop writing
// warnings) and damaged checksums. Each is refused at once, with the reason. A decode that
// does not end fails the test rather than hanging it.
TEST(ImageCodec, DamagedPngChunksAreRefusedBeforeTheLibraryReadsThem) {
  SdlLibraries sdl(true);
  using namespace std::string_literals;
  const std::string signature("\x89PNG\r\n\x1a\n", 8);
  const std::string rgbHeader = chunk("IHDR", "\0\0\0\1\0\0\0\1\x08\x02\0\0\0"s);
  const std::string pixel = chunk("IDAT", "\x78\x9c\x63\x10\x50\x30\x00\x00\x00\xa4\x00\x61"s);
  std::string badKey = chunk("tRNS", "\0\1\0\2\0\3"s);
  badKey.back() ^= 1;
  std::string many = signature + rgbHeader;
  for (int i = 0; i <= PngChunks::MAX_OTHER_CHUNKS; ++i) many += chunk("tEXt", "a\0b"s);
  struct Case {
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {signature + rgbHeader + "\0\0\0\6tRNS\0"s, "the PNG is cut short (in its tRNS chunk)"},
      {signature + rgbHeader + badKey + pixel + chunk("IEND", ""),
       "the PNG is damaged (its tRNS chunk's checksum is wrong)"},
      {signature + rgbHeader + pixel, "the PNG is cut short (no end chunk)"},
      {signature + rgbHeader + pixel + "\0\0\0"s, "the PNG is cut short (in a chunk's header)"},
      {many + pixel + chunk("IEND", ""), "chunks beside its image data"},
  };
  ASSERT_EQ(cases[0].bytes.size(), 42u);
  for (const Case& c : cases) {
    std::promise<std::string> reason;
    auto done = reason.get_future();
    std::thread([&c, &reason] {
      std::string why;
      const bool refused = ImageCodec::decode(c.bytes, why) == nullptr;
      reason.set_value(refused ? why : "decoded");
    }).detach();
    if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "the decoder does not stop on: " << c.reason;
      std::_Exit(1);  // the decoding thread cannot be stopped
    }
    const std::string why = done.get();
    EXPECT_NE(why.find(c.reason), std::string::npos) << "wanted: " << c.reason << "\ngot: " << why;
  }
  // The same picture whole is the library's to read, and reads.
  std::string why;
  EXPECT_TRUE(ImageCodec::decode(
      signature + rgbHeader + chunk("tRNS", "\0\1\0\2\0\3"s) + pixel + chunk("IEND", ""), why))
      << why;
}

// Every filter, after every other and on the first row, and every kind of file the game
// reads itself or leaves to the library (grey, palette, no alpha, transparency, 16 bits,
// interlaced, damaged): the same pixels as the library's, or refused by both.
TEST(ImageCodec, EveryKindOfPngGivesTheImageLibrarysPixels) {
  SdlLibraries sdl(true);
  using namespace std::string_literals;
  const std::string rgba8 = "\x08\x06\0\0\0"s;
  const std::string allFilters = "\0\1\2\3\4\4\3\2\1\0\2\4\1\3\0\3\1\4\2"s;
  const std::string palette = "\x10\x20\x30\xF0\xE0\xD0\x00\xFF\x80"s;
  struct Case {
    const char* what;
    PngParts parts;
  };
  const Case cases[] = {
      {"RGBA, every filter", {7, 19, rgba8, filteredRows(allFilters, 7 * 4)}},
      {"RGBA, Paeth first", {5, 5, rgba8, filteredRows("\4\4\4\4\4"s, 5 * 4)}},
      {"RGBA, one pixel", {1, 1, rgba8, filteredRows("\3"s, 4)}},
      {"RGB", {4, 5, "\x08\x02\0\0\0"s, filteredRows("\0\1\2\3\4"s, 4 * 3)}},
      {"RGB with a key colour",
       {2, 1, "\x08\x02\0\0\0"s, "\0\1\2\3\4\5\6"s, {{"tRNS", "\0\1\0\2\0\3"s}}}},
      {"grey", {3, 2, "\x08\0\0\0\0"s, filteredRows("\1\4"s, 3)}},
      {"grey and alpha", {3, 2, "\x08\x04\0\0\0"s, filteredRows("\2\3"s, 3 * 2)}},
      {"palette", {3, 1, "\x08\x03\0\0\0"s, "\0\0\1\2"s, {{"PLTE", palette}}}},
      {"palette with alpha",
       {3, 1, "\x08\x03\0\0\0"s, "\0\2\1\0"s, {{"PLTE", palette}, {"tRNS", "\xFF\x40\0"s}}}},
      {"RGBA, 16 bits", {2, 2, "\x10\x06\0\0\0"s, filteredRows("\1\4"s, 2 * 8)}},
      {"RGBA, interlaced", {1, 1, "\x08\x06\0\0\x01"s, filteredRows("\0"s, 4)}},
      {"RGBA, a suggested palette",
       {2, 2, rgba8, filteredRows("\4\4"s, 2 * 4), {{"PLTE", palette}}}},
      {"RGBA, an unknown filter", {2, 2, rgba8, filteredRows("\1\5"s, 2 * 4)}},
      {"RGBA, data cut short", {2, 3, rgba8, filteredRows("\1\2"s, 2 * 4)}},
  };
  for (const Case& c : cases) expectLibraryPixels(pngFile(c.parts), c.what);
  PngParts damaged{2, 2, rgba8, filteredRows("\1\2"s, 2 * 4)};
  damaged.goodChecksum = false;
  expectLibraryPixels(pngFile(damaged), "RGBA, a damaged data chunk");
}

}  // namespace
}  // namespace zz
