// SPDX-License-Identifier: GPL-3.0-or-later
// Every language's own pictures and spoken clips, under lang/<code>/ in the package folder
// (the working directory of these tests), against the English files they stand in for.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "tools/assetgen/AssetFiles.hpp"

namespace {

using namespace zz::test;
namespace fs = std::filesystem;

// Checks the translated pictures and clips against their English counterparts at the same relative
// path. The file sets are compared first, with French as the reference, then each picture's
// decoded size, each clip's rate and length, and finally the loudness of the spoken requests.
// Loudness is measured from decoded samples by filtering, squaring, averaging in blocks and
// gating, and the mean over the English requests is the target for all languages. The tests share
// no state beyond the two name tables, so they can run in any order.
const char* const LANGUAGES[] = {"fr", "de", "es", "it", "pt", "nl", "sv", "da", "nb", "pl", "fi"};
const char* const REQUESTS[] = {"red",   "blue",  "brown", "yellow",   "orange",
                                "green", "juice", "candy", "popsicle", "cake"};

// Every file of a language, by its path inside lang/<code>/.
std::set<std::string> filesOf(const std::string& code) {
  // The generic form uses forward slashes on every platform, so a path compares equal to the
  // literals below and also names the English file as it stands. A missing language folder makes
  // the iterator throw, which fails the calling test.
  std::set<std::string> files;
  const fs::path root = fs::path("lang") / code;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), root).generic_string());
  return files;
}

// Decodes the whole picture rather than trusting its header, so a damaged file gives 0 x 0. Cairo
// returns a surface object even on failure, which is why it is destroyed on both paths.
Size decodedPicture(const std::string& path) {
  cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
  Size size;
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS)
    size = {cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
  cairo_surface_destroy(surface);
  return size;
}

// Integrated loudness in LUFS (ITU-R BS.1770: K-weighting, 400 ms blocks overlapping by 75 %,
// the absolute gate at -70 LUFS and the relative gate 10 LU below; a clip shorter than a
// block is one block), and the highest sample.
struct Level {
  // Stays at minus infinity when no block passes the absolute gate, as for an empty or silent
  // clip.
  double lufs = -INFINITY;
  int peak = 0;
};

Level levelOf(const Decoded& sound) {
  // The two filters of the K-weighting at the clip's rate.
  struct Biquad {
    // z1 and z2 carry the filter's memory from one sample to the next, so samples must be fed in
    // order and each clip needs fresh filters.
    double b0, b1, b2, a1, a2, z1 = 0, z2 = 0;
    double step(double x) {
      double y = b0 * x + z1;
      // z1 must be updated first, because it needs z2 from the previous sample.
      z1 = b1 * x - a1 * y + z2;
      z2 = b2 * x - a2 * y;
      return y;
    }
  };
  const double fs = sound.rate, pi = std::numbers::pi;
  // The tangent maps the analogue corner frequency to the clip's own rate, so the weighting holds
  // at rates other than 48 kHz.
  double k = std::tan(pi * 1681.974450955533 / fs), q = 0.7071752369554196;
  double vh = std::pow(10, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1 + k / q + k * k;
  Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
               (vh - vb * k / q + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
  // k, q and a0 are reused here, so the shelf has to be complete before this point.
  k = std::tan(pi * 38.13547087602444 / fs), q = 0.5003270373238773;
  a0 = 1 + k / q + k * k;
  Biquad highPass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};

  Level level;
  std::vector<double> power;
  for (short s : sound.left) {
    // Widening to int first lets -32768 count as 32768, which a short cannot hold.
    level.peak = std::max(level.peak, std::abs(int(s)));
    double x = highPass.step(shelf.step(s / 32768.0));
    power.push_back(x * x);
  }
  // At 44100 Hz a block is 17640 samples and the hop 4410. Samples at the end that do not fill
  // another block are not measured.
  const std::size_t block = std::min(power.size(), static_cast<std::size_t>(0.4 * fs));
  // At least 1, or a block under four samples would never advance the loop.
  const std::size_t hop = std::max<std::size_t>(1, block / 4);
  std::vector<double> blocks;
  // The test for block > 0 keeps an empty clip from dividing zero by zero.
  for (std::size_t at = 0; block > 0 && at + block <= power.size(); at += hop) {
    double sum = 0;
    for (std::size_t i = at; i < at + block; ++i) sum += power[i];
    blocks.push_back(sum / double(block));
  }
  auto lufs = [](double meanSquare) { return -0.691 + 10 * std::log10(meanSquare); };
  // Averages the mean squares, not the LUFS values, since energies add and decibels do not. A
  // silent block has a level of minus infinity and fails the gate.
  auto gatedMean = [&](double gate) {
    double sum = 0;
    int n = 0;
    for (double b : blocks)
      if (lufs(b) > gate) sum += b, ++n;
    return n ? sum / n : 0.0;
  };
  double absolute = gatedMean(-70);
  // If the first pass averages -20 LUFS, the second keeps blocks above -30. The loudest block is
  // at least as loud as that average, so the second pass has something to average.
  if (absolute > 0) level.lufs = lufs(gatedMean(lufs(absolute) - 10));
  return level;
}

TEST(AssetLanguages, EveryLanguageHasTheSameFilesEachStandingInForAnEnglishOne) {
  const std::set<std::string> french = filesOf("fr");
  for (const char* code : LANGUAGES) EXPECT_EQ(filesOf(code), french) << code;
  int pictures = 0, sounds = 0;
  for (const std::string& file : french) {
    EXPECT_TRUE(fs::exists(file)) << file << " has an English file of the same name";
    pictures += file.ends_with(".png");
    sounds += file.ends_with(".mp3");
  }
  EXPECT_EQ(pictures, 40) << "38 clip pictures with words, the tips and the bubbles";
  EXPECT_EQ(sounds, 103) << "every spoken clip that the sound configuration names";
  EXPECT_TRUE(french.count("words.txt"));
  // The clip numbers for orange start at 2 in this check, the others at 1.
  for (const char* request : REQUESTS)
    EXPECT_TRUE(french.count(std::string("sounds/effects/") + request +
                             (request == std::string("orange") ? "2" : "1") + ".mp3"))
        << request;
}

TEST(AssetLanguages, EveryPictureDecodesWithTheEnglishSize) {
  for (const char* code : LANGUAGES)
    for (const std::string& file : filesOf(code)) {
      if (!file.ends_with(".png")) continue;
      const Size english = decodedPicture(file);
      // Without this, two pictures that both fail to decode would compare equal at 0 x 0.
      ASSERT_GT(english.width, 0) << file;
      EXPECT_EQ(decodedPicture("lang/" + std::string(code) + "/" + file), english)
          << code << ": " << file;
    }
}

// A translation may take longer than the English, rather than be rushed, up to half as long again.
TEST(AssetLanguages, EverySoundDecodesNearTheEnglishLengthAtMostHalfAsLongAgain) {
  for (const char* code : LANGUAGES)
    for (const std::string& file : filesOf(code)) {
      if (!file.ends_with(".mp3")) continue;
      const Decoded english = decode(file),
                    spoken = decode("lang/" + std::string(code) + "/" + file);
      ASSERT_GT(english.seconds(), 0) << file;
      EXPECT_EQ(spoken.rate, english.rate) << code << ": " << file;
      // Polish has no short word for "Orange!": "Pomarańczowy!", at the fastest pace a voice
      // may take, lasts 1.64 times the English.
      const bool longWord = code == std::string("pl") && file == "sounds/effects/orange2.mp3";
      // Both lengths exclude encoder delay and padding, so the ratio compares the sound itself.
      // For a 2 s English clip the translation must last between 1.4 and 3.1 s.
      const double ratio = spoken.seconds() / english.seconds();
      EXPECT_TRUE(ratio > 0.7 && ratio < (longWord ? 1.7 : 1.55))
          << code << ": " << file << " lasts " << spoken.seconds() << " s, the English "
          << english.seconds() << " s";
    }
}

TEST(AssetLanguages, EveryLanguageAsksAsLoudlyAsEnglishWithoutClipping) {
  const std::vector<std::string> locations = soundLocations();
  ASSERT_FALSE(locations.empty());
  std::map<std::string, std::vector<std::string>> requests;  // the request clips, by location
  // "sounds/effects/" has 15 characters, so for red the character at index 18 must be a digit:
  // red1.mp3 matches, while a longer word that merely begins with red does not.
  for (const std::string& location : locations)
    for (const char* request : REQUESTS)
      if (location.starts_with(std::string("sounds/effects/") + request) &&
          std::isdigit(static_cast<unsigned char>(location[15 + std::string(request).size()])))
        requests[request].push_back(location);
  // A key exists only once a clip has matched, so ten keys mean that no request is without a clip
  // and the divisions below have a count above zero.
  ASSERT_EQ(requests.size(), 10u);

  double englishSum = 0;
  int englishCount = 0;
  for (const auto& [request, files] : requests)
    for (const std::string& file : files) englishSum += levelOf(decode(file)).lufs, ++englishCount;
  const double english = englishSum / englishCount;

  // English is measured too, so its single clips must also lie near their own mean.
  for (const char* code :
       {"en", "fr", "de", "es", "it", "pt", "nl", "sv", "da", "nb", "pl", "fi"}) {
    const std::string folder = code == std::string("en") ? "" : "lang/" + std::string(code) + "/";
    double sum = 0, lowest = INFINITY, highest = -INFINITY;
    int count = 0, peak = 0;
    for (const auto& [request, files] : requests)
      for (const std::string& file : files) {
        const Level level = levelOf(decode(folder + file));
        // The tolerance of 3 applies to each clip, so a loud one cannot make up for a quiet one.
        EXPECT_NEAR(level.lufs, english, 3)
            << code << ": " << file << " beside the English requests' mean";
        // The largest value a 16-bit sample can hold counts as clipped; 32766 still passes.
        EXPECT_LT(level.peak, 32767) << code << ": " << file << " clips";
        sum += level.lufs, ++count;
        lowest = std::min(lowest, level.lufs), highest = std::max(highest, level.lufs);
        peak = std::max(peak, level.peak);
      }
    std::printf(
        "%s requests: %d clips, %.1f to %.1f LUFS, mean %.1f (English %.1f), highest sample %d\n",
        code, count, lowest, highest, sum / count, english, peak);
  }
}

}  // namespace
