#include "store/pzSO.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <optional>

#include "platform/runtime/HeadlessRuntime.hpp"
#include "platform/runtime/Trace.hpp"
#include "store/StoreFolder.hpp"

namespace zz {
namespace {

class pzSOTest : public ::testing::Test {
 protected:
  // Records what reaches the sounds and the tips.
  void hook() {
    pzSO::setHooks({[this](bool effects, bool music) { _sounds = {effects, music}; },
                    [this](bool on) { _tipsOn = on; }});
  }

  HeadlessRuntime _rt{7};
  test::StoreFolder _folder;
  TraceCapture _trace;
  std::optional<std::pair<bool, bool>> _sounds;
  std::optional<bool> _tipsOn;
};

TEST_F(pzSOTest, AFreshStoreGivesTheDefaultsAndReadingWritesNothing) {
  hook();
  EXPECT_TRUE(pzSO::getPref("musicPref"));
  EXPECT_TRUE(pzSO::getPref("effectsPref"));
  EXPECT_EQ(pzSO::getBestFromSO("scoreclassic", 0), 0);
  EXPECT_EQ(pzSO::getBestFromSO("levelbaby", 0), 0);
  EXPECT_EQ(pzSO::sessionCount(), 0);
  pzSO::loadSoundPref();
  EXPECT_EQ(_sounds, std::make_pair(true, true)) << "absent preferences mean sound on";
  pzSO::tipSessionCount();
  EXPECT_EQ(_tipsOn, true);
  EXPECT_TRUE(_trace.contains("Tip Sessions: 0"));

  pzSO::close();
  auto direct = _folder.openDirect();
  for (auto key : {"musicPref", "effectsPref", "scoreclassic", "levelbaby", "sessions", "tipSessions"}) {
    EXPECT_EQ(direct->get(key), std::nullopt) << key << " must not be written by a read";
  }
}

TEST_F(pzSOTest, ValuesPersistAcrossAReopenOfTheSameFolder) {
  pzSO::setSoundPrefs(false, true);
  EXPECT_EQ(pzSO::getBestFromSO("scoretime", 340), 340);
  EXPECT_EQ(pzSO::getBestFromSO("levelclassic", 4), 4);
  pzSO::tipSessionCount(2);
  EXPECT_EQ(pzSO::sessionCount(1), 1);
  const std::string id = pzSO::getUserID();
  EXPECT_EQ(pzSO::gameCount(), 1);
  EXPECT_EQ(pzSO::eventCount(), 1);
  EXPECT_EQ(pzSO::eventCount(), 2);

  pzSO::close();  // the next run
  hook();
  EXPECT_FALSE(pzSO::getPref("effectsPref"));
  EXPECT_TRUE(pzSO::getPref("musicPref"));
  pzSO::loadSoundPref();
  EXPECT_EQ(_sounds, std::make_pair(false, true));
  EXPECT_EQ(pzSO::getBestFromSO("scoretime", 0), 340);
  EXPECT_EQ(pzSO::getBestFromSO("levelclassic", 0), 4);
  _trace.clear();
  pzSO::tipSessionCount();
  EXPECT_TRUE(_trace.contains("Tip Sessions: 2"));
  EXPECT_EQ(pzSO::sessionCount(1), 2);
  EXPECT_EQ(pzSO::getUserID(), id) << "the identity is made once per installation";
  EXPECT_EQ(pzSO::gameCount(), 2);
  EXPECT_EQ(pzSO::eventCount(), 3) << "report numbers go on across runs";
}

TEST_F(pzSOTest, GetBestFromSORaisesTheBestOnlyWhenBeaten) {
  struct Case {
    int stored;
    int candidate;
    int best;
  };
  for (const Case c : {Case{900, 1000, 1000}, Case{1200, 1000, 1200}, Case{1000, 1000, 1000},
                       Case{0, 0, 0}, Case{7, -3, 7}}) {
    pzSO::resetBestSO("scoreclassic", c.stored);
    EXPECT_EQ(pzSO::getBestFromSO("scoreclassic", c.candidate), c.best)
        << "stored " << c.stored << ", candidate " << c.candidate;
    pzSO::close();
    EXPECT_EQ(_folder.openDirect()->getInt("scoreclassic"), c.best) << "what is stored after it";
  }
}

TEST_F(pzSOTest, TipSessionCountSetsResetsAndSwitchesTheTips) {
  hook();
  struct Case {
    int stored;
    int delta;
    int count;
    bool on;
  };
  for (const Case c : {Case{5, -1, 0, true}, Case{0, 3, 3, false}, Case{2, 1, 3, false},
                       Case{1, 0, 1, true}, Case{2, 0, 2, true}}) {
    pzSO::resetBestSO("tipSessions", c.stored);
    _trace.clear();
    _tipsOn.reset();
    pzSO::tipSessionCount(c.delta);
    EXPECT_EQ(_trace.lines(), std::vector<std::string>{"Tip Sessions: " + std::to_string(c.count)})
        << "stored " << c.stored << ", delta " << c.delta;
    EXPECT_EQ(_tipsOn, c.on) << "stored " << c.stored << ", delta " << c.delta;
  }
}

TEST_F(pzSOTest, TheOptionsResetGivesLevelsOneScoresZeroAndCountsGamesAgain) {
  for (auto mode : {"classic", "time", "baby"}) {
    pzSO::getBestFromSO(std::string("score") + mode, 500);
    pzSO::getBestFromSO(std::string("level") + mode, 6);
  }
  pzSO::sessionCount(4);
  for (auto mode : {"baby", "time", "classic"}) {
    pzSO::resetBestSO(std::string("score") + mode, 0);
    pzSO::resetBestSO(std::string("level") + mode, 1);
  }
  pzSO::resetBestSO("sessions", 0);
  for (auto mode : {"classic", "time", "baby"}) {
    EXPECT_EQ(pzSO::getBestFromSO(std::string("score") + mode, 0), 0) << mode;
    EXPECT_EQ(pzSO::getBestFromSO(std::string("level") + mode, 0), 1) << mode;
  }
  EXPECT_EQ(pzSO::sessionCount(1), 1);
}

TEST_F(pzSOTest, PreferencesApplyToTheSoundsAndOnlySetSoundPrefsStoresThem) {
  hook();
  pzSO::setSoundPrefs(true, false);
  EXPECT_EQ(_sounds, std::make_pair(true, false)) << "a check-box tap applies at once";
  pzSO::updateSoundsPref(false, false);  // deactivation
  EXPECT_EQ(_sounds, std::make_pair(false, false));
  pzSO::loadSoundPref();  // activation
  EXPECT_EQ(_sounds, std::make_pair(true, false)) << "activation restores the stored preferences";
}

TEST_F(pzSOTest, TheUserIdentityIsTenCapitalLettersFromTheOneRandomSource) {
  const std::string id = pzSO::getUserID();
  ASSERT_EQ(id.size(), 10u);
  for (char c : id) EXPECT_TRUE(c >= 'A' && c <= 'Z') << id;

  // The same seed on a fresh store makes the same identity.
  pzSO::setFolder(_folder.path() / "again");
  HeadlessRuntime sameSeed{7};
  EXPECT_EQ(pzSO::getUserID(), id);
}

TEST_F(pzSOTest, AValueOfTheWrongTypeReadsAsAbsentWithATraceLine) {
  {
    auto direct = _folder.openDirect();
    direct->set("musicPref", std::string("no"));
    direct->set("sessions", 2.5);
    direct->set("userID", std::string("abc"));
    direct->set("games", std::int64_t{1} << 40);
  }
  EXPECT_TRUE(pzSO::getPref("musicPref"));
  EXPECT_TRUE(_trace.contains("pzSO: the stored \"musicPref\" is not a boolean; it reads as absent"));
  EXPECT_EQ(pzSO::sessionCount(1), 1);
  const std::string id = pzSO::getUserID();
  EXPECT_EQ(id.size(), 10u) << "a malformed identity is replaced";
  EXPECT_TRUE(_trace.contains("\"userID\" is not 10 capital letters"));
  EXPECT_EQ(pzSO::getUserID(), id);
  EXPECT_EQ(pzSO::gameCount(), std::numeric_limits<int>::max())
      << "an out-of-range count is held at the largest integer, never wrapped";
}

TEST_F(pzSOTest, ACorruptStoreFileGivesAFreshStoreAndATraceLine) {
  std::filesystem::path file;
  {
    auto direct = _folder.openDirect();
    direct->set("musicPref", false);
    file = direct->file();
  }
  std::ofstream(file, std::ios::binary | std::ios::trunc) << "this is not a store at all, only words";

  EXPECT_TRUE(pzSO::getPref("musicPref")) << "a fresh store holds the defaults";
  EXPECT_TRUE(_trace.contains("could not be read")) << "the platform store says it set the file aside";
  pzSO::setSoundPrefs(true, false);
  pzSO::close();
  EXPECT_FALSE(pzSO::getPref("musicPref")) << "the fresh store keeps what is written to it";
}

TEST_F(pzSOTest, WithoutAStoreTheValuesLastForTheRun) {
  std::filesystem::create_directories(_folder.path().parent_path());
  std::ofstream(_folder.path()) << "a file where the folder should be";

  EXPECT_EQ(pzSO::eventCount(), 1);
  EXPECT_TRUE(_trace.contains("pzSO: no local store"));
  EXPECT_EQ(pzSO::eventCount(), 2) << "counters still count in this run";
  EXPECT_EQ(pzSO::getUserID(), pzSO::getUserID()) << "the identity stays the same in this run";
  pzSO::setSoundPrefs(false, false);
  EXPECT_FALSE(pzSO::getPref("effectsPref"));
}

}  // namespace
}  // namespace zz
