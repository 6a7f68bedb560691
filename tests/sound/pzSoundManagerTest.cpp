// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/SoundManagerFixture.hpp"
#include "sound/pzSoundManager.hpp"

namespace zz {
namespace {

using Names = std::vector<std::string>;

// Runs a sound manager against a recording device and a headless clock. A test sets file lengths
// or missing files, calls start(), asks the manager for sounds, advances the clock and then reads
// back what the device recorded: which files were started, which still play and at what level.
// Time moves only through advance(), so intervals, fades and loops can be checked at exact
// moments.
class pzSoundManagerTest : public test::SoundManagerTest {
 protected:
  // Lists the plays in the order the device recorded them, repeats included. The folder is cut off
  // after the last slash, so "sounds/effects/hint.mp3" gives "hint.mp3"; for a name without a
  // slash rfind gives npos, npos + 1 wraps to 0 and the whole name stays.
  Names startedFiles() const {
    Names out;
    for (const auto& p : _device.plays()) out.push_back(p.name.substr(p.name.rfind('/') + 1));
    return out;
  }
  // Dereferences the configuration unchecked, so the tests call it after start().
  pzSoundEffects& effects() { return *_manager.config()->effects; }
};

TEST_F(pzSoundManagerTest, AGroupPlaysItsSoundsTurnByTurn) {
  start();
  for (int i = 0; i < 8; ++i) {
    _manager.playEffect("level");
    _rt.advance(10);
  }
  EXPECT_EQ(startedFiles(), (Names{"level1.mp3", "level2.mp3", "level3.mp3", "level4.mp3",
                                   "level5.mp3", "level6.mp3", "level7.mp3", "level19.mp3"}));
  // The product is 0.81, under the limit of 1 that cuts a louder sound such as colorChange, so the
  // full factor of 3 shows here.
  EXPECT_NEAR(levelOf("level1.mp3"), 3 * 0.27, 1e-12);
}

TEST_F(pzSoundManagerTest, FoodSoundsWaitForTheFoodInterval) {
  start();
  _manager.playColor("red");
  EXPECT_EQ(started("red1.mp3"), 1u);
  _rt.advance(3000);
  _manager.playFood("banana");
  EXPECT_EQ(started("banana1.mp3"), 0u) << "3 s after a colour name";
  // The request refused at 3 s must not note its own time, or this one would be judged only 3 s
  // after it and be refused too.
  _rt.advance(3000);
  double before = effects().lastEventTime();
  _manager.playFood("banana");
  EXPECT_EQ(started("banana1.mp3"), 1u) << "6 s after it";
  EXPECT_GT(effects().lastEventTime(), before) << "a food sound notes the time";

  _manager.playFood("apple");  // no group of that name
  EXPECT_EQ(_device.plays().size(), 2u);
  // With the interval over, only the missing group can explain why the second request changes
  // nothing.
  _rt.advance(6000);
  before = effects().lastEventTime();
  _manager.playFood("apple");
  EXPECT_EQ(effects().lastEventTime(), before) << "a food without sounds leaves the time alone";
}

TEST_F(pzSoundManagerTest, EatIsNoEventButSpitIsAndCutsEatOff) {
  start();
  _manager.playColor("red");
  // Six seconds put the colour outside the food interval, so only the eat asked for in the same
  // instant could still hold the banana back.
  _rt.advance(6000);
  _manager.playEffect("eat");
  _manager.playFood("banana");
  EXPECT_EQ(started("banana1.mp3"), 1u) << "judged against the colour 6 s before, not the eat";
  EXPECT_EQ(playing("yum1.mp3"), 1u);
  EXPECT_NEAR(levelOf("yum1.mp3"), 0.85 * 0.27, 1e-12);

  _rt.advance(100);
  _manager.playEffect("spit");
  EXPECT_EQ(playing("yum1.mp3"), 0u) << "spit stops the eat sound";
  EXPECT_EQ(playing("spit1.mp3"), 1u);
  // The clock has not moved since the spit, so its noted time equals the present one exactly;
  // wallTime() is in milliseconds, the noted time in seconds.
  EXPECT_DOUBLE_EQ(effects().lastEventTime(), _rt.clock().wallTime() / 1000);
}

TEST_F(pzSoundManagerTest, JumpAlsoPlaysPoing) {
  start();
  _manager.playEffect("jump");
  EXPECT_EQ(startedFiles(), (Names{"jump1.mp3", "poing.mp3"}));
  _manager.playEffect("endBonus");  // no group of that id in the shipped file
  EXPECT_EQ(_device.plays().size(), 2u);
}

// Each sound hears its end for as long as it lives, and again after the cache took every
// listener back: a sound killed meanwhile still ends and plays once more.
TEST_F(pzSoundManagerTest, ASoundEndsAndPlaysAgainAfterTheCacheWasKilled) {
  start();
  _manager.cache().killAll();
  for (int i = 0; i < 2; ++i) {
    _manager.playEffect("poing");
    _rt.advance(1000);
  }
  EXPECT_EQ(started("poing.mp3"), 2u);
  EXPECT_EQ(playing("poing.mp3"), 0u);
}

TEST_F(pzSoundManagerTest, StoppingEffectsSparesTheNoEventOnes) {
  start();
  // Everything starts in the same instant and without a pause before stopEffects(), so whatever is
  // silent afterwards was stopped and did not just run out.
  for (const char* id : {"click", "no", "flyOut", "eat", "hint"}) _manager.playEffect(id);
  _manager.playColor("red");
  _manager.playBonus("freeze");
  _manager.setAlarm(true);
  _manager.stopEffects();
  for (const char* file : {"click.mp3", "no1.mp3", "flyOut.mp3", "yum1.mp3"}) {
    EXPECT_EQ(playing(file), 1u) << file << " goes on";
  }
  for (const char* file : {"hint.mp3", "red1.mp3", "freeze.mp3", "alarm.mp3"}) {
    EXPECT_EQ(playing(file), 0u) << file << " is stopped";
  }
  _manager.setAlarm(true);
  EXPECT_EQ(started("alarm.mp3"), 1u) << "the alarm flag stays on: it needs an off and on";
}

TEST_F(pzSoundManagerTest, PromotionAndPoisonSilenceEverythingFirst) {
  start();
  _manager.playEffect("click");
  // stopEffects() lets a click go on, but this bonus stops it as well. Its own sound has to start
  // after the silencing, or it would be cut off with the rest.
  _manager.playBonus("poison");
  EXPECT_EQ(playing("click.mp3"), 0u);
  EXPECT_EQ(playing("poison.mp3"), 1u);
  EXPECT_NEAR(levelOf("poison.mp3"), 2 * 0.27, 1e-12);
}

TEST_F(pzSoundManagerTest, CombosWaitForTheComboIntervalAndTheTuneForItsEnd) {
  // Three seconds keep the tune playing at the second request, 1 s in, and let it end before the
  // third, 6 s in.
  _lengths["sounds/effects/comboTune.mp3"] = 3000;
  start();
  _manager.playEffect("combo");
  _rt.advance(1000);
  _manager.playEffect("combo");
  EXPECT_EQ(startedFiles(), (Names{"combo1.mp3", "comboTune.mp3"}))
      << "no second combo within 5 s, and the tune still plays";
  _rt.advance(5000);
  _manager.playEffect("combo");
  EXPECT_EQ(startedFiles(), (Names{"combo1.mp3", "comboTune.mp3", "combo3.mp3", "comboTune.mp3"}));
}

TEST_F(pzSoundManagerTest, MutesBeforeTheConfigurationIsReadApplyOnceItIs) {
  _manager.muteEffects(true);
  _manager.muteMusic(true);
  _manager.setAlarm(true);  // nothing to switch yet
  start();
  _manager.playMusic();
  EXPECT_EQ(levelOf("mainLoop.mp3"), 0) << "music preference off: the theme starts muted";
  _manager.playEffect("colorChange");
  EXPECT_EQ(levelOf("colorChange.mp3"), 0);
  // Unlike the two mutes, the early alarm request is not kept: nothing starts once the
  // configuration is read.
  EXPECT_EQ(started("alarm.mp3"), 0u);

  // A muted sound is started at level 0 and not skipped, which is why unmuting can bring it up in
  // the middle of its play.
  _manager.muteEffects(false);
  EXPECT_EQ(levelOf("colorChange.mp3"), 1) << "2.7, limited to 1 while it plays";
  _manager.muteEffects(true);
  EXPECT_EQ(levelOf("colorChange.mp3"), 0) << "at once, on the sound already playing";
  _manager.muteMusic(false);
  EXPECT_NEAR(levelOf("mainLoop.mp3"), 0.47, 1e-12);
}

TEST_F(pzSoundManagerTest, TheEffectsLevelSoftensTheEffectsAloneAndOutlivesAMute) {
  _manager.setEffectsLevel(0.5);  // before the configuration is read, as at start
  start();
  _manager.playMusic();
  _manager.playEffect("click");
  const double click = levelOf("click.mp3");
  // Guards the comparison below: with a level of 0, twice the level would equal it and prove
  // nothing.
  EXPECT_GT(click, 0);
  EXPECT_NEAR(levelOf("mainLoop.mp3"), 0.47, 1e-12) << "the music keeps its own level";
  _manager.setEffectsLevel(1);
  EXPECT_NEAR(levelOf("click.mp3"), 2 * click, 1e-12) << "at once, on the sound already playing";
  _manager.setEffectsLevel(0.5);
  // Unmuting must return to the level of 0.5 set just before, not to full.
  _manager.muteEffects(true);
  _manager.muteEffects(false);
  EXPECT_NEAR(levelOf("click.mp3"), click, 1e-12);
}

TEST_F(pzSoundManagerTest, TheMusicFadesBetweenMenuAndGameLevels) {
  start();
  _manager.playMusic();
  EXPECT_NEAR(levelOf("mainLoop.mp3"), 0.47, 1e-12);
  _manager.gameStart();
  // The fade takes 2 s from 0.47 down to 0.21, so after 1 s it stands near (0.47 + 0.21) / 2 =
  // 0.34; the wide tolerance leaves room for the steps it moves in.
  _rt.advance(1000);
  EXPECT_NEAR(_manager.config()->musicVolume(), 0.34, 0.02) << "half way, linearly";
  _rt.advance(1100);
  EXPECT_NEAR(_manager.config()->musicVolume(), 0.21, 1e-12);
  EXPECT_NEAR(levelOf("mainLoop.mp3"), 0.21, 1e-12);
  _manager.gameStart();
  _rt.advance(500);
  _manager.gamePause();  // replaces the fade under way
  // Enough for a whole new fade. Were the replaced one still running, it would pull the volume
  // back towards 0.21.
  _rt.advance(2100);
  EXPECT_NEAR(_manager.config()->musicVolume(), 0.47, 1e-12);
}

TEST_F(pzSoundManagerTest, TheMainThemeLoopsBackToItsLoopPoint) {
  _lengths["sounds/music/mainLoop.mp3"] = 5000;
  start();
  _manager.playMusic();
  _rt.advance(5000);
  auto plays = _device.playsOf("mainLoop.mp3");
  ASSERT_EQ(plays.size(), 2u);
  // The second pass skips the first 998 ms of the file and begins at 5000 ms, the moment the first
  // pass ends, so there is no gap.
  EXPECT_EQ(plays[1]->fromMs, 998);
  EXPECT_EQ(plays[1]->startMs, 5000);
}

TEST_F(pzSoundManagerTest, DieSilencesTheAlarmPlaysTheGameOverThemeAndRestartsTheMainTheme) {
  _lengths["sounds/music/die.mp3"] = 3000;
  // A minute is far longer than the test runs, so a second play of the main theme can only come
  // from the end of the game over theme and not from its own loop.
  _lengths["sounds/music/mainLoop.mp3"] = 60000;
  start();
  _manager.playMusic();
  _manager.gameStart();
  _manager.setAlarm(true);
  // Lets the fade to the game level of 0.21 finish, so that 0.47 after die() shows a jump and not
  // a fade that had hardly begun.
  _rt.advance(2100);
  _manager.die();
  EXPECT_EQ(playing("alarm.mp3"), 0u);
  EXPECT_EQ(playing("mainLoop.mp3"), 0u);
  EXPECT_EQ(startedFiles().back(), "die.mp3") << "the alarm stops before the theme starts";
  EXPECT_NEAR(levelOf("die.mp3"), 0.47, 1e-12) << "at the menu level at once";
  _rt.advance(3000);
  auto main = _device.playsOf("mainLoop.mp3");
  ASSERT_EQ(main.size(), 2u);
  EXPECT_EQ(main[1]->fromMs, 0) << "the main theme starts again from its beginning";
  EXPECT_TRUE(main[1]->active());
}

TEST_F(pzSoundManagerTest, PausingAGameStopsTheAlarmUntilItIsSwitchedOnAgain) {
  start();
  _manager.setAlarm(true);
  EXPECT_EQ(playing("alarm.mp3"), 1u);
  EXPECT_NEAR(levelOf("alarm.mp3"), 0.2, 1e-12);
  _manager.gamePause();
  EXPECT_EQ(playing("alarm.mp3"), 0u);
  // One call is enough here, while after stopEffects() the flag stays on and the same call starts
  // nothing: a pause switches the alarm off as well as silencing it.
  _manager.setAlarm(true);
  EXPECT_EQ(playing("alarm.mp3"), 1u);
  EXPECT_EQ(started("alarm.mp3"), 2u);
}

// A loop start past the end of its sound (a short or damaged file, or a configured value)
// would send the theme back past its end for ever: it plays once and is named.
TEST_F(pzSoundManagerTest, ALoopStartOutsideItsSoundPlaysOnceWithATraceLine) {
  TraceCapture log;
  _lengths["sounds/music/mainLoop.mp3"] = 500;  // shorter than the configured loop start
  start();
  _manager.playMusic();
  // Twenty times the length of the sound, so a theme that kept looping would show up as further
  // plays.
  _rt.advance(10000);
  EXPECT_EQ(_device.playsOf("mainLoop.mp3").size(), 1u);
  EXPECT_TRUE(log.contains(
      "pzSingleSound: the loop start 0.998 s of mainLoop is outside its sound of 0.5 s"));
}

TEST_F(pzSoundManagerTest, AMissingSoundFileSilencesOnlyThatSound) {
  TraceCapture log;
  _missing.insert("sounds/effects/hint.mp3");
  start();
  EXPECT_TRUE(
      log.contains("SoundsCache: the sound hint0 cannot be played (sounds/effects/hint.mp3: "))
      << "a missing file is named";
  // The missing sound keeps its place in the cache and is only marked, so asking for it is
  // harmless and the click after it still plays.
  EXPECT_TRUE(_manager.cache().getSound("hint0")->unavaiable());
  _manager.playEffect("hint");
  _manager.playEffect("click");
  EXPECT_EQ(startedFiles(), (Names{"click.mp3"}));
}

TEST_F(pzSoundManagerTest, RequestsBeforeTheSoundsAreReadyAreIgnored) {
  _manager.playMusic();
  _manager.playEffect("click");
  _manager.die();
  EXPECT_TRUE(_device.plays().empty());
  // The early click is dropped and not queued: were it played now, the count below would be 2.
  start();
  _manager.playEffect("click");
  EXPECT_EQ(started("click.mp3"), 1u);
}

// A configuration that cannot be read leaves no loading screen waiting: the game is told the
// sounds are ready and plays silently, with one line naming the file and the reason.
TEST_F(pzSoundManagerTest, AnUnreadableConfigurationIsTracedOnceAndTheGamePlaysSilently) {
  struct Case {
    const char* xml;  // none: no file at all
    const char* line;
  };
  // In turn: no file, XML that breaks off, effects without music, and music without effects.
  const Case cases[] = {
      {nullptr, "SOUND CONFIG ERROR sounds/sound.xml: "},
      {"<sound><music>", "SOUND CONFIG FILE ERROR "},
      {"<sound><effects><alarm id=\"alarm\" url=\"a.mp3\"/></effects></sound>",
       "SOUND CONFIG FILE ERROR "},
      {"<sound><music/></sound>", "SOUND CONFIG FILE ERROR "},
  };
  for (const auto& c : cases) {
    TraceCapture log;
    test::TempPackageFolder package;
    if (c.xml) package.write("sounds/sound.xml", c.xml);
    pzSoundManager manager;
    int ready = 0;
    // Added before init(), so that the ready event cannot be missed.
    manager.addEventListener(pzSoundManager::SOUND_READY,
                             Listener::of([&](const Event&) { ++ready; }));
    manager.init();
    _rt.advance(100);
    EXPECT_EQ(ready, 1) << c.line;
    // None of these calls may play a sound or add a trace line; the checks below count both after
    // all of them.
    for (auto id : {"click", "combo"}) manager.playEffect(id);
    manager.playMusic();
    manager.gameStart();
    manager.die();
    manager.muteMusic(true);
    _rt.advance(100);
    EXPECT_TRUE(_device.plays().empty()) << c.line;
    ASSERT_EQ(log.lines().size(), 1u) << c.line;
    const std::string& line = log.lines()[0];
    EXPECT_EQ(line.rfind(c.line, 0), 0u) << line;
    EXPECT_NE(line.find("sounds/sound.xml"), std::string::npos) << line;
    EXPECT_TRUE(line.ends_with("; the game plays without sound")) << line;
    // The closing words "; the game plays without sound" are 30 characters long, so a line longer
    // than prefix plus 30 has further text between the two.
    EXPECT_GT(line.size(), std::string(c.line).size() + 30) << "with the reason: " << line;
  }
}

}  // namespace
}  // namespace zz
