// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <optional>

#include "platform/runtime/HeadlessRuntime.hpp"
#include "platform/runtime/Trace.hpp"
#include "store/StoreFolder.hpp"
#include "store/pzSO.hpp"
#include "support/NoDataFolder.hpp"
#include "support/ScopedStore.hpp"
#include "support/Unprivileged.hpp"

namespace zz {
namespace {

// Exercises the stored preferences, bests, counters and identity through pzSO's static functions.
// The fixture gives each test a headless runtime with a fixed seed, a store folder of its own and
// a capture of the trace lines. A call to pzSO::close() stands for the end of a run: the next pzSO
// call opens the store again, so its answer comes from what was kept. Several tests also use
// openDirect() to plant values, or to check them without pzSO's defaults in between. The
// permission tests run part of their work unprivileged and get their findings back as text.
class pzSOTest : public ::testing::Test {
 protected:
  // Records what reaches the tips.
  test::TipsSwitch recordTips() {
    // The function keeps a pointer to the fixture, so the switch that holds it is a local of the
    // test body and ends before the fixture does.
    return [this](bool on) { _tipsOn = on; };
  }

  // The identity test starts a second runtime with this same seed and expects the same identity,
  // so the two seeds must agree.
  HeadlessRuntime _rt{7};
  test::StoreFolder _folder;
  TraceCapture _trace;
  // Empty until the switch is called, which tells "not called" from "switched off".
  std::optional<bool> _tipsOn;
};

TEST_F(pzSOTest, AFreshStoreGivesTheDefaultsAndReadingWritesNothing) {
  const test::ScopedTipsSwitch tips(recordTips());
  EXPECT_TRUE(pzSO::getPref("musicPref"));
  EXPECT_TRUE(pzSO::getPref("effectsPref"));
  // The candidate 0 cannot beat a stored 0 or more, so the call serves as a plain read.
  EXPECT_EQ(pzSO::getBestFromSO("scoreclassic", 0), 0);
  EXPECT_EQ(pzSO::getBestFromSO("levelbaby", 0), 0);
  EXPECT_EQ(pzSO::sessionCount(), 0);
  pzSO::tipSessionCount();
  EXPECT_EQ(_tipsOn, true);
  EXPECT_TRUE(_trace.contains("Tip Sessions: 0"));

  pzSO::close();
  // Asked directly, an absent key gives nullopt; through pzSO it would give a default and look the
  // same as a stored one.
  auto direct = _folder.openDirect();
  for (auto key :
       {"musicPref", "effectsPref", "scoreclassic", "levelbaby", "sessions", "tipSessions"}) {
    EXPECT_EQ(direct->get(key), std::nullopt) << key << " must not be written by a read";
  }
}

TEST_F(pzSOTest, ValuesPersistAcrossAReopenOfTheSameFolder) {
  pzSO::setSoundPrefs(false, true);
  // The call both records and answers: 340 beats the 0 of a fresh store, so it is stored and
  // returned.
  EXPECT_EQ(pzSO::getBestFromSO("scoretime", 340), 340);
  EXPECT_EQ(pzSO::getBestFromSO("levelclassic", 4), 4);
  pzSO::tipSessionCount(2);
  EXPECT_EQ(pzSO::sessionCount(1), 1);
  const std::string id = pzSO::getUserID();
  EXPECT_EQ(pzSO::gameCount(), 1);
  EXPECT_EQ(pzSO::eventCount(), 1);
  EXPECT_EQ(pzSO::eventCount(), 2);

  pzSO::close();  // the next run
  EXPECT_FALSE(pzSO::getPref("effectsPref"));
  EXPECT_TRUE(pzSO::getPref("musicPref"));
  EXPECT_EQ(pzSO::getBestFromSO("scoretime", 0), 340);
  EXPECT_EQ(pzSO::getBestFromSO("levelclassic", 0), 4);
  // The call with 2 above has already traced the line expected below; without clearing, that old
  // line would satisfy the check.
  _trace.clear();
  pzSO::tipSessionCount();
  EXPECT_TRUE(_trace.contains("Tip Sessions: 2"));
  // The 1 stored by the first run plus 1 gives 2.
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
  // The cases cover a beaten best, an unbeaten one, a tie, two zeros and a negative candidate,
  // which leaves the stored 7 alone.
  for (const Case c : {Case{900, 1000, 1000}, Case{1200, 1000, 1200}, Case{1000, 1000, 1000},
                       Case{0, 0, 0}, Case{7, -3, 7}}) {
    // resetBestSO must set the value even when it is lower: the third round puts 1000 over the
    // 1200 left by the second.
    pzSO::resetBestSO("scoreclassic", c.stored);
    EXPECT_EQ(pzSO::getBestFromSO("scoreclassic", c.candidate), c.best)
        << "stored " << c.stored << ", candidate " << c.candidate;
    pzSO::close();
    // The returned best could be right while the stored one is not, so the store is read as well.
    EXPECT_EQ(_folder.openDirect()->getInt("scoreclassic"), c.best) << "what is stored after it";
  }
}

TEST_F(pzSOTest, TipSessionCountSetsResetsAndSwitchesTheTips) {
  const test::ScopedTipsSwitch tips(recordTips());
  struct Case {
    int stored;
    int delta;
    int count;
    bool on;
  };
  // A negative delta resets the count: 5 with -1 gives 0, not 4. Otherwise the delta is added, and
  // 0 reads. The tips are on at the resulting counts 0, 1 and 2 and off at 3.
  for (const Case c : {Case{5, -1, 0, true}, Case{0, 3, 3, false}, Case{2, 1, 3, false},
                       Case{1, 0, 1, true}, Case{2, 0, 2, true}}) {
    // resetBestSO writes an integer under the key it is given, so it can plant this counter too.
    pzSO::resetBestSO("tipSessions", c.stored);
    _trace.clear();
    // Emptied so that the answer of the round before cannot pass for this one.
    _tipsOn.reset();
    pzSO::tipSessionCount(c.delta);
    // The whole list is compared, so a second line would fail the test as well as a wrong count.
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
    // Levels start from 1 and scores from 0, so the two resets differ.
    pzSO::resetBestSO(std::string("level") + mode, 1);
  }
  pzSO::resetBestSO("sessions", 0);
  for (auto mode : {"classic", "time", "baby"}) {
    EXPECT_EQ(pzSO::getBestFromSO(std::string("score") + mode, 0), 0) << mode;
    EXPECT_EQ(pzSO::getBestFromSO(std::string("level") + mode, 0), 1) << mode;
  }
  // The 4 finished games are gone: 0 plus 1 gives 1.
  EXPECT_EQ(pzSO::sessionCount(1), 1);
}

TEST_F(pzSOTest, TheIdentityIsMadeOnlyWhenTheReportsAreTurnedOnAndGoesWithAForget) {
  EXPECT_FALSE(pzSO::reportsOn()) << "off until a parent turns them on";
  EXPECT_EQ(pzSO::getUserID(), "") << "no identity on a fresh store";
  pzSO::setReportsOn(true);
  const std::string id = pzSO::getUserID();
  ASSERT_EQ(id.size(), 10u);
  for (char c : id) EXPECT_TRUE(c >= 'A' && c <= 'Z') << id;
  // Brings the event count to 3, so that the 1 expected after the forget can only come from a new
  // start.
  for (int i = 0; i < 3; ++i) pzSO::eventCount(), pzSO::gameCount();
  pzSO::forgetPlayer();
  const std::string next = pzSO::getUserID();
  EXPECT_NE(next, id) << "forgotten with the reports on: a new one at once";
  EXPECT_EQ(pzSO::eventCount(), 1) << "its reports counted afresh";
  pzSO::setReportsOn(false);
  EXPECT_EQ(pzSO::getUserID(), "") << "turned off: gone";
  // getUserID() gives an empty text for a missing identity; only the direct read shows that the
  // key itself is gone.
  EXPECT_FALSE(_folder.openDirect()->get("userID"));
  EXPECT_FALSE(_folder.openDirect()->get("events")) << "with its counts";
  pzSO::forgetPlayer();
  EXPECT_EQ(pzSO::getUserID(), "") << "forgotten with the reports off: none";
  pzSO::setReportsOn(true);
  EXPECT_NE(pzSO::getUserID(), next) << "on again: a new identity";

  // The same seed on a fresh store makes the same identity.
  const test::ScopedStoreFolder again(_folder.path() / "again");
  // `id` was the first identity made under seed 7, and this runtime starts from that seed again;
  // `next` was a later one and would not match.
  HeadlessRuntime sameSeed{7};
  pzSO::setReportsOn(true);
  EXPECT_EQ(pzSO::getUserID(), id);
}

// Stores of earlier versions, whose reports were on unless turned off: an identity that no
// parent turned on goes, with its counts, the first time the store opens.
TEST_F(pzSOTest, AnIdentityNobodyTurnedOnGoesWithItsCounts) {
  struct Case {
    std::optional<bool> reportsOn;  // as stored
    bool kept;
  };
  for (const Case c : {Case{std::nullopt, false}, Case{false, false}, Case{true, true}}) {
    // The removal happens when the store opens, so pzSO must let go of it before the values are
    // planted.
    pzSO::close();
    {
      auto direct = _folder.openDirect();
      // Ten capital letters are a well-formed identity, so it can go only because of the reports
      // setting, not for its form.
      direct->set("userID", std::string("ABCDEFGHIJ"));
      direct->set("events", std::int64_t{12});
      direct->set("games", std::int64_t{4});
      direct->set("sessions", std::int64_t{3});
      if (c.reportsOn) {
        direct->set("reportsOn", *c.reportsOn);
      } else {
        // The rounds share one folder, so the key's absence has to be made.
        direct->remove("reportsOn");
      }
    }
    _trace.clear();
    const std::string case_ = c.reportsOn ? (*c.reportsOn ? "on" : "off") : "absent";
    EXPECT_EQ(pzSO::getUserID(), c.kept ? "ABCDEFGHIJ" : "") << case_;
    // A kept count goes on from 12 to 13; a removed one starts again at 1.
    EXPECT_EQ(pzSO::eventCount(), c.kept ? 13 : 1) << case_;
    EXPECT_EQ(pzSO::sessionCount(), 3) << case_ << ": the game's own counts stay";
    EXPECT_EQ(_trace.contains("pzSO: usage reports are off; the stored identity and its counts are "
                              "removed"),
              !c.kept)
        << case_;
  }
}

// The store knows no way to tell its folder: a folder set for a while must still give the
// store back the one before.
TEST_F(pzSOTest, AFolderSetForAWhileGivesTheStoreBackTheOneBefore) {
  pzSO::resetBestSO("scoreclassic", 100);
  {
    // Lasts to the end of the block; the read after it must find the first store's 100.
    const test::ScopedStoreFolder other(_folder.path() / "other");
    EXPECT_EQ(pzSO::getBestFromSO("scoreclassic", 0), 0) << "the other folder's own store";
  }
  EXPECT_EQ(pzSO::getBestFromSO("scoreclassic", 0), 100) << "the test's store again";
}

TEST_F(pzSOTest, AValueOfTheWrongTypeReadsAsAbsentWithATraceLine) {
  {
    auto direct = _folder.openDirect();
    direct->set("musicPref", std::string("no"));
    // Not a whole number, so the count reads as absent and the first raise gives 1.
    direct->set("sessions", 2.5);
    direct->set("userID", std::string("abc"));
    // 2^40 is 1099511627776, far above the largest 32-bit int, 2147483647.
    direct->set("games", std::int64_t{1} << 40);
    // Without this the opening would remove the identity, and the replacement of a malformed one
    // would not be reached.
    direct->set("reportsOn", true);  // as a parent left them
  }
  EXPECT_TRUE(pzSO::getPref("musicPref"));
  EXPECT_TRUE(
      _trace.contains("pzSO: the stored \"musicPref\" is not a boolean; it reads as absent"));
  EXPECT_EQ(pzSO::sessionCount(1), 1);
  const std::string id = pzSO::getUserID();
  EXPECT_EQ(id.size(), 10u) << "a malformed identity is replaced";
  EXPECT_TRUE(_trace.contains("\"userID\" is not 10 capital letters"));
  // The replacement is made once; a second call must not make another.
  EXPECT_EQ(pzSO::getUserID(), id);
  EXPECT_EQ(pzSO::gameCount(), std::numeric_limits<int>::max())
      << "an out-of-range count is held at the largest integer, never wrapped";
}

TEST_F(pzSOTest, ACorruptStoreFileGivesAFreshStoreAndATraceLine) {
  std::filesystem::path file;
  {
    auto direct = _folder.openDirect();
    direct->set("musicPref", false);
    // Noted while the store is open; the block then ends the direct store before its file is
    // overwritten.
    file = direct->file();
  }
  // The stream is a temporary, so the words are written out and the file closed by the end of this
  // statement, before pzSO opens it.
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      << "this is not a store at all, only words";

  EXPECT_TRUE(pzSO::getPref("musicPref")) << "a fresh store holds the defaults";
  EXPECT_TRUE(_trace.contains("could not be read"))
      << "the platform store says it set the file aside";
  // Music is set to the opposite of its default, so a store that lost the write would be noticed.
  pzSO::setSoundPrefs(true, false);
  pzSO::close();
  EXPECT_FALSE(pzSO::getPref("musicPref")) << "the fresh store keeps what is written to it";
}

// Makes the store's folder reachable by an unprivileged process and gives its file `fileMode`;
// the folder itself may then be read but not written.
void shareStore(const test::StoreFolder& folder, std::filesystem::perms fileMode) {
  using std::filesystem::perms;
  const auto file = folder.openDirect()->file();
  // Another user has to pass through the parent folder to reach the store's own.
  std::filesystem::permissions(folder.path().parent_path(), perms::all);
  // Others may list and enter the folder but cannot create a file in it.
  std::filesystem::permissions(folder.path(),
                               perms::owner_all | perms::others_read | perms::others_exec);
  std::filesystem::permissions(file, fileMode);
}

// A read-only store (or a full disk): the counters go on from what this run computed, so the
// rate request keeps its pace, and no number is given that was not stored; one trace line.
TEST_F(pzSOTest, AStoreThatCannotBeWrittenStillCountsForTheRun) {
  {
    auto direct = _folder.openDirect();
    // The next event would be number 6. As that cannot be stored, eventCount() must give 0, or the
    // next run would read 5 and give 6 again.
    direct->set("events", std::int64_t{5});
    direct->set("games", std::int64_t{2});
  }
  shareStore(_folder, std::filesystem::perms::owner_read | std::filesystem::perms::others_read);
  EXPECT_EQ(test::unprivileged([]() -> std::string {
              TraceCapture log;
              std::string found;
              // The store must be opened under the reduced rights, not carried over from before.
              pzSO::close();
              // A number that cannot be stored would be given again by the next run.
              if (pzSO::eventCount() || pzSO::gameCount())
                found += "a number was given that the next run gives again; ";
              // Unlike the report numbers, this count goes on in memory: 1, then 2.
              if (pzSO::sessionCount(1) != 1 || pzSO::sessionCount(1) != 2)
                found += "finished games are not counted; ";
              if (pzSO::getBestFromSO("scoreclassic", 700) != 700 ||
                  pzSO::getBestFromSO("scoreclassic", 0) != 700)
                found += "the best of this run is forgotten; ";
              // Several writes fail above, yet only the first may be traced.
              if (log.lines().size() != 1)
                found += std::to_string(log.lines().size()) + " trace lines, not one";
              return found;
            }),
            "");
  EXPECT_EQ(_folder.openDirect()->getInt("events"), 5) << "the next run sees the old value";
}

// A store the game may not open is no bad store: it stays as it is, this run plays in memory,
// and once the permission is mended the player's values are all there.
TEST_F(pzSOTest, AStoreTheGameMayNotOpenIsKeptForWhenItCanAgain) {
  const auto id = pzSO::getUserID();
  pzSO::getBestFromSO("scoretime", 450);
  pzSO::close();
  shareStore(_folder, std::filesystem::perms::none);
  EXPECT_EQ(test::unprivileged([]() -> std::string {
              TraceCapture log;
              std::string found;
              // Here the counts do go on, 1 and 2, whereas a store that can be read but not
              // written gives no number.
              if (pzSO::eventCount() != 1 || pzSO::eventCount() != 2)
                found += "the run does not count in memory; ";
              if (log.lines().size() != 1 ||
                  !log.contains("preferences, bests and counters last only for this run") ||
                  log.contains("set aside")) {
                // front() needs at least one line, so an empty trace is handled apart.
                found += "the trace does not say what happened: " +
                         (log.lines().empty() ? "" : log.lines().front());
              }
              return found;
            }),
            "");
  const auto file = _folder.path() / (std::string(pzSO::SO_NAME) + ".sqlite");
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".bad1")) << "the store was set aside";
  std::filesystem::permissions(
      file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // Ends the present store, so that the next call opens the file with its rights restored.
  pzSO::close();
  EXPECT_EQ(pzSO::getUserID(), id);
  EXPECT_EQ(pzSO::getBestFromSO("scoretime", 0), 450);
}

TEST_F(pzSOTest, WithoutADataFolderTheGamePlaysOnAStoreInMemory) {
  test::NoDataFolder noFolder;
  // Declared after noFolder and so ended before it: the folder setting goes back while the data
  // folder is still missing.
  const test::ScopedStoreFolder userFolder{std::filesystem::path()};  // as the game itself uses

  EXPECT_EQ(pzSO::eventCount(), 1);
  EXPECT_EQ(pzSO::eventCount(), 2);
  EXPECT_EQ(pzSO::getUserID(), pzSO::getUserID());
  EXPECT_EQ(_trace.lines().size(), 1u);
  EXPECT_TRUE(_trace.contains("preferences, bests and counters last only for this run"));
  // Closed while both guards still stand, so the store in memory does not outlast them.
  pzSO::close();
}

TEST_F(pzSOTest, WithoutAStoreTheValuesLastForTheRun) {
  // Only the parent is created, which leaves the folder's own path to the plain file below.
  std::filesystem::create_directories(_folder.path().parent_path());
  std::ofstream(_folder.path()) << "a file where the folder should be";

  EXPECT_EQ(pzSO::eventCount(), 1);
  EXPECT_TRUE(_trace.contains("preferences, bests and counters last only for this run"));
  EXPECT_EQ(pzSO::eventCount(), 2) << "counters still count in this run";
  EXPECT_EQ(pzSO::getUserID(), pzSO::getUserID()) << "the identity stays the same in this run";
  pzSO::setSoundPrefs(false, false);
  // The default is on, so off shows that the store in memory took the write.
  EXPECT_FALSE(pzSO::getPref("effectsPref"));
}

}  // namespace
}  // namespace zz
