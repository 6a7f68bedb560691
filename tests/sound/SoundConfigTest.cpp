// SPDX-License-Identifier: GPL-3.0-or-later
#include <cmath>

#include "core/ClassRegistry.hpp"
#include "lib/parsing/XMLishError.hpp"
#include "sound/SoundManagerFixture.hpp"
#include "sound/pzSoundConfig.hpp"
#include "support/AllocationCount.hpp"

namespace zz {
namespace {

using test::readConfig;
using test::shippedSoundXml;

// Checks how a sound configuration text becomes a pzSoundConfig: which ids the sounds get, where
// their files lie and how loud they are. The tests take the shipped file or build a small text,
// read it with readConfig, or a single part of it with readAlone, and look sounds up through
// soundOf, which gives a null pointer for an id that no sound holds. Locations are checked as
// joined from the prefixes around a sound, and levels as multiplied from the volumes around it,
// with the alarm as the exception.
std::shared_ptr<pzSingleSound> soundOf(const pzSoundConfig& config, const std::string& id) {
  return config.allSounds().get(id).objectAs<pzSingleSound>();
}

TEST(SoundConfig, TheShippedFileGives147SoundsWithTheirLocationsAndIds) {
  auto config = readConfig(shippedSoundXml());
  ASSERT_TRUE(config);
  EXPECT_EQ(config->allSounds().size(), 147u);
  // The number in an id need not be the one in the file name: "eat1" is yum4.mp3 and "level7" is
  // level19.mp3.
  const std::pair<const char*, const char*> locations[] = {
      {"mainLoop", "sounds/music/mainLoop.mp3"},  {"die", "sounds/music/die.mp3"},
      {"alarm", "sounds/effects/alarm.mp3"},      {"freeze", "sounds/effects/freeze.mp3"},
      {"eat0", "sounds/effects/yum1.mp3"},        {"eat1", "sounds/effects/yum4.mp3"},
      {"eat12", "sounds/effects/yum13.mp3"},      {"blue3", "sounds/effects/blue4.mp3"},
      {"clock0", "sounds/effects/clockRing.mp3"}, {"level7", "sounds/effects/level19.mp3"},
      {"green1", "sounds/effects/green3.mp3"},    {"carrot2", "sounds/effects/carrot3.mp3"},
  };
  for (const auto& [id, url] : locations) {
    auto s = soundOf(*config, id);
    ASSERT_TRUE(s) << id;
    EXPECT_EQ(s->url, url) << id;
  }
  // The thirteen sounds of "eat" are numbered from 0, so "eat12" is the last.
  EXPECT_FALSE(soundOf(*config, "eat13"));
  EXPECT_EQ(config->effects->findEffect("eat")->singles().size(), 13u);
  EXPECT_TRUE(config->effects->findEffect("eat")->loop) << "every sequence loops";
  EXPECT_DOUBLE_EQ(soundOf(*config, "mainLoop")->loopStart, 0.998);
}

TEST(SoundConfig, LevelsComeDownFromTheRoot) {
  auto config = readConfig(shippedSoundXml());
  ASSERT_TRUE(config);
  // A level is the product of the volumes from the sound outwards: "eat1" is 0.75 * 0.85 * 0.27,
  // about 0.172. It is not capped at 1, as "colorChange0" comes to 2.7. The alarm stays at 0.2,
  // without the 0.27 of the effects.
  const std::pair<const char*, double> levels[] = {
      {"colorChange0", 10 * 0.27}, {"eat1", 0.75 * 0.85 * 0.27},
      {"freeze", 4 * 0.27},        {"alarm", 0.2},
      {"mainLoop", 0.47},          {"die", 0.47},
  };
  for (const auto& [id, level] : levels)
    EXPECT_NEAR(soundOf(*config, id)->level(), level, 1e-12) << id;
  EXPECT_DOUBLE_EQ(config->musicVolume(), 0.47) << "the menu level once read";

  // Sounds already read follow a later change of volume or mute, without a new read.
  config->setMusicVolume(0.21);
  EXPECT_NEAR(soundOf(*config, "mainLoop")->level(), 0.21, 1e-12);
  config->setEffectsMute(true);
  EXPECT_EQ(soundOf(*config, "alarm")->level(), 0) << "the alarm is an effect for muting";
  EXPECT_EQ(soundOf(*config, "colorChange0")->level(), 0);
  // Muting the effects leaves the music at the level just set.
  EXPECT_NEAR(soundOf(*config, "mainLoop")->level(), 0.21, 1e-12);
  config->setMusicMute(true);
  EXPECT_EQ(soundOf(*config, "die")->level(), 0);
}

// Gives the smallest configuration that can be read, with the required mainLoop, die and alarm,
// around the given effects. The attributes are glued straight to the tag name, so they must begin
// with a space.
std::string withEffects(const std::string& effectsBody, const std::string& effectsAttributes = "") {
  return "<sound><music><mainLoop id=\"mainLoop\" url=\"m.mp3\"/><die id=\"die\" "
         "url=\"d.mp3\"/></music>"
         "<effects" +
         effectsAttributes + "><alarm id=\"alarm\" url=\"a.mp3\"/>" + effectsBody +
         "</effects></sound>";
}

TEST(SoundConfig, GroupsWithoutIdsAreLeftOutOrFailTheRead) {
  // Neither the group nor its sounds have ids: the group is left out, silently.
  auto config = readConfig(withEffects(
      "<effect><sound url=\"x.mp3\"/></effect>"
      "<effect id=\"ok\"><sound id=\"ok0\" url=\"z.mp3\"/><sound url=\"y.mp3\"/></effect>"));
  ASSERT_TRUE(config);
  // The second sound of "ok" has no id and gets the group's id with a counter: "ok0" is taken, so
  // it becomes "ok1". The alarm comes last in the table although the text has it before the
  // groups.
  EXPECT_EQ(config->allSounds().keys(),
            (std::vector<std::string>{"mainLoop", "die", "ok0", "ok1", "alarm"}))
      << "the counter skips an id that an earlier sound holds";

  // Sounds with ids in a group without one: the effects cannot be read, nor the file.
  try {
    readConfig(withEffects("<effect><sound id=\"s\" url=\"x.mp3\"/></effect>"));
    FAIL() << "a sequence without id must fail the read";
  } catch (const XMLishError& e) {
    // The message names the effects, the element whose read failed, so that the place can be
    // found.
    EXPECT_NE(std::string(e.what()).find("effects"), std::string::npos) << e.what();
  }
}

TEST(SoundConfig, BadValuesKeepTheirDefaults) {
  auto config =
      readConfig(withEffects("", " volume=\"-1\" foodInterval=\"soon\" comboInterval=\"-3\""));
  ASSERT_TRUE(config);
  // One bad attribute does not spoil its neighbours: the volume falls back to 1 and the food
  // interval to 5, while the combo interval beside them is taken as written.
  EXPECT_EQ(config->effects->volume, 1);
  EXPECT_EQ(config->effects->foodInterval, 5);
  EXPECT_EQ(config->effects->comboInterval, -3) << "any number is taken for the combo interval";
  // A duration that was not given is NaN, which equals nothing, itself included, so it needs
  // isnan.
  EXPECT_TRUE(std::isnan(soundOf(*config, "alarm")->duration));

  auto music = readConfig(
      "<sound><music menuVolume=\"1.5\" gameVolume=\"0.3\" fadeDuration=\"-2\">"
      "<mainLoop id=\"mainLoop\" url=\"m.mp3\"/><die id=\"die\" url=\"d.mp3\"/></music>"
      "<effects><alarm id=\"alarm\" url=\"a.mp3\"/></effects></sound>");
  ASSERT_TRUE(music);
  // 1.5 falls back to 0.65, while the valid 0.3 of the same element is kept.
  EXPECT_EQ(music->music->menuVolume, 0.65) << "outside 0 to 1";
  EXPECT_EQ(music->music->gameVolume, 0.3);
  EXPECT_EQ(music->music->fadeDuration, 2);
}

TEST(SoundConfig, AMissingRequiredSoundFailsTheRead) {
  // In turn: no music at all, no die together with an alarm without id, and an alarm without url.
  const char* broken[] = {
      "<sound><effects><alarm id=\"alarm\" url=\"a.mp3\"/></effects></sound>",
      "<sound><music><mainLoop id=\"mainLoop\" url=\"m.mp3\"/></music><effects><alarm "
      "url=\"a.mp3\"/></effects></sound>",
      "<sound><music><mainLoop id=\"mainLoop\" url=\"m.mp3\"/><die id=\"die\" "
      "url=\"d.mp3\"/></music>"
      "<effects><alarm id=\"alarm\"/></effects></sound>",
  };
  for (const char* xml : broken) {
    EXPECT_THROW(readConfig(xml), XMLishError) << xml;
  }
}

// Reads `xml` into a new object of class T, as a part of the configuration read on its own.
template <class T>
std::shared_ptr<T> readAlone(const std::string& xml) {
  // The class of T is looked up in the global registry below, so the sound classes must be there
  // first. This runs on each call, so registering again has to be harmless.
  registerSoundClasses();
  return XMLish::parse(Value(xml), ClassRegistry::global().of<T>()->asValue())
      .template objectAs<T>();
}

TEST(SoundConfig, LocationsTakeEveryPrefixAboveThemFromTheOutsideIn) {
  struct Case {
    const char* what;
    const char* configPrefix;  // null: the attribute is left out
    const char* musicPrefix;
    const char* effectsPrefix;
    const char* groupPrefix;
    const char* effectUrl;  // of the one effect sound
    const char* effect;     // the locations then
    const char* alarm;
    const char* bonus;
    const char* mainLoop;
  };
  // Prefixes are joined as they stand, with no slash added: "s/", "fx/", "g/" and "e.mp3" give
  // "s/fx/g/e.mp3". The group's prefix reaches only its own sounds, so the alarm beside it is
  // "s/fx/a.mp3".
  const Case cases[] = {
      {"defaults", nullptr, nullptr, nullptr, nullptr, "e.mp3", "sounds/effects/e.mp3",
       "sounds/effects/a.mp3", "sounds/effects/b.mp3", "sounds/music/m.mp3"},
      {"every level", "s/", "mu/", "fx/", "g/", "e.mp3", "s/fx/g/e.mp3", "s/fx/a.mp3", "s/fx/b.mp3",
       "s/mu/m.mp3"},
      {"empty prefixes", "", "", "", "", "e.mp3", "e.mp3", "a.mp3", "b.mp3", "m.mp3"},
      {"an empty root prefix", "", nullptr, nullptr, "g/", "e.mp3", "effects/g/e.mp3",
       "effects/a.mp3", "effects/b.mp3", "music/m.mp3"},
      {"an empty location stays empty", nullptr, nullptr, "fx/", "g/", "", "", "sounds/fx/a.mp3",
       "sounds/fx/b.mp3", "sounds/music/m.mp3"},
  };
  // A null prefix and an empty one differ: without the attribute the default such as "sounds/"
  // applies, while prefix="" adds nothing.
  auto attribute = [](const char* prefix) {
    return prefix ? std::string(" prefix=\"") + prefix + "\"" : std::string();
  };
  for (const Case& c : cases) {
    const std::string xml =
        "<sound" + attribute(c.configPrefix) + "><music" + attribute(c.musicPrefix) +
        "><mainLoop id=\"mainLoop\" url=\"m.mp3\"/><die id=\"die\" url=\"d.mp3\"/></music>"
        "<effects" +
        attribute(c.effectsPrefix) +
        "><alarm id=\"alarm\" url=\"a.mp3\"/>"
        "<bonuses><bonus url=\"b.mp3\"/></bonuses><effect id=\"e\"" +
        attribute(c.groupPrefix) + "><sound url=\"" + c.effectUrl +
        "\"/></effect></effects></sound>";
    auto config = readConfig(xml);
    ASSERT_TRUE(config) << c.what;
    // The sound has no id of its own, so it is found by its group's id "e" and the counter 0.
    EXPECT_EQ(soundOf(*config, "e0")->url, c.effect) << c.what;
    EXPECT_EQ(soundOf(*config, "alarm")->url, c.alarm) << c.what;
    // A bonus without id goes by plain "bonus", with no counter.
    EXPECT_EQ(soundOf(*config, "bonus")->url, c.bonus) << c.what;
    EXPECT_EQ(soundOf(*config, "mainLoop")->url, c.mainLoop) << c.what;
  }

  // A sound, a group or the effects read on their own take the prefixes and levels they hold.
  auto sound = readAlone<pzSingleSound>("<sound url=\"s.mp3\" volume=\"0.5\"/>");
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->url, "s.mp3");
  EXPECT_EQ(sound->level(), 0.5);
  auto group = readAlone<pzSoundSequence>(
      "<effect id=\"e\" prefix=\"g/\" volume=\"0.8\"><sound url=\"e.mp3\" "
      "volume=\"0.5\"/></effect>");
  ASSERT_TRUE(group);
  EXPECT_EQ(group->single(0)->url, "g/e.mp3");
  // On its own, a group passes its prefix down to the sound but not its volume: the sound stays at
  // 0.5 and not 0.5 * 0.8.
  EXPECT_EQ(group->single(0)->level(), 0.5);
  EXPECT_EQ(group->level(), 0.8);
  auto effects = readAlone<pzSoundEffects>(
      "<effects volume=\"0.5\"><alarm id=\"alarm\" url=\"a.mp3\"/><effect id=\"e\" prefix=\"g/\" "
      "volume=\"0.8\">"
      "<sound url=\"e.mp3\" volume=\"0.5\"/></effect></effects>");
  ASSERT_TRUE(effects);
  // The default prefix "effects/" applies here, but "sounds/" belongs to the root, which is not
  // part of this read.
  EXPECT_EQ(effects->findEffect("e")->single(0)->url, "effects/g/e.mp3");
  EXPECT_EQ(effects->alarm->url, "effects/a.mp3");
  // Inside the effects the group's volume does count: 0.5 * 0.8 * 0.5 is 0.2.
  EXPECT_NEAR(effects->findEffect("e")->single(0)->level(), 0.5 * 0.8 * 0.5, 1e-12);
  EXPECT_EQ(effects->alarm->level(), 1) << "the effects' volume does not apply to the alarm";
}

TEST(SoundConfig, SequencesAreFoundByIdInTheirOwnTableTheLastOfAnIdWinning) {
  auto config =
      readConfig(withEffects("<effect id=\"twice\"><sound url=\"1.mp3\"/></effect><effect "
                             "id=\"anEffectWithALongName\"><sound url=\"l.mp3\"/></effect>"
                             "<effect id=\"twice\"><sound url=\"2.mp3\"/></effect><effect "
                             "id=\"b\"><sound url=\"b.mp3\"/></effect>"
                             "<color id=\"b\"><sound url=\"blue.mp3\"/></color><food "
                             "id=\"a\"><sound url=\"apple.mp3\"/></food>"));
  ASSERT_TRUE(config);
  const pzSoundEffects& effects = *config->effects;
  // Effects, colours and foods have separate tables, so the effect "b" and the colour "b" do not
  // hide each other. Of the two effects called "twice", the later one is found.
  const std::pair<std::shared_ptr<pzSoundSequence>, const char*> found[] = {
      {effects.findEffect("twice"), "sounds/effects/2.mp3"},
      {effects.findEffect("anEffectWithALongName"), "sounds/effects/l.mp3"},
      {effects.findEffect("b"), "sounds/effects/b.mp3"},
      {effects.findColor("b"), "sounds/effects/blue.mp3"},
      {effects.findFood("a"), "sounds/effects/apple.mp3"},
  };
  for (const auto& [seq, url] : found) {
    ASSERT_TRUE(seq) << url;
    EXPECT_EQ(seq->single(0)->url, url);
    EXPECT_TRUE(seq->loop) << url;
  }
  // Only a whole id matches: "a" is a food, "twice0" is the id of a sound and not of its group,
  // and the others are empty or cut short.
  for (const char* absent : {"", "a", "twic", "twice0", "anEffectWithALongNam"})
    EXPECT_FALSE(effects.findEffect(absent)) << absent;
  EXPECT_FALSE(effects.findColor("twice"));
  EXPECT_FALSE(effects.findFood("b"));
  // Sounds of one id (both "twice0", the effect's and the colour's "b0") keep the first one's
  // place and the last one's sound.
  EXPECT_EQ(config->allSounds().keys(),
            (std::vector<std::string>{"mainLoop", "die", "twice0", "anEffectWithALongName0", "b0",
                                      "a0", "alarm"}));
  EXPECT_EQ(soundOf(*config, "twice0")->url, "sounds/effects/2.mp3");
  EXPECT_EQ(soundOf(*config, "b0")->url, "sounds/effects/blue.mp3");

  // The id has 21 characters, more than the 15 that libstdc++ keeps inside a string object, so a
  // string made from it would show up in the count. A short id such as "b" would prove nothing.
  const std::size_t before = test::allocationCount();
  EXPECT_TRUE(effects.findEffect("anEffectWithALongName"));
  EXPECT_EQ(test::allocationCount(), before) << "finding a sequence makes no string of its id";
}

}  // namespace
}  // namespace zz
