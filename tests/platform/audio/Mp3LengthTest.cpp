// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/audio/Mp3Length.hpp"
#include "support/Mp3Fixture.hpp"

namespace zz {
namespace {

TEST(Mp3Length, CountsTheFramesOfEncodedAudio) {
  for (double ms : {30.0, 500.0, 2000.0}) {
    auto bytes = test::mp3Tone(ms);
    auto length = mp3LengthMs(bytes);
    ASSERT_TRUE(length) << ms;
    // MP3 audio is stored in whole frames, so the encoded length may run past the tone but must
    // not fall short of it. That is why only the upper bound gets slack.
    EXPECT_GE(*length, ms) << "a tone of " << ms << " ms";
    EXPECT_LE(*length, ms + test::MP3_SLACK_MS) << "a tone of " << ms << " ms";
  }
}

TEST(Mp3Length, SkipsTagsAndStopsAtTruncatedOrTrailingData) {
  auto bytes = test::mp3Tone(1000);
  double whole = *mp3LengthMs(bytes);

  // An ID3v2 tag of 20 bytes in front (synchsafe size 10 + 10-byte header).
  std::vector<std::uint8_t> tagged = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 10};
  tagged.insert(tagged.end(), 10, 0xff);  // tag content that looks like frame syncs
  tagged.insert(tagged.end(), bytes.begin(), bytes.end());
  EXPECT_DOUBLE_EQ(*mp3LengthMs(tagged), whole);

  auto trailing = bytes;
  for (char c : std::string("TAGsome trailing title"))
    trailing.push_back(static_cast<std::uint8_t>(c));
  EXPECT_DOUBLE_EQ(*mp3LengthMs(trailing), whole);

  std::vector<std::uint8_t> half(bytes.begin(),
                                 bytes.begin() + static_cast<long>(bytes.size() / 2));
  EXPECT_LT(*mp3LengthMs(half), whole);
}

// Other data, and audio damaged at its start (as the window's decoder refuses it: junk or
// zeros before the first frame, a first frame cut short), is no audio.
TEST(Mp3Length, FindsNoAudioInOtherOrDamagedData) {
  const auto tone = test::mp3Tone(500);
  auto bytesOf = [](const std::string& text, const std::vector<std::uint8_t>& audio = {}) {
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    bytes.insert(bytes.end(), audio.begin(), audio.end());
    return bytes;
  };
  auto zeroedHead = tone;
  std::fill_n(zeroedHead.begin(), 600, 0);
  const std::vector<std::uint8_t> cases[] = {
      bytesOf(""),
      bytesOf("RIFF....WAVEfmt "),
      bytesOf(std::string(64, '\xff')),
      bytesOf("ID3"),
      bytesOf("hello", tone),
      bytesOf(std::string(300, '\0'), tone),
      zeroedHead,
      {tone.begin(), tone.begin() + 100},
  };
  ASSERT_TRUE(mp3LengthMs(tone));
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_FALSE(mp3LengthMs(cases[i])) << "case " << i;
}

}  // namespace
}  // namespace zz
