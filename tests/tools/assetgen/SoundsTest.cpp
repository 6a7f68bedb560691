// SPDX-License-Identifier: GPL-3.0-or-later
// The sound configuration and every MP3 file it names, as the build leaves them in the
// package folder (the working directory of these tests).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/assetgen/AssetFiles.hpp"

namespace {

using namespace zz::test;

TEST(AssetSounds, ConfigurationIsTheShippedFile) {
  EXPECT_EQ(readText("sounds/sound.xml"), readText(ZZ_ASSET_SOURCES "/sounds/sound.xml"))
      << "the package carries the hand-kept configuration byte for byte";
  std::vector<std::string> locations = soundLocations();
  EXPECT_EQ(locations.size(), 147u) << "music 2, alarm 1, bonuses 9, groups 135";
  EXPECT_NE(std::find(locations.begin(), locations.end(), "sounds/effects/yum1.mp3"),
            locations.end());
  EXPECT_NE(std::find(locations.begin(), locations.end(), "sounds/music/mainLoop.mp3"),
            locations.end());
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
