// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/PngChunks.hpp"

#include <array>
#include <cstdint>

namespace zz {

namespace {

// Walks a PNG's chunks in file order, testing each one's bounds, then its checksum, then its place
// and number, and stops at the first failure with its reason. The table, built at compile time,
// takes the checksum a byte at a time.
constexpr std::array<std::uint32_t, 256> CRC_TABLE = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}();

std::uint32_t crc32(std::string_view bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (char b : bytes) c = CRC_TABLE[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// A chunk's name as the reason gives it: its four letters, or "unnamed" when they are not.
std::string nameOf(std::string_view type) {
  for (char c : type)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return "an unnamed";
  return "its " + std::string(type);
}

}  // namespace

bool PngChunks::sound(std::string_view bytes, std::string& why) {
  int others = 0;
  // Starts behind the 8-byte signature, which is not compared here: the bytes must hold at least
  // those 8.
  for (std::size_t at = 8;;) {
    if (bytes.size() - at < 8) {
      why = bytes.size() == at ? "the PNG is cut short (no end chunk)"
                               : "the PNG is cut short (in a chunk's header)";
      return false;
    }
    const std::uint32_t length = bigEndian(bytes, at);
    const std::string_view type = bytes.substr(at + 4, 4);
    // Length, name and checksum take 12 bytes around the data. Subtracting them from what is left,
    // once that is known to be 12 or more, cannot wrap: with 20 bytes left, a length of 9 fails.
    if (bytes.size() - at < 12 || length > bytes.size() - at - 12) {
      why = "the PNG is cut short (in " + nameOf(type) + " chunk)";
      return false;
    }
    // The checksum covers name and data, not the length.
    if (crc32(bytes.substr(at + 4, length + 4)) != bigEndian(bytes, at + 8 + length)) {
      why = "the PNG is damaged (" + nameOf(type) + " chunk's checksum is wrong)";
      return false;
    }
    if (at == 8 && (type != "IHDR" || length != 13)) {
      why = "the PNG's first chunk is not its header";
      return false;
    }
    if (type == "IEND") return true;
    // The header counts too: the 65th such chunk fails.
    if (type != "IDAT" && ++others > MAX_OTHER_CHUNKS) {
      why = "the PNG has more than " + std::to_string(MAX_OTHER_CHUNKS) +
            " chunks beside its image data";
      return false;
    }
    at += 12 + length;
  }
}

}  // namespace zz
