// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the generated files as the tests look at them: bytes, picture sizes, decoded sound.

#include <cstdint>
#include <string>
#include <vector>

namespace zz::test {

std::vector<std::uint8_t> readFile(const std::string& path);
std::string readText(const std::string& path);

struct Size {
  int width = 0, height = 0;
  bool operator==(const Size&) const = default;
};
// The size in a PNG's header chunk, or in a JPEG's start-of-frame marker; 0 x 0 otherwise.
Size imageSize(const std::vector<std::uint8_t>& bytes);

// Decoded samples of one channel, without the encoder's delay and padding.
struct Decoded {
  int rate = 0;
  std::vector<short> left;
  double seconds() const { return rate ? double(left.size()) / rate : 0; }
};
Decoded decode(const std::string& path);

// Every sound location that the configuration at `path` names: the root's, section's and
// group's prefixes in front of each url.
std::vector<std::string> soundLocations(const std::string& path = "sounds/sound.xml");

}  // namespace zz::test
