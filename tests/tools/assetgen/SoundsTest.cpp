// The sound configuration and every MP3 file it names, as the build leaves them in the
// package folder (the working directory of these tests).
#include <gtest/gtest.h>
#include <lame.h>
#include <pugixml.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every sound location the game builds from the file: the root's, section's and group's
// prefixes in front of each url.
void collect(const pugi::xml_node& node, const std::string& prefix, std::vector<std::string>& out) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    std::string name = child.name();
    const char* fallback = name == "music" ? "music/" : name == "effects" ? "effects/" : "";
    pugi::xml_attribute prefixAttr = child.attribute("prefix");
    if (pugi::xml_attribute url = child.attribute("url"))
      out.push_back(prefix + url.value());
    else
      collect(child, prefix + (prefixAttr ? prefixAttr.value() : fallback), out);
  }
}

std::vector<std::string> soundLocations() {
  pugi::xml_document doc;
  EXPECT_TRUE(doc.load_file("sounds/sound.xml"));
  std::vector<std::string> locations;
  collect(doc.document_element(), "sounds/", locations);
  return locations;
}

// Decoded samples of one channel, without the encoder's delay and padding, at 44.1 kHz.
struct Decoded {
  int rate = 0;
  std::vector<short> left;
  double seconds() const { return rate ? double(left.size()) / rate : 0; }
};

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
  for (int empty = 0; n >= 0 && empty < 3;) {
    out.left.insert(out.left.end(), left.begin(), left.begin() + n);
    empty = n == 0 ? empty + 1 : 0;
    n = hip_decode1_headersB(hip, nullptr, 0, left.data(), right.data(), &info, &delay, &padding);
  }
  hip_decode_exit(hip);
  out.rate = info.samplerate;
  // The decoder adds 529 samples of its own in front of the encoder's delay.
  std::size_t front = delay >= 0 ? static_cast<std::size_t>(delay) + 529 : 0;
  std::size_t back = padding >= 529 ? static_cast<std::size_t>(padding) - 529 : 0;
  if (out.left.size() > front + back)
    out.left = std::vector<short>(out.left.begin() + static_cast<long>(front),
                                  out.left.end() - static_cast<long>(back));
  return out;
}

TEST(AssetSounds, ConfigurationIsTheShippedFile) {
  EXPECT_EQ(readText("sounds/sound.xml"), readText(ZZ_ASSET_SOURCES "/sounds/sound.xml"))
      << "the package carries the hand-kept configuration byte for byte";
  std::vector<std::string> locations = soundLocations();
  EXPECT_EQ(locations.size(), 145u) << "music 2, alarm 1, bonuses 9, groups 133";
  EXPECT_NE(std::find(locations.begin(), locations.end(), "sounds/effects/yum1.mp3"), locations.end());
  EXPECT_NE(std::find(locations.begin(), locations.end(), "sounds/music/mainLoop.mp3"), locations.end());
}

TEST(AssetSounds, EveryNamedFileDecodesToSound) {
  for (const std::string& location : soundLocations()) {
    ASSERT_TRUE(std::filesystem::exists(location)) << location << " is named by sound.xml";
    Decoded sound = decode(location);
    EXPECT_EQ(sound.rate, 44100) << location;
    EXPECT_GT(sound.seconds(), 0.03) << location << " decodes to more than a click";
    short peak = 0;
    for (short s : sound.left) peak = std::max<short>(peak, static_cast<short>(std::abs(s)));
    EXPECT_GT(peak, 1000) << location << " is not silent";
  }
}

TEST(AssetSounds, MainThemeIsLongEnoughAndLoopsSeamlessly) {
  Decoded theme = decode("sounds/music/mainLoop.mp3");
  ASSERT_GE(theme.seconds(), 88.25) << "the configured loop end lies inside the theme";
  // The theme's last 0.998 s are its first 0.998 s again, so playing on from 0.998 s at the
  // end sounds exactly like the start did. Compare the two stretches.
  const std::size_t intro = 44012;
  ASSERT_GT(theme.left.size(), 2 * intro);
  double same = 0, energy = 0;
  for (std::size_t i = 1000; i < intro; ++i) {  // past the start's short fade-in
    double a = theme.left[i], b = theme.left[theme.left.size() - intro + i];
    same += (a - b) * (a - b);
    energy += a * a;
  }
  EXPECT_LT(same / energy, 0.01) << "the end runs into the loop point as the start does";
}

}  // namespace
