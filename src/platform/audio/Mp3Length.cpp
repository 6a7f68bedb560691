// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/Mp3Length.hpp"

#include <algorithm>
#include <string_view>

namespace zz {
namespace {

struct FrameHeader {
  std::size_t size = 0;
  int samples = 0;
  int rate = 0;
  std::size_t sideInfo = 0;  // bytes of Layer III side information after the header
};

// ISO 11172-3 and 13818-3 header fields: version (MPEG 1, 2, 2.5), layer, bitrate index,
// sample-rate index, padding.
std::optional<FrameHeader> readHeader(const std::uint8_t* p) {
  if (p[0] != 0xff || (p[1] & 0xe0) != 0xe0) return std::nullopt;
  int version = (p[1] >> 3) & 3;  // 0: 2.5, 2: 2, 3: 1
  int layer = (p[1] >> 1) & 3;    // 1: III, 2: II, 3: I
  int bitrateIndex = p[2] >> 4;
  int rateIndex = (p[2] >> 2) & 3;
  int padding = (p[2] >> 1) & 1;
  bool mono = (p[3] >> 6) == 3;
  if (version == 1 || layer == 0 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) {
    return std::nullopt;
  }
  static constexpr int RATES[3] = {44100, 48000, 32000};
  static constexpr int KBPS[2][3][15] = {
      {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG 1, I
       {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // II
       {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320}},     // III
      {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG 2, I
       {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // II
       {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160}}};        // III
  bool mpeg1 = version == 3;
  int layerIndex = 3 - layer;  // 0: I, 1: II, 2: III
  FrameHeader h;
  h.rate = RATES[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
  int bitrate = KBPS[mpeg1 ? 0 : 1][layerIndex][bitrateIndex] * 1000;
  if (layerIndex == 0) {
    h.samples = 384;
    h.size = (std::size_t{12} * bitrate / h.rate + padding) * 4;
  } else {
    h.samples = (layerIndex == 2 && !mpeg1) ? 576 : 1152;
    h.size = std::size_t(h.samples / 8) * bitrate / h.rate + padding;
  }
  if (layerIndex == 2) h.sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
  return h;
}

std::size_t id3v2Size(std::span<const std::uint8_t> b) {
  if (b.size() < 10 || b[0] != 'I' || b[1] != 'D' || b[2] != '3') return 0;
  // Sizes are "synchsafe": seven bits per byte.
  std::size_t size =
      (std::size_t{b[6]} << 21) | (std::size_t{b[7]} << 14) | (std::size_t{b[8]} << 7) | b[9];
  return 10 + size + ((b[5] & 0x10) ? 10 : 0);
}

bool isEncoderInfoFrame(const std::uint8_t* frame, const FrameHeader& h) {
  // The tag follows the side information, at byte 36 of an MPEG 1 stereo frame.
  std::size_t at = 4 + h.sideInfo;
  if (h.sideInfo == 0 || at + 4 > h.size) return false;
  std::string_view tag(reinterpret_cast<const char*>(frame + at), 4);
  return tag == "Xing" || tag == "Info";
}

}  // namespace

std::optional<double> mp3LengthMs(std::span<const std::uint8_t> bytes) {
  std::size_t pos = id3v2Size(bytes);
  double ms = 0;
  bool found = false;
  while (pos + 4 <= bytes.size()) {
    auto h = readHeader(bytes.data() + pos);
    // Trailing tags or junk after the audio end it; before any, the data is not audio.
    if (!h || h->size < 4 || pos + h->size > bytes.size()) break;
    if (!found && isEncoderInfoFrame(bytes.data() + pos, *h)) {
      pos += h->size;
      found = true;
      continue;
    }
    found = true;
    ms += 1000.0 * h->samples / h->rate;
    pos += h->size;
  }
  if (!found) return std::nullopt;
  return ms;
}

}  // namespace zz
