// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/PngReader.hpp"

#include <libdeflate.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace zz {

namespace {

constexpr std::uint32_t MAX_SIDE = 8192;
constexpr std::size_t CHANNELS = 4;
// What the row above the first one counts as.
const std::uint8_t NO_ROW[MAX_SIDE * CHANNELS] = {};

// One pixel's four channels, each wrapping at 256 as the filters want; and widened, for the
// one filter that compares differences.
typedef std::uint8_t Pixel __attribute__((vector_size(4)));
typedef std::int16_t Wide __attribute__((vector_size(8)));

Pixel get(const std::uint8_t* at) {
  Pixel p;
  std::memcpy(&p, at, sizeof p);
  return p;
}
void put(std::uint8_t* at, Pixel p) { std::memcpy(at, &p, sizeof p); }

// The mean of each channel pair, rounded down, without leaving 8 bits.
Pixel average(Pixel a, Pixel b) { return (a & b) + ((a ^ b) >> 1); }

Wide magnitude(Wide v) {
  const Wide sign = v >> 15;
  return (v ^ sign) - sign;
}

// Whichever of left, above and above-left lies nearest to left + above - above-left, ties
// going in that order.
Pixel paeth(Pixel left, Pixel above, Pixel aboveLeft) {
  const Wide a = __builtin_convertvector(left, Wide);
  const Wide b = __builtin_convertvector(above, Wide);
  const Wide c = __builtin_convertvector(aboveLeft, Wide);
  const Wide pa = magnitude(b - c), pb = magnitude(a - c), pc = magnitude(a + b - c - c);
  const Wide takeA = (pa <= pb) & (pa <= pc);
  const Wide takeB = ~takeA & (pb <= pc);
  const Wide nearest = (a & takeA) | (b & takeB) | (c & ~(takeA | takeB));
  return __builtin_convertvector(nearest, Pixel);
}

// Undoes the filter of the row at `source` into `row`, `above` being the row before, already
// unfiltered. `source` may lie a little behind `row` in the same buffer: each pixel is read
// before it is written, and the row is written no further than it is read. False for a
// filter that does not exist.
bool unfilter(std::uint8_t filter, const std::uint8_t* source, std::uint8_t* row,
              const std::uint8_t* above, std::size_t width) {
  const std::size_t bytes = width * CHANNELS;
  Pixel left{}, aboveLeft{};
  switch (filter) {
    case 0:
      std::memmove(row, source, bytes);
      return true;
    case 1:
      for (std::size_t i = 0; i < bytes; i += CHANNELS) put(row + i, left = get(source + i) + left);
      return true;
    case 2:
      // Moved first: the sum then runs over two rows that do not overlap, many pixels at once.
      std::memmove(row, source, bytes);
      for (std::size_t i = 0; i < bytes; ++i) row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
      return true;
    case 3:
      for (std::size_t i = 0; i < bytes; i += CHANNELS)
        put(row + i, left = get(source + i) + average(left, get(above + i)));
      return true;
    case 4:
      for (std::size_t i = 0; i < bytes; i += CHANNELS) {
        const Pixel up = get(above + i);
        put(row + i, left = get(source + i) + paeth(left, up, aboveLeft));
        aboveLeft = up;
      }
      return true;
    default:
      return false;
  }
}

std::uint32_t bigEndian(const std::uint8_t* at) {
  return (std::uint32_t{at[0]} << 24) | (std::uint32_t{at[1]} << 16) | (std::uint32_t{at[2]} << 8) |
         at[3];
}

// One inflater per thread, kept: making one costs more than a small picture's inflating.
libdeflate_decompressor* inflater() {
  thread_local std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>
      kept(libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
  return kept.get();
}

// The picture's size and its compressed data, the data chunks joined; none for a file of
// another kind, a damaged chunk, or a chunk this reader does not know that may change pixels.
struct Layout {
  std::uint32_t width = 0, height = 0;
  std::string compressed;
};

bool readChunks(const std::uint8_t* bytes, std::size_t size, Layout& layout) {
  if (size < 8 || std::memcmp(bytes, "\x89PNG\r\n\x1a\n", 8) != 0) return false;
  layout.compressed.reserve(size);
  enum { Header, BeforeData, Data, AfterData } stage = Header;
  for (std::size_t at = 8;;) {
    if (size - at < 12) return false;
    const std::uint32_t length = bigEndian(bytes + at);
    if (length > size - at - 12) return false;
    const std::uint8_t* type = bytes + at + 4;
    const std::uint8_t* data = type + 4;
    if (libdeflate_crc32(0, type, length + 4) != bigEndian(data + length)) return false;
    const std::string_view name(reinterpret_cast<const char*>(type), 4);
    at += 12 + length;
    if (stage == Header) {
      // 8 bits a channel, colour with alpha, the one compression and filter method, no interlace.
      if (name != "IHDR" || length != 13 || std::memcmp(data + 8, "\x08\x06\0\0\0", 5) != 0)
        return false;
      layout.width = bigEndian(data);
      layout.height = bigEndian(data + 4);
      if (layout.width < 1 || layout.height < 1 || layout.width > MAX_SIDE ||
          layout.height > MAX_SIDE)
        return false;
      stage = BeforeData;
      continue;
    }
    if (name == "IDAT") {
      if (stage == AfterData) return false;
      layout.compressed.append(reinterpret_cast<const char*>(data), length);
      stage = Data;
      continue;
    }
    if (name == "IEND") return stage != BeforeData;
    // Transparency and every other critical chunk (a palette, a second header) go to the library.
    if (name == "tRNS" || !(type[0] & 0x20)) return false;
    if (stage == Data) stage = AfterData;
  }
}

}  // namespace

ImagePtr PngReader::read(std::string_view file) {
  Layout layout;
  if (!readChunks(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(), layout))
    return nullptr;
  const std::size_t stride = std::size_t{layout.width} * CHANNELS;
  const std::size_t filtered = layout.height * (stride + 1);  // each row behind its filter byte
  // The image's own buffer, with room for the filter bytes, which unfiltering squeezes out.
  Image::Pixels pixels(static_cast<std::uint8_t*>(std::malloc(filtered)), std::free);
  std::size_t inflated = 0;
  if (!pixels ||
      libdeflate_zlib_decompress(inflater(), layout.compressed.data(), layout.compressed.size(),
                                 pixels.get(), filtered, &inflated) != LIBDEFLATE_SUCCESS ||
      inflated != filtered)
    return nullptr;
  const std::uint8_t* above = NO_ROW;
  for (std::size_t y = 0; y < layout.height; ++y) {
    std::uint8_t* row = pixels.get() + y * stride;
    const std::uint8_t* source = pixels.get() + y * (stride + 1);
    // Each row moves up by one byte a row, over the filter bytes before it.
    if (!unfilter(source[0], source + 1, row, above, layout.width)) return nullptr;
    above = row;
  }
  return std::make_shared<Image>(static_cast<int>(layout.width), static_cast<int>(layout.height),
                                 std::move(pixels));
}

}  // namespace zz
