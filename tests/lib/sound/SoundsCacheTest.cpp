// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "core/Error.hpp"
#include "core/Record.hpp"
#include "lib/parsing/XmlNode.hpp"
#include "lib/sound/SoundFixture.hpp"
#include "lib/sound/SoundsCache.hpp"

namespace zz {
namespace {

using Events = std::vector<std::string>;
using Ids = std::vector<std::string>;

// Checks how a sound cache turns descriptions of groups into registered sounds, loads them group
// by group and reports how each group ended. The constructor subscribes to the cache's LOADED
// event before a test body runs and keeps a clone of each event in _loaded, so tests read the
// results there in order of completion. Descriptions come as records, lists of records or XML. A
// group with sounds completes only while _rt.advance() runs, so a test must advance the virtual
// time before it looks for that group's event; sounds are then asked about and played through the
// cache by id.
class SoundsCacheTest : public test::SoundTest {
 protected:
  SoundsCacheTest() {
    // The static cast is unchecked, so it relies on the cache sending its LOADED events as
    // SoundsCacheEvent objects.
    _cache.addEventListener(SoundsCacheEvent::LOADED, Listener::of([this](const Event& e) {
                              _loaded.push_back(static_cast<const SoundsCacheEvent&>(e).clone());
                            }));
  }
  // As a member of the derived fixture, the cache is built after the runtime, package folder and
  // audio device of SoundTest and destroyed before them.
  SoundsCache _cache;
  std::vector<SoundsCacheEvent> _loaded;
};

TEST_F(SoundsCacheTest, GroupSettingsAreNeverSoundIds) {
  // Of the eight keys, groupId, urlPrefix, volume, pan and singleMode are settings, which leaves
  // three sound ids in the order given.
  _cache.loadSounds(Value::record({
      {"groupId", "menu"},
      {"urlPrefix", "sounds/"},
      {"volume", 0.5},
      {"pan", "0.25"},
      {"singleMode", true},
      {"x", "x.mp3"},
      {"loud", Value::record({{"url", "x.mp3"}, {"volume", 3}, {"singleMode", false}})},
      {"direct", Value(std::make_shared<URLRequest>("a.mp3"))},
  }));
  auto group = _cache.getGroup("menu");
  ASSERT_TRUE(group);
  EXPECT_EQ(group->soundIds(), (Ids{"x", "loud", "direct"}));
  EXPECT_EQ(group->volume(), 0.5);
  // The pan was given as the text "0.25" and is read as a number.
  EXPECT_EQ(group->pan(), 0.25);
  EXPECT_FALSE(_cache.getSound("volume"));
  EXPECT_EQ(_cache.getSound("x")->url(), "sounds/x.mp3");
  EXPECT_EQ(_cache.getSound("direct")->url(), "a.mp3") << "a request is used as is";
  EXPECT_EQ(_cache.getVolume("x"), 0.5);
  EXPECT_EQ(_cache.getVolume("loud"), 3) << "a sound's volume replaces the group's";
  // x takes singleMode from its group, while loud replaces it with its own false.
  EXPECT_TRUE(_cache.getSound("x")->single());
  EXPECT_FALSE(_cache.getSound("loud")->single());
}

TEST_F(SoundsCacheTest, GroupIdsAreUniqueAndKnownSoundIdsAreLeftOut) {
  _cache.loadSounds(Value::record({{"groupId", "g"}, {"a", "a.mp3"}}));
  try {
    _cache.loadSounds(Value::record({{"groupId", "g"}, {"b", "b.mp3"}}));
    FAIL() << "a second group of the same id must be refused";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "Group ID 'g' already in use. Please use unique Group IDs");
  }
  EXPECT_FALSE(_cache.getSound("b")) << "nothing of the refused group is registered";

  // The id a is already known, so only b is taken from this record. Neither this record nor the
  // next has a groupId, and both are accepted: leaving the id out does not count as using one
  // twice.
  _cache.loadSounds(Value::record({{"a", "b.mp3"}, {"b", "b.mp3"}}));
  _cache.loadSounds(Value::record({{"c", "a.mp3"}}));
  EXPECT_EQ(_cache.getSound("a")->url(), "a.mp3") << "the first sound of an id stays";
  EXPECT_TRUE(_cache.getSound("b"));
  EXPECT_TRUE(_cache.getSound("c"));
}

TEST_F(SoundsCacheTest, GroupsLoadOneAfterAnotherInTheOrderGiven) {
  auto first = Value::record({{"groupId", "first"}, {"a", "a.mp3"}, {"b", "b.mp3"}});
  auto second = Value::record({{"groupId", "second"}, {"x", "sounds/x.mp3"}});
  test::EventLog log;
  _cache.loadSounds(Value::list({first, second}));
  // Listening this late still catches the second group's LOADING, as that group has not started.
  // The first group's start is already past and therefore missing from the expected list.
  log.listenTo(*_cache.getGroup("second"), {SoundsGroup::LOADING});
  log.listenTo(_cache, {SoundsCacheEvent::LOADED});
  EXPECT_TRUE(_cache.getGroup("first")->loading());
  EXPECT_TRUE(_cache.getGroup("second")->empty()) << "waits for the first";
  // Loading needs no virtual time to pass, but the runtime has to run; there is one step for each
  // of the two groups.
  _rt.advance(0);
  _rt.advance(0);
  EXPECT_EQ(log.take(), (Events{"soundsGroupLoaded", "soundsLoading", "soundsGroupLoaded"}))
      << "the second group starts only once the first one's end was announced";
  EXPECT_TRUE(_cache.getGroup("second")->loaded());
  ASSERT_EQ(_loaded.size(), 2u);
  EXPECT_EQ(_loaded[0].groupId(), "first");
  EXPECT_EQ(_loaded[0].readySounds(), (Ids{"a", "b"}));
  EXPECT_TRUE(_loaded[0].ready());
}

TEST_F(SoundsCacheTest, AGroupCompletesWhateverFailed) {
  // None of the missing names is among the files the fixture adds to the device. In the first
  // group both sounds fail, which makes it unavailable; in the second one of two fails, which
  // makes it partial.
  _cache.loadSounds(
      Value::record({{"groupId", "bad"}, {"m1", "missing1.mp3"}, {"m2", "missing2.mp3"}}));
  _cache.loadSounds(Value::record({{"groupId", "mixed"}, {"ok", "a.mp3"}, {"m3", "missing3.mp3"}}));
  _rt.advance(0);
  _rt.advance(0);
  ASSERT_EQ(_loaded.size(), 2u);
  EXPECT_TRUE(_loaded[0].unavailable());
  EXPECT_FALSE(_loaded[0].ready());
  EXPECT_EQ(_loaded[0].unavailableSounds(), (Ids{"m1", "m2"}));
  EXPECT_TRUE(_cache.getGroup("bad")->unavaiable());
  EXPECT_TRUE(_loaded[1].partial());
  // sounds() lists loaded and failed ids together, so the count is 2 although only ok is ready.
  EXPECT_EQ(_loaded[1].sounds(), (Ids{"ok", "m3"}));
  EXPECT_EQ(_loaded[1].soundsCount(), 2);

  int errors = 0;
  // The listener must be in place before play(), because the error is sent inside that call: no
  // time is advanced before the check.
  _cache.onEndOrError("m1", Listener::of([&](const Event&) { ++errors; }));
  _cache.play("m1");
  EXPECT_EQ(errors, 1) << "a sound that could not load answers play with an error";
}

TEST_F(SoundsCacheTest, AnEmptyGroupCompletesBeforeLoadSoundsReturns) {
  // volume is a setting, so this group has nothing to load and its event arrives without advancing
  // the runtime.
  _cache.loadSounds(Value::record({{"groupId", "nothing"}, {"volume", 2}}));
  ASSERT_EQ(_loaded.size(), 1u);
  EXPECT_TRUE(_loaded[0].unavailable()) << "no ready sound";
  EXPECT_TRUE(_cache.getGroup("nothing")->ready()) << "a group without sounds is ready";
  // A none value describes no group, so no further event is sent.
  _cache.loadSounds(Value::none());
  EXPECT_EQ(_loaded.size(), 1u);
}

TEST_F(SoundsCacheTest, ThePrefixIsFixedOnceLoadingStarted) {
  SoundsGroup group(Value::record({{"urlPrefix", "sounds/"}, {"x", "x.mp3"}}));
  group.setUrlPrefix("other/");
  group.addSound("y", Value("y.mp3"));
  EXPECT_EQ(group.getSound("x")->url(), "sounds/x.mp3")
      << "sounds added before keep their location";
  EXPECT_EQ(group.getSound("y")->url(), "other/y.mp3");
  group.load();
  // After load(), neither nullopt nor "other/", the prefix set before loading, raises an error; a
  // different prefix does.
  group.setUrlPrefix(std::nullopt);
  group.setUrlPrefix("other/");
  EXPECT_THROW(group.setUrlPrefix("third/"), Error);
  EXPECT_FALSE(group.addSound("z", Value("z.mp3"))) << "a loading group takes no more sounds";
}

TEST_F(SoundsCacheTest, GroupsReadFromXml) {
  auto xml = XmlNode::parse(R"(<sounds>
    <soundGroup groupId="xml" urlPrefix="sounds/" singleMode="TRUE" volume="0.5abc">
      <sound><id>x</id><url>x.mp3</url><volume>2</volume><pan>left</pan></sound>
      <sound><id>noUrl</id></sound>
      <sound><url>x.mp3</url></sound>
      <sound id="attr"><url>x.mp3</url></sound>
      <sound><id>two</id><url>x.mp3</url><url>a.mp3</url></sound>
      <sound><id>class</id><soundClass>no.SuchClass</soundClass></sound>
      <sound><id>y</id><url>x.mp3</url><singleMode>false</singleMode></sound>
    </soundGroup>
    <other/>
    <soundGroup><sound><id>z</id><url>b.mp3</url></sound></soundGroup>
  </sounds>)");
  ASSERT_TRUE(xml);
  _cache.loadSounds(Value(xml));
  auto group = _cache.getGroup("xml");
  ASSERT_TRUE(group);
  // Five of the seven sounds are skipped: one without a url, one without an id, one whose id is an
  // attribute instead of a child element, one with two urls and one naming a class that does not
  // exist.
  EXPECT_EQ(group->soundIds(), (Ids{"x", "y"}));
  EXPECT_EQ(group->volume(), 0.5) << "the decimal number at the start";
  // The attribute is written "TRUE", so upper case is accepted.
  EXPECT_TRUE(group->singleMode());
  EXPECT_EQ(_cache.getVolume("x"), 2);
  EXPECT_EQ(_cache.getPan("x"), 0) << "a pan that is no number is ignored";
  EXPECT_TRUE(_cache.getSound("x")->single());
  EXPECT_FALSE(_cache.getSound("y")->single());
  EXPECT_TRUE(_cache.getSound("z")) << "the second group, after the other element";
}

TEST_F(SoundsCacheTest, UnknownIdsGiveNeutralAnswers) {
  _cache.play("nope");
  _cache.jumpToAndPlay("nope", 10);
  _cache.kill("nope");
  EXPECT_FALSE(_cache.playing("nope"));
  EXPECT_EQ(_cache.playheadTime("nope"), -1);
  EXPECT_FALSE(_cache.playheadTimes("nope"));
  EXPECT_EQ(_cache.duration("nope"), -1);
  // NaN compares unequal even to itself, so callers have to test with isnan to recognise an
  // unknown id.
  EXPECT_TRUE(std::isnan(_cache.getVolume("nope")));
  EXPECT_TRUE(std::isnan(_cache.getPan("nope")));
  EXPECT_FALSE(_cache.setVolume("nope", 1));
  EXPECT_FALSE(_cache.setPan("nope", 1));
}

TEST_F(SoundsCacheTest, SoundParamsLoadOnlyANewDescription) {
  auto description = Value::record({{"groupId", "p"}, {"a", "a.mp3"}});
  _cache.setSoundParams(description);
  // Loading the description again would throw, because group p exists by now; the absence of an
  // error shows that it was skipped.
  EXPECT_NO_THROW(_cache.setSoundParams(description)) << "the same description is ignored";
  EXPECT_THROW(_cache.setSoundParams(Value::record({{"groupId", "p"}})), Error)
      << "a new one is loaded";
}

TEST_F(SoundsCacheTest, AllSoundListenersReachTheSoundsRegisteredThen) {
  _cache.loadSounds(Value::record({{"a", "a.mp3"}}));
  int ends = 0;
  auto counter = Listener::of([&](const Event&) { ++ends; });
  // Only a is registered at this point.
  _cache.onEndOrErrorAll(counter);
  _cache.loadSounds(Value::record({{"b", "b.mp3"}}));
  _rt.advance(0);
  _rt.advance(0);
  _cache.play("a");
  _cache.play("b");
  _rt.advance(2000);
  EXPECT_EQ(ends, 1) << "b came later";
  _cache.play("a");
  _cache.pauseAll();
  _cache.jumpAllTo(100);
  EXPECT_EQ(_cache.playheadTime("a"), 100);
  // Playback of a is cut off here. Neither the kill nor the full play after it reaches the
  // counter, which therefore stays at 1.
  _cache.killAll();
  _cache.play("a");
  _rt.advance(2000);
  EXPECT_EQ(ends, 1) << "killAll drops the registrations";
}

}  // namespace
}  // namespace zz
