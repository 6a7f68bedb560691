// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/AssetFiles.hpp"

#include <lame.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>

namespace zz::test {

// Loads package files whole into memory and pulls out what the tests compare. Byte readers feed
// the rest: MP3 text goes through LAME's hip decoder into trimmed samples, and image bytes are
// scanned for their header fields without decoding the picture. The sound configuration is parsed
// with pugixml and walked recursively into full paths. A file that cannot be opened gives empty
// bytes or an empty list, not an exception, so callers must check for emptiness.
std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {

void collect(const pugi::xml_node& node, const std::string& prefix, std::vector<std::string>& out) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    std::string name = child.name();
    // Used only when the prefix attribute is absent; an empty one still counts as given. An
    // effects element without it turns "sounds/" into "sounds/effects/".
    const char* fallback = name == "music" ? "music/" : name == "effects" ? "effects/" : "";
    pugi::xml_attribute prefixAttr = child.attribute("prefix");
    if (pugi::xml_attribute url = child.attribute("url"))
      out.push_back(prefix + url.value());
    else
      collect(child, prefix + (prefixAttr ? prefixAttr.value() : fallback), out);
  }
}

}  // namespace

std::vector<std::string> soundLocations(const std::string& path) {
  pugi::xml_document doc;
  std::vector<std::string> locations;
  if (!doc.load_file(path.c_str())) return locations;
  collect(doc.document_element(), "sounds/", locations);
  return locations;
}

Decoded decode(const std::string& path) {
  std::string bytes = readText(path);
  Decoded out;
  hip_t hip = hip_decode_init();
  std::vector<short> left(1152 * 4), right(1152 * 4);
  mp3data_struct info{};
  int delay = -1, padding = -1;
  // All the data at once, then one frame per call until the decoder has no more (the info
  // frame and the first call give no samples, so a few empty answers do not end it).
  int n = hip_decode1_headersB(hip, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(),
                               left.data(), right.data(), &info, &delay, &padding);
  // A negative count is a decoder error and also ends the loop; any samples reset the run of empty
  // answers.
  for (int empty = 0; n >= 0 && empty < 3;) {
    out.left.insert(out.left.end(), left.begin(), left.begin() + n);
    empty = n == 0 ? empty + 1 : 0;
    n = hip_decode1_headersB(hip, nullptr, 0, left.data(), right.data(), &info, &delay, &padding);
  }
  hip_decode_exit(hip);
  out.rate = info.samplerate;
  // The decoder adds 529 samples of its own in front of the encoder's delay.
  std::size_t front = delay >= 0 ? static_cast<std::size_t>(delay) + 529 : 0;
  // The decoder's 529 samples push the sound later, so they use up part of the padding: delay 576
  // and padding 1000 cut 1105 in front and 471 behind.
  std::size_t back = padding >= 529 ? static_cast<std::size_t>(padding) - 529 : 0;
  if (out.left.size() > front + back)
    out.left = std::vector<short>(out.left.begin() + static_cast<long>(front),
                                  out.left.end() - static_cast<long>(back));
  return out;
}

std::vector<std::uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {

int bigEndian(const std::uint8_t* p, int bytes) {
  int v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
  return v;
}

}  // namespace

Size imageSize(const std::vector<std::uint8_t>& bytes) {
  static const std::uint8_t PNG[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() > 24 && std::equal(std::begin(PNG), std::end(PNG), bytes.begin()))
    return {bigEndian(&bytes[16], 4), bigEndian(&bytes[20], 4)};
  // Starts past the two-byte start marker; the bound keeps the furthest read, i + 8, inside the
  // data.
  for (std::size_t i = 2; i + 9 < bytes.size();) {
    if (bytes[i] != 0xFF) return {};
    std::uint8_t marker = bytes[i + 1];
    if (marker == 0xC0 || marker == 0xC2)
      return {bigEndian(&bytes[i + 7], 2), bigEndian(&bytes[i + 5], 2)};
    // The length field counts itself but not the marker, so a length of 16 advances 18 bytes.
    i += 2 + static_cast<std::size_t>(bigEndian(&bytes[i + 2], 2));
  }
  return {};
}

}  // namespace zz::test
