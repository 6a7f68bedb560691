// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/audio/MixerAudioDevice.hpp"
#include "platform/audio/SoundDecoder.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "support/AllocationCount.hpp"
#include "support/Mp3Fixture.hpp"

namespace zz {
namespace {

// The mixer on SDL's silent output driver: decoding, channel numbers and stops are real;
// nothing is heard.
class MixerAudioDeviceTest : public ::testing::Test {
 protected:
  MixerAudioDeviceTest() { SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); }
  // A clip of 5 s, which outlasts every test, decoded; null (and a failure) when it does not
  // load.
  std::shared_ptr<AudioClip> longClip(MixerAudioDevice& device) {
    std::string why;
    auto clip = device.decode(test::mp3Tone(5000), "long", why);
    EXPECT_TRUE(clip) << why;
    if (clip) device.prepare(clip);
    settle(device);
    return clip;
  }
  // Until the decoder has handed back every buffer asked for.
  void settle(MixerAudioDevice& device) {
    for (int n = 0; n < 5000 && device.decoding(); ++n) {
      SDL_Delay(1);
      _rt.advance(0);
    }
    EXPECT_FALSE(device.decoding());
  }
  HeadlessRuntime _rt;
};

TEST_F(MixerAudioDeviceTest, DecodesMp3WithItsLengthAndRefusesOtherData) {
  MixerAudioDevice device(_rt.loop(), 4);
  std::string why;
  auto clip = device.decode(test::mp3Tone(800), "tone", why);
  ASSERT_TRUE(clip) << why;
  EXPECT_NEAR(clip->lengthMs(), 800, test::MP3_SLACK_MS);
  EXPECT_EQ(&AudioDevice::current(), &device);

  const std::string junk = "definitely not audio";
  EXPECT_FALSE(device.decode({reinterpret_cast<const std::uint8_t*>(junk.data()), junk.size()},
                             "junk", why));
  EXPECT_FALSE(why.empty());
}

// An MP3 loads undecoded: a play before its samples are there plays once they are, and one
// stopped meanwhile frees its number without ever sounding.
TEST_F(MixerAudioDeviceTest, APlayBeforeTheSamplesStartsOnceTheyAreBack) {
  MixerAudioDevice device(_rt.loop(), 1);
  std::string why;
  auto clip = device.decode(test::mp3Tone(5000), "late", why);
  ASSERT_TRUE(clip) << why;
  EXPECT_EQ(device.decodedBytes(), 0u);
  auto stopped = device.play(clip, 0);
  ASSERT_TRUE(stopped) << "a play waits for its samples";
  EXPECT_TRUE(stopped->playing());
  stopped->stop();
  settle(device);
  _rt.advance(0);
  EXPECT_GT(device.decodedBytes(), 0u);
  // Near its end, so that the mixer soon reports it ended: it really played.
  auto late = device.decode(test::mp3Tone(5000), "later", why);
  auto channel = device.play(late, 4900);
  ASSERT_TRUE(channel) << "the stopped wait freed the number";
  bool completed = false;
  channel->onComplete([&] { completed = true; });
  for (int n = 0; n < 3000 && !completed; ++n) {
    SDL_Delay(1);
    _rt.advance(0);
  }
  EXPECT_TRUE(completed);
}

// Decoded clips that do not play stay within the budget, the longest unplayed dropped first;
// a dropped clip is decoded again when it plays.
TEST_F(MixerAudioDeviceTest, DecodedSoundsStayWithinTheirBudget) {
  MixerAudioDevice device(_rt.loop(), 2);
  const auto tone = test::mp3Tone(5000);
  std::vector<std::shared_ptr<AudioClip>> clips;
  std::string why;
  for (int n = 0; n < 40; ++n) {
    clips.push_back(device.decode(tone, "tone" + std::to_string(n), why));
    device.prepare(clips.back());
  }
  settle(device);
  EXPECT_LE(device.decodedBytes(), MixerAudioDevice::DECODED_BUDGET);
  EXPECT_GT(device.decodedBytes(), MixerAudioDevice::DECODED_BUDGET / 2);
  auto first = device.play(clips.front(), 0);  // dropped as the oldest: decoded again
  ASSERT_TRUE(first);
  settle(device);
  EXPECT_TRUE(first->playing());
  EXPECT_LE(device.decodedBytes(), MixerAudioDevice::DECODED_BUDGET);
  first->stop();
  _rt.advance(0);
}

// Without threads (the browser) the decoder works on the game thread, one sound per loop
// iteration, so that no frame decodes them all; every buffer still comes back, in order.
TEST_F(MixerAudioDeviceTest, WithoutThreadsOneSoundIsDecodedPerIteration) {
  MixerAudioDevice device(_rt.loop(), 1);  // the mixer open, for the decoding
  std::vector<std::uint64_t> back;
  std::size_t batches = 0;
  SoundDecoder decoder(
      _rt.loop(),
      [&](std::vector<SoundDecoder::Done>& done) {
        ++batches;
        for (auto& d : done) {
          EXPECT_TRUE(d.chunk) << d.why;
          Mix_FreeChunk(d.chunk);
          back.push_back(d.job);
        }
      },
      false);
  const auto bytes = std::make_shared<const std::vector<std::uint8_t>>(test::mp3Tone(300));
  const std::uint64_t first = decoder.add(bytes, false);
  const std::uint64_t second = decoder.add(bytes, false);
  const std::uint64_t urgent = decoder.add(bytes, true);
  for (int n = 0; n < 10; ++n) _rt.advance(0);
  EXPECT_EQ(back, (std::vector<std::uint64_t>{urgent, first, second}));
  EXPECT_EQ(batches, 3u) << "one buffer handed back per iteration";
}

TEST_F(MixerAudioDeviceTest, AStoppedChannelIsFreeOnceItsEndReachedTheGameThread) {
  MixerAudioDevice device(_rt.loop(), 1);
  auto clip = longClip(device);
  ASSERT_TRUE(clip);
  bool completed = false;
  auto channel = device.play(clip, 1200, 3.0, 0.5);  // a level above 1 is limited here
  ASSERT_TRUE(channel);
  channel->onComplete([&] { completed = true; });
  EXPECT_FALSE(device.play(clip, 0)) << "the only channel is busy";

  channel->stop();
  EXPECT_FALSE(channel->playing());
  EXPECT_FALSE(device.play(clip, 0)) << "the number is free only once its end is delivered";
  _rt.advance(0);
  auto next = device.play(clip, 0);
  EXPECT_TRUE(next) << "the stopped channel's number is handed out again";
  EXPECT_FALSE(completed) << "a stopped channel never reports completion";
  next->stop();
  _rt.advance(0);
}

// A number's channel carries the next playback once its end has arrived and nobody holds it
// any more; one still held stays its holder's, whose handle then stops nothing that plays.
TEST_F(MixerAudioDeviceTest, AChannelIsPlayedOnAgainOnlyOnceLetGo) {
  MixerAudioDevice device(_rt.loop(), 1);
  auto clip = longClip(device);
  ASSERT_TRUE(clip);
  auto first = device.play(clip, 2000);
  ASSERT_TRUE(first);
  const std::weak_ptr<AudioChannel> kept = first;
  first->stop();
  _rt.advance(0);
  first.reset();
  auto held = device.play(clip, 0);
  EXPECT_EQ(held, kept.lock()) << "ended and let go: played on again";
  held->stop();
  _rt.advance(0);
  auto next = device.play(clip, 0);
  ASSERT_TRUE(next);
  EXPECT_NE(next, held);
  held->stop();
  EXPECT_TRUE(next->playing()) << "the old handle stops nothing";
  next->stop();
  _rt.advance(0);
}

// Once each number has carried a playback, playing, changing the level, stopping and hearing
// the end on the game thread allocate nothing: a game frame that starts and stops sounds stays
// off the heap in the window as it does in the simulator.
TEST_F(MixerAudioDeviceTest, PlaysAgainWithoutAllocating) {
  MixerAudioDevice device(_rt.loop(), 3);
  auto clip = longClip(device);
  ASSERT_TRUE(clip);
  auto round = [&] {
    for (int k = 0; k < 3; ++k) {
      auto channel = device.play(clip, 100.0 * k, 0.5, -0.5 + 0.5 * k);
      ASSERT_TRUE(channel) << "every number is free again after the ends arrived";
      channel->setVolume(0.8);
      channel->stop();
    }
    _rt.advance(0);  // the ends reach the game thread and free the numbers
  };
  for (int warm = 0; warm < 3; ++warm) round();
  // C++'s new only: the mixer library allocates its panning effect for each playback panned
  // off the centre, and frees it when the channel ends.
  const std::size_t before = test::newCount();
  for (int n = 0; n < 50; ++n) round();
  EXPECT_EQ(test::newCount() - before, 0u);
}

}  // namespace
}  // namespace zz
