// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/audio/RecordingAudioDevice.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "support/Mp3Fixture.hpp"
#include "support/TempPackageFolder.hpp"

namespace zz {
namespace {

// Checks the audio device that plays nothing but records what it was asked to play, on a clock
// that moves only when a test advances it. A clip comes from a packaged file or from addFile with
// a given length, is loaded through the loop, and is then played on one of two channels. Ends
// arrive while time advances, and plays() keeps the times and levels for the checks. The runtime
// is declared first so that it outlives the device.
class RecordingAudioDeviceTest : public ::testing::Test {
 protected:
  // Loads `location` and runs the loop until the load has reported.
  std::shared_ptr<AudioClip> load(const std::string& location,
                                  AudioDevice::LoadError* error = nullptr) {
    std::shared_ptr<AudioClip> clip;
    bool reported = false;
    // Both callbacks write to this function's locals by reference, so one of them has to run
    // before the function returns; the advance below sees to that.
    _device.load(
        location,
        [&](std::shared_ptr<AudioClip> c) {
          clip = std::move(c);
          reported = true;
        },
        [&](const AudioDevice::LoadError& e) {
          // The caller may leave out error; a failed load then shows only as the null clip
          // returned.
          if (error) *error = e;
          reported = true;
        });
    EXPECT_FALSE(reported) << "a load reports later, never inside the call";
    // Runs what is already due without moving the clock, so times in the tests still count from 0
    // after a load.
    _rt.advance(0);
    EXPECT_TRUE(reported) << location;
    return clip;
  }

  HeadlessRuntime _rt;
  test::TempPackageFolder _package;
  RecordingAudioDevice _device{2};
};

TEST_F(RecordingAudioDeviceTest, LoadsPackagedMp3FilesWithTheirLength) {
  _package.write("sounds/effects/tone.mp3", test::mp3ToneText(700));
  auto clip = load("sounds/effects/tone.mp3");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "sounds/effects/tone.mp3");
  // The encoded tone may be longer than the 700 ms asked for, but not shorter, hence a range and
  // not an exact length.
  EXPECT_GE(clip->lengthMs(), 700);
  EXPECT_LE(clip->lengthMs(), 700 + test::MP3_SLACK_MS);
}

TEST_F(RecordingAudioDeviceTest, LoadFailuresSayWhy) {
  _package.write("sounds/text.mp3", "not a sound at all");
  struct Case {
    std::string location;
    AudioDevice::LoadError::Kind kind;
    std::string reason;
  };
  // A file that is missing or is not MP3 counts as Io, while a path leading out of the package
  // counts as Security, whether it climbs with ".." or is absolute.
  const Case cases[] = {
      {"sounds/missing.mp3", AudioDevice::LoadError::Kind::Io, "sounds/missing.mp3"},
      {"sounds/text.mp3", AudioDevice::LoadError::Kind::Io, "not MP3 audio"},
      {"../outside.mp3", AudioDevice::LoadError::Kind::Security, "outside the package"},
      {"/etc/passwd", AudioDevice::LoadError::Kind::Security, "outside the package"},
  };
  for (const auto& c : cases) {
    AudioDevice::LoadError error;
    // If the failure callback never ran, this text would stay, fail the search below and show up
    // in its message.
    error.reason = "(none)";
    EXPECT_FALSE(load(c.location, &error)) << c.location;
    EXPECT_EQ(error.kind, c.kind) << c.location;
    EXPECT_NE(error.reason.find(c.reason), std::string::npos) << c.location << ": " << error.reason;
  }
}

TEST_F(RecordingAudioDeviceTest, ChannelsEndOnVirtualTimeFromTheirPosition) {
  _device.addFile("a.mp3", 1000);
  auto clip = load("a.mp3");
  ASSERT_TRUE(clip);
  int ends = 0;
  auto first = _device.play(clip, 0, 0.5, -1);
  auto second = _device.play(clip, 400);
  ASSERT_TRUE(first && second);
  first->onComplete([&] { ++ends; });
  second->onComplete([&] { ++ends; });
  EXPECT_FALSE(_device.play(clip, 0)) << "both channels are busy";

  // Stops 1 ms short of the second channel's end: it started at 400 of 1000 ms, so 600 ms remain.
  // The next step of 1 ms proves the end is neither early nor late.
  _rt.advance(599);
  EXPECT_EQ(ends, 0);
  _rt.advance(1);
  EXPECT_EQ(ends, 1) << "the one started at 400 ends 600 ms later";
  EXPECT_FALSE(second->playing());
  // A start at 5000 is cut to the clip's end at 1000. This channel has no completion callback, so
  // ends still reaches only 2.
  auto third = _device.play(clip, 5000);
  ASSERT_TRUE(third) << "an ended channel is free again";
  EXPECT_EQ(_device.plays().back().fromMs, 1000) << "positions are limited to the clip";

  _rt.advance(400);
  EXPECT_EQ(ends, 2);
  const auto& p = _device.plays().front();
  EXPECT_EQ(p.volume, 0.5);
  EXPECT_EQ(p.pan, -1);
  EXPECT_EQ(p.endedMs, 1000);
}

TEST_F(RecordingAudioDeviceTest, AStoppedChannelNeverCompletesAndLevelsAreRecordedAsGiven) {
  _device.addFile("b.mp3", 300);
  auto clip = load("b.mp3");
  auto channel = _device.play(clip, 0);
  bool ended = false;
  channel->onComplete([&] { ended = true; });
  channel->setVolume(2.7);
  channel->setPan(0.25);
  _rt.advance(100);
  channel->stop();
  // A second stop must be harmless and leave stoppedMs at the time of the first.
  channel->stop();
  // Goes well past 300 ms, where the clip would have ended had it not been stopped.
  _rt.advance(1000);
  EXPECT_FALSE(ended);
  const auto& p = _device.plays().front();
  // The list opens with the level play started with, 1 by default, and 2.7 is kept without being
  // limited.
  EXPECT_EQ(p.volumes, (std::vector<double>{1, 2.7}));
  EXPECT_EQ(p.pan, 0.25);
  EXPECT_EQ(p.stoppedMs, 100);
  EXPECT_FALSE(p.endedMs);
  EXPECT_TRUE(_device.active().empty());
}

TEST_F(RecordingAudioDeviceTest, AChannelLetGoPlaysOnToItsEnd) {
  _device.addFile("c.mp3", 200);
  // The returned channel is dropped at once, so only the device can keep the playback going.
  _device.play(load("c.mp3"), 0);
  EXPECT_EQ(_device.active().size(), 1u);
  _rt.advance(200);
  EXPECT_TRUE(_device.active().empty());
  EXPECT_EQ(_device.plays().front().endedMs, 200);
  EXPECT_EQ(_device.playsOf("c.mp3").size(), 1u);
}

// A channel that nobody holds any more carries the next playback; one still held stays its
// holder's, whose handle then reaches nothing that plays.
TEST_F(RecordingAudioDeviceTest, AChannelIsPlayedOnAgainOnlyOnceLetGo) {
  _device.addFile("e.mp3", 100);
  auto clip = load("e.mp3");
  // A weak pointer does not count as holding the channel, yet still lets the test recognise it
  // later.
  const std::weak_ptr<AudioChannel> first = _device.play(clip, 0);
  _rt.advance(100);
  {
    const auto again = _device.play(clip, 0);
    EXPECT_EQ(again, first.lock()) << "ended and let go: played on again";
  }
  _rt.advance(100);
  auto held = _device.play(clip, 0);
  _rt.advance(100);
  auto next = _device.play(clip, 0);
  EXPECT_NE(next, held);
  held->stop();
  EXPECT_TRUE(next->playing()) << "the old handle stops nothing";
  _rt.advance(100);
  // Four playbacks of 100 ms ran one after another, so the last ends at 400, which is also the
  // present time.
  EXPECT_EQ(_device.plays().back().endedMs, _rt.now());
  EXPECT_FALSE(_device.plays().back().stoppedMs);
}

// A long run keeps only its latest playbacks: the record stays bounded however much plays,
// and channels whose record is gone still end and take levels.
TEST_F(RecordingAudioDeviceTest, ABoundedRecordKeepsOnlyTheLatestPlaybacks) {
  // Two channels, and a record of at most three playbacks.
  RecordingAudioDevice bounded{2, 3};
  bounded.addFile("d.mp3", 100);
  std::shared_ptr<AudioClip> clip;
  // The fixture's load helper works on its own device only, so this one is loaded by hand.
  bounded.load(
      "d.mp3", [&](std::shared_ptr<AudioClip> c) { clip = std::move(c); }, [](const auto&) {});
  _rt.advance(0);
  ASSERT_TRUE(clip);
  auto first = bounded.play(clip, 0);
  int completed = 0;
  first->onComplete([&] { ++completed; });
  for (int i = 0; i < 1000; ++i) {
    // From the second pass on this channel has ended, and soon its record is dropped too; setting
    // a level must still work and touch no other record.
    first->setVolume(0.5);
    bounded.play(clip, 0);
    _rt.advance(100);
  }
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(bounded.plays().size(), 3u);
  // Pass i starts at 100 * i ms, so the last one, 999, starts at 99900.
  EXPECT_EQ(bounded.plays().back().startMs, 99900);
  EXPECT_EQ(bounded.plays().back().volumes.size(), 1u);

  // With room for no records at all, playing, levels and ends must still work. The clip was loaded
  // by the other device, so a clip is not tied to the one that loaded it.
  RecordingAudioDevice none{2, 0};
  auto unrecorded = none.play(clip, 0);
  unrecorded->setVolume(0.3);
  _rt.advance(100);
  EXPECT_TRUE(none.plays().empty());
  EXPECT_TRUE(none.active().empty());
}

}  // namespace
}  // namespace zz
