// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ClassBuilder.hpp"
#include "core/Error.hpp"
#include "lib/sound/CachedSound.hpp"
#include "lib/sound/SoundFixture.hpp"
#include "support/Mp3Fixture.hpp"

namespace zz {
namespace {

using Events = std::vector<std::string>;

// Adds a ready-made sound and an event log to the shared sound fixture. Time moves only when a
// test advances _rt, so playhead positions can be compared exactly.
class CachedSoundTest : public test::SoundTest {
 protected:
  // A loaded sound of `url` with its events logged.
  std::shared_ptr<CachedSound> ready(const std::string& url, bool single = false) {
    // Loading ends only when the clock is advanced, even by 0. The log is attached after that, so
    // a test's event list starts with its own first action.
    auto sound = std::make_shared<CachedSound>(Value(url), single, "s");
    sound->load();
    _rt.advance(0);
    _log.listenTo(*sound, {CachedSound::PLAY, CachedSound::PAUSE, CachedSound::JUMP,
                           CachedSound::END, CachedSound::PLAY_ERROR});
    return sound;
  }
  test::EventLog _log;
};

// A sound is uninitialized without a source, empty with a source that is not loaded, and then
// ready or unavailable. Its duration is -1 until the load has ended.
TEST_F(CachedSoundTest, LoadsFromItsLocationOnceAndReportsTheOutcome) {
  CachedSound sound;
  EXPECT_TRUE(sound.uninitialized());
  sound.setUrl("");
  EXPECT_TRUE(sound.uninitialized()) << "an empty location is no source";
  sound.setUrl("a.mp3");
  EXPECT_TRUE(sound.empty());
  EXPECT_EQ(sound.duration(), -1);
  test::EventLog log;
  log.listenTo(sound, {CachedSound::LOADING, CachedSound::READY, CachedSound::UNAVAILABLE});
  sound.load();
  sound.load();
  EXPECT_EQ(log.take(), (Events{"soundLoading"})) << "a second load while loading does nothing";
  _rt.advance(0);
  EXPECT_EQ(log.take(), (Events{"soundReady"}));
  EXPECT_EQ(sound.duration(), 1000);

  // A sound that failed to load stays usable without exceptions: play and jumpToAndPlay each
  // report one play error, which gives the two at the end of the list.
  CachedSound missing(Value("sounds/none.mp3"), false, "none");
  log.listenTo(missing, {CachedSound::UNAVAILABLE, CachedSound::PLAY_ERROR});
  missing.load();
  _rt.advance(0);
  EXPECT_TRUE(missing.unavaiable());
  missing.play();
  missing.jumpToAndPlay(0);
  EXPECT_EQ(log.take(), (Events{"soundUnavailable", "soundPlayError", "soundPlayError"}));
}

// Both are fixed by the constructor here. Another source is refused, and so is another id, while
// repeating the same id is accepted.
TEST_F(CachedSoundTest, SourceAndIdAreSetOnce) {
  CachedSound sound(Value("a.mp3"), false, "first");
  try {
    sound.setUrl("b.mp3");
    FAIL() << "a second source must be refused";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "CachedSound: Sound already initialized - cannot change URL request");
  }
  sound.setSoundId("first");  // the same id again is fine
  try {
    sound.setSoundId("second");
    FAIL() << "a second id must be refused";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "CachedSound: Sound ID already set to 'first' and cannot be reassigned");
  }
}

// The sound lasts 1000 ms. The channels start at 0 and 300, so the first ends at 1000 and the
// second at 1300, each with its own end event.
TEST_F(CachedSoundTest, MultipleModeOverlapsChannelsAndEndsEachOne) {
  auto sound = ready("a.mp3");
  sound->play();
  _rt.advance(300);
  sound->play();
  EXPECT_EQ(sound->playingCount(), 2);
  EXPECT_EQ(sound->playheadTime(), -1) << "no single position while two channels play";
  EXPECT_EQ(sound->playheadTimes(), (std::vector<double>{300, 0}));
  _rt.advance(700);
  EXPECT_EQ(sound->playingCount(), 1);
  _rt.advance(300);
  EXPECT_FALSE(sound->playing());
  EXPECT_EQ(_log.take(), (Events{"soundPlay", "soundPlay", "soundEnd", "soundEnd"}));
  EXPECT_EQ(sound->playheadTimes(), (std::vector<double>{0})) << "idle";
}

// The refused play leaves the running channel alone and never reaches the device. The jump stops
// that channel and opens a new one, hence two plays on the device, the first of them stopped.
TEST_F(CachedSoundTest, SingleModeRefusesASecondPlayButRestartsOnAJump) {
  auto sound = ready("a.mp3", true);
  sound->play();
  _rt.advance(200);
  sound->play();
  EXPECT_EQ(sound->playingCount(), 1);
  EXPECT_EQ(_log.take(), (Events{"soundPlay", "soundPlayError"}));
  sound->jumpToAndPlay(0);
  EXPECT_EQ(_log.take(), (Events{"soundJump", "soundPlay"}));
  EXPECT_EQ(sound->playheadTime(), 0);
  EXPECT_EQ(_device.plays().size(), 2u);
  EXPECT_TRUE(_device.plays()[0].stoppedMs);
}

// Three starts 100 ms apart leave the playheads at 300, 200 and 100. The long wait while paused
// must not move them. Resuming opens three new device plays, with index 3 the first, but announces
// only one play event.
TEST_F(CachedSoundTest, PauseKeepsEveryPlayheadAndPlayResumesThem) {
  auto sound = ready("a.mp3");
  sound->play();
  _rt.advance(100);
  sound->play();
  _rt.advance(100);
  sound->play();
  _rt.advance(100);
  sound->pause();
  EXPECT_TRUE(sound->paused());
  EXPECT_EQ(sound->playheadTimes(), (std::vector<double>{300, 200, 100}));
  EXPECT_TRUE(_device.active().empty()) << "pausing stops the channels";
  _rt.advance(5000);
  sound->play();
  EXPECT_EQ(sound->playingCount(), 3);
  EXPECT_EQ(_device.plays()[3].fromMs, 300) << "resumed from the kept position";
  EXPECT_EQ(_log.take(),
            (Events{"soundPlay", "soundPlay", "soundPlay", "soundPause", "soundPlay"}));
}

// Without a flag a jump keeps the state it finds, playing or paused, and sends only the jump
// event. The other forms set the state and add the matching event.
TEST_F(CachedSoundTest, JumpsFollowThePlayFlag) {
  auto sound = ready("a.mp3");
  sound->play();
  _rt.advance(100);
  _log.take();

  sound->jumpTo(600);  // no flag: goes on from there without announcing it
  EXPECT_EQ(_log.take(), (Events{"soundJump"}));
  EXPECT_TRUE(sound->playing());
  EXPECT_EQ(sound->playheadTime(), 600);

  sound->jumpToAndPause(0);
  EXPECT_EQ(_log.take(), (Events{"soundJump", "soundPause"}));
  EXPECT_TRUE(sound->paused());
  sound->play();
  EXPECT_EQ(_device.plays().back().fromMs, 0) << "a later play starts where the jump left it";
  sound->pause();
  _log.take();

  sound->jumpTo(5000);
  EXPECT_EQ(sound->playheadTime(), 1000) << "limited to the sound's length";
  EXPECT_FALSE(sound->playing()) << "a paused sound stays paused";
  // Each bad position is tried twice. Without the flag it is ignored in silence; with it, it is a
  // play error. Two positions give two errors, and the single jump event comes from the valid jump
  // to 5000.
  for (double bad : {-1.0, std::nan("")}) {
    sound->jumpTo(bad);
    sound->jumpTo(bad, true);
  }
  EXPECT_EQ(_log.take(), (Events{"soundJump", "soundPlayError", "soundPlayError"}));
  EXPECT_EQ(sound->playheadTime(), 1000) << "a bad position changes nothing";
}

// The sound is in multiple mode, so the second play is allowed in itself and fails only because
// the device has one channel.
TEST_F(CachedSoundTest, NoFreeChannelIsAPlayError) {
  // Nothing hands this device to the sound, so it must exist, with its file added, before ready()
  // loads.
  RecordingAudioDevice narrow(1);
  narrow.addFile("a.mp3", 1000);
  auto sound = ready("a.mp3");
  sound->play();
  sound->play();
  EXPECT_EQ(sound->playingCount(), 1);
  EXPECT_EQ(_log.take(), (Events{"soundPlay", "soundPlayError"}));
}

// A volume above 1 is passed on without a limit. The first channel logs its starting volume 1 and
// then the change; the second starts at 2.7 and logs nothing before it.
TEST_F(CachedSoundTest, VolumeAndPanReachPlayingChannelsAsGiven) {
  auto sound = ready("a.mp3");
  sound->play();
  sound->setVolume(2.7);
  sound->setPan(-0.5);
  sound->play();
  EXPECT_EQ(_device.plays()[0].volumes, (std::vector<double>{1, 2.7}));
  EXPECT_EQ(_device.plays()[0].pan, -0.5);
  EXPECT_EQ(_device.plays()[1].volumes, (std::vector<double>{2.7}))
      << "new channels start with the transform";
  EXPECT_EQ(_device.plays()[1].pan, -0.5);
}

// The channels stand at 200 and 100 when the mode changes. Neither position is kept: one channel
// goes on from 0.
TEST_F(CachedSoundTest, TurningSingleModeOnLeavesOneChannelFromTheStart) {
  auto sound = ready("a.mp3");
  sound->play();
  _rt.advance(100);
  sound->play();
  _rt.advance(100);
  sound->setSingle(true);
  EXPECT_EQ(sound->playingCount(), 1);
  EXPECT_EQ(sound->playheadTime(), 0);
}

// The same function is registered for play, jump and pause, so heard would rise if kill announced
// its jump or pause before dropping the registrations. Subscribers attached directly, like the
// log, are not dropped.
TEST_F(CachedSoundTest, TheRegistryDeliversOnceAndKillTakesItBack) {
  auto sound = ready("b.mp3");
  int heard = 0;
  auto counter = Listener::of([&](const Event&) { ++heard; });
  sound->onPlay(counter);
  sound->onPlay(counter);
  sound->onJump(counter);
  sound->onPause(counter);
  sound->play();
  EXPECT_EQ(heard, 1) << "one subscription for the same function";
  _log.take();

  sound->kill();
  EXPECT_EQ(heard, 1) << "the jump of kill reaches no registered function";
  EXPECT_EQ(_log.take(), (Events{"soundJump", "soundPause"})) << "other subscribers still hear it";
  EXPECT_TRUE(sound->paused());
  EXPECT_EQ(sound->playheadTime(), 0);
  // The registration for play is gone as well, so playing again after kill leaves the count at 1.
  sound->play();
  EXPECT_EQ(heard, 1);
  sound->removeOnPlay(counter);  // nothing left to remove
}

// A sound compiled into the program.
class ToneSound final : public BuiltInSound {
 public:
  ToneSound() : _bytes(test::mp3Tone(250)) {}
  std::span<const std::uint8_t> data() const override { return _bytes; }

 private:
  // data() returns only a view, so the bytes must live as long as the sound object.
  std::vector<std::uint8_t> _bytes;
};

// The static makes the description once, on first use, and returns the same one afterwards.
const ClassInfo& toneClass() {
  static const ClassInfo& cls = ClassBuilder<ToneSound>("soundtest.ToneSound").add();
  return cls;
}

// The source is a class instead of a location. The bytes are already in memory, so load() ends
// before it returns and the clock need not be advanced.
TEST_F(CachedSoundTest, ABuiltInSoundLoadsAtOnce) {
  CachedSound sound(toneClass().asValue(), false, "tone");
  EXPECT_TRUE(sound.empty());
  sound.load();
  EXPECT_TRUE(sound.ready()) << "no file to wait for";
  // MP3 stores sound in frames of fixed length, so a 250 ms tone cannot be expected to measure
  // exactly 250.
  EXPECT_NEAR(sound.duration(), 250, test::MP3_SLACK_MS);

  // The wrong kind of class is not an error here; the sound simply stays without a source.
  CachedSound notASound(ClassRegistry::global().builtin(ClassInfo::Builtin::Number).asValue());
  EXPECT_TRUE(notASound.uninitialized()) << "a class that is no built-in sound is no source";
}

}  // namespace
}  // namespace zz
