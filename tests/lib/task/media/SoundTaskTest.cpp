// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/media/MediaTaskFixture.hpp"
#include "lib/task/media/SoundTask.hpp"
#include "platform/runtime/Trace.hpp"
#include "support/ScopedGlobals.hpp"

namespace zz {
namespace {

using Lines = std::vector<std::string>;

// Checks sound tasks that play, load and wait, with virtual time deciding when a sound or a load
// is finished. sound() makes a record that carries the fixture's cache, and run() creates and
// starts the task from it. The results are read from the recording device, which lists the plays,
// from the cache, and from the trace lines that a task writes when its record is wrong or
// doubtful.
class SoundTaskTest : public test::MediaTaskTest {
 protected:
  SoundTaskTest() {
    _cache->loadSounds(Value::record({{"groupId", "main"}, {"a", "a.mp3"}, {"b", "b.mp3"}}));
    // A load finishes only when the platform moves on. This advance of zero time completes group
    // main, so each test starts with a and b loaded and a wait for main can end at once.
    _platform.advance(0);
  }
  // Sets the type and the cache last, so they replace any the fields hold. A test that needs a
  // record without a cache has to use Record::make.
  RecordPtr sound(std::initializer_list<Record::Field> fields) {
    auto config = Record::make(fields);
    config->set("type", "sound");
    config->set("cache", Value(_cache));
    return config;
  }
};

TEST_F(SoundTaskTest, ARecordWithoutActionPlaysAndEndsWithTheSound) {
  auto config = sound({{"sound", "a"}});
  TaskPtr task = run(config);
  EXPECT_EQ(config->get("action").toString(), "play") << "written into the record at init";
  ASSERT_EQ(_device.playsOf("a.mp3").size(), 1u);
  EXPECT_TRUE(task->started()) << "waits for the end of the sound";
  // a.mp3 lasts 1000 ms. At 999 the task still waits, and 2 ms more bring the time to 1001, past
  // the end of the sound.
  _platform.advance(999);
  EXPECT_TRUE(task->started());
  _platform.advance(2);
  EXPECT_TRUE(task->ended());
}

TEST_F(SoundTaskTest, NotWaitingEndsInsideStartAndFromStartsLater) {
  // No virtual time passes between start and the check, so the task cannot have waited for the 400
  // ms of b.mp3.
  TaskPtr task = run(sound({{"sound", "b"}, {"wait4end", false}, {"from", 250.9}}));
  EXPECT_TRUE(task->ended());
  ASSERT_EQ(_device.playsOf("b.mp3").size(), 1u);
  EXPECT_EQ(_device.playsOf("b.mp3")[0]->fromMs, 250) << "the fraction is dropped";
  TaskPtr unknown = run(sound({{"sound", "nothing"}}));
  EXPECT_TRUE(unknown->ended()) << "a sound the cache lacks ends the task";
}

TEST_F(SoundTaskTest, CancellingAPlayPausesTheSound) {
  TaskPtr task = run(sound({{"sound", "a"}}));
  // 300 ms lies inside the 1000 ms of the sound, so the cancel meets it while it plays. The cache
  // keeps the sound, paused.
  _platform.advance(300);
  task->cancel();
  EXPECT_TRUE(task->cancelled());
  EXPECT_FALSE(_cache->playing("a"));
  EXPECT_TRUE(_cache->getSound("a")->paused());
}

TEST_F(SoundTaskTest, LoadsWithoutIdsGetGeneratedGroupsInTheOrderTheyRun) {
  // Neither the records nor their sounds name a group. The generated names count up from 0 in the
  // order the tasks start, so x goes into SoundGroup0 and y into SoundGroup1.
  TaskPtr first = run(sound({{"action", "load"}, {"sounds", Value::record({{"x", "a.mp3"}})}}));
  TaskPtr second = run(sound({{"action", "load"}, {"sounds", Value::record({{"y", "b.mp3"}})}}));
  ASSERT_TRUE(_cache->getGroup("SoundGroup0"));
  ASSERT_TRUE(_cache->getGroup("SoundGroup1"));
  EXPECT_TRUE(_cache->getGroup("SoundGroup1")->getSound("y"));
  EXPECT_TRUE(first->started() && second->started()) << "both wait for their group";
  // The groups are in the cache at once, but the tasks wait until the platform has run the pending
  // loads. Two advances of zero time are enough for both.
  _platform.advance(0);
  _platform.advance(0);
  EXPECT_TRUE(first->ended());
  EXPECT_TRUE(second->ended());
}

TEST_F(SoundTaskTest, BadLoadsAreTracedAndEnd) {
  struct Case {
    RecordPtr config;
    // The one trace line the task must write. It is also the failure message, so a failing row
    // names itself.
    std::string line;
  };
  // The rows are a group the cache already has, a load without sounds, a list where one record is
  // expected, an action the task does not know, and a record without a cache. The last is made
  // without sound(), which would add the cache.
  const Case CASES[] = {
      {sound({{"action", "load"}, {"group", "main"}, {"sounds", Value::record({{"z", "a.mp3"}})}}),
       "WARNING - CANNOT LOAD SOUNDS GROUP main TWICE. TASK IGNORED"},
      {sound({{"action", "load"}}), "WARNING - NO SOUNDS DEFINED FOR LOAD SOUNDS TASK"},
      {sound({{"action", "load"}, {"sounds", Value::list({Value::record({{"z", "a.mp3"}})})}}),
       "ERROR: LOAD SOUNDS TASK MAY LOAD ONLY ONE SOUNDS GROUP - ARRAY IS NOT ALLOWED AS sounds "
       "PARAMETER"},
      {sound({{"action", "stop"}}), "ERROR - UNKNOWN SOUND TASK. BAD CONFIGURATION"},
      {Record::make({{"type", "sound"}, {"sound", "a"}}),
       "WARNING - NO SOUNDS CACHE IS AVAILABLE FOR SOUND TASK"},
  };
  for (const Case& c : CASES) {
    // A new capture for each row keeps the lines of earlier rows out, so the comparison demands
    // exactly one line.
    TraceCapture trace;
    TaskPtr task = run(c.config);
    EXPECT_TRUE(task->ended()) << c.line;
    EXPECT_EQ(trace.lines(), Lines{c.line});
  }
  // z is named by the first and the third row, so its absence shows that neither load went ahead.
  EXPECT_FALSE(_cache->getSound("z")) << "nothing was loaded";
  EXPECT_TRUE(_device.plays().empty());
}

TEST_F(SoundTaskTest, TheDefaultCacheServesRecordsThatNameNone) {
  // The default is a static that all sound tasks share, so it is set for this scope only. The row
  // without a cache in the test above counts on there being no default.
  const test::ScopedValue<std::shared_ptr<SoundsCache>> byDefault(SoundTask::defaultSoundsCache,
                                                                  _cache);
  TaskPtr task = run(Record::make({{"type", "sound"}, {"sound", "b"}, {"wait4end", false}}));
  EXPECT_TRUE(task->ended());
  EXPECT_EQ(_device.playsOf("b.mp3").size(), 1u);
}

TEST_F(SoundTaskTest, WaitsEndAtOnceForWhatHasLoadedAndWarnAboutWhatIsUnknown) {
  TaskPtr loaded = run(sound({{"action", "wait"}, {"group", "main"}}));
  EXPECT_TRUE(loaded->ended()) << "the group has loaded already";
  TaskPtr ready = run(sound({{"action", "wait"}, {"sound", "a"}}));
  EXPECT_TRUE(ready->ended());

  TraceCapture trace;
  // An unknown group brings a warning and not an end, because it may still be loaded later, as
  // happens below. The task stays started until that very group has loaded.
  TaskPtr later = run(sound({{"action", "wait"}, {"group", "later"}}));
  EXPECT_EQ(trace.lines(),
            Lines{"WARNING - GROUP later WAS NOT DEFINED IN SOUNDS CACHE. TASK MAY GET "
                  "STUCK WAITING FOR A NON EXISTING GROUP."});
  EXPECT_TRUE(later->started());
  _cache->loadSounds(Value::record({{"groupId", "other"}, {"o", "a.mp3"}}));
  _platform.advance(0);
  EXPECT_TRUE(later->started()) << "another group's load is not the one waited for";
  _cache->loadSounds(Value::record({{"groupId", "later"}, {"l", "b.mp3"}}));
  _platform.advance(0);
  EXPECT_TRUE(later->ended());

  // The first capture is still alive here, so a second one is opened to hold only the lines of the
  // next task.
  TraceCapture both;
  // The group takes precedence over the sound, and main has loaded, so the task ends at once in
  // spite of the warning.
  TaskPtr task = run(sound({{"action", "wait"}, {"group", "main"}, {"sound", "a"}}));
  EXPECT_EQ(both.lines(),
            Lines{"WARNING - BOTH GROUP main AND SOUND a DEFINED FOR SOUND WAIT TASK. "
                  "ONLY GROUP WILL BE WAITED FOR"});
  EXPECT_TRUE(task->ended());
}

TEST_F(SoundTaskTest, DescriptionsSayWhatTheTaskDoes) {
  // The tasks are created but never started, so the texts come from the records alone and even an
  // unknown action can be described. A load takes its group name from groupId inside sounds, as
  // with g, or from the record's own group, as with h.
  const std::pair<RecordPtr, std::string> CASES[] = {
      {sound({{"sound", "a"}}), "Play a"},
      {sound({{"action", "play"}}), "Play <no sound>"},
      {sound({{"action", "load"}, {"sounds", Value::record({{"groupId", "g"}})}}),
       "Load sounds group g"},
      {sound({{"action", "load"}, {"group", "h"}}), "Load sounds group h"},
      {sound({{"action", "load"}}), "Load sounds group <no group>"},
      {sound({{"action", "wait"}, {"group", "g"}, {"sound", "a"}}),
       "Wait for sounds group g and sound a"},
      {sound({{"action", "wait"}, {"sound", "a"}}), "Wait for sound a"},
      {sound({{"action", "wait"}}), "Wait for <no sounds and no sounds group>"},
      {sound({{"action", "fade"}}), "ERROR: Unknown Sound Task"},
  };
  for (const auto& [config, expected] : CASES) {
    TaskPtr task = TaskFactory::create(Value(config));
    ASSERT_TRUE(task);
    EXPECT_EQ(task->desc(), expected);
  }
}

}  // namespace
}  // namespace zz
