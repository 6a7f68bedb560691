// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game remembers between runs on the device: the sound preferences, the best score and
// level of each mode, the count of finished games (which decides when the rate request comes),
// the count of completed tip sessions (which decides whether tips still show), and the anonymous
// identity and counters of the usage reports. A static class over the platform's key-value
// store, opened on first use; every write is committed before the call returns.
//
// Keys, types and what an absent key means:
//   "effectsPref", "musicPref"           boolean  true
//   "tipSessions", "sessions"            integer  0
//   "games", "events"                    integer  0
//   "score" + mode, "level" + mode       integer  0
//   "userID"                             text     10 capital letters, made when the parents
//                                                 turn the reports on; none while they are off
//   "childLock"                          boolean  false  (the parents' corner)
//   "reportsOn"                          boolean  false  (the parents' corner)
//   "language"                           text     "" (none chosen on this device)
//   "gateWrongAnswers", "gateWaitUntil"  integer  0      (the grown-ups' gate's wait)
//   "learning"                           text     ""     (what the child is learning, per
//                                                 colour and treat: pzLearning)
//   "playMinutes"                        integer  0      (no limit; the parents' corner)
//   "switchAccess", "calmMode"           boolean  false  (the parents' corner)
//   "scanPaceMs"                         integer  2000   (switch access's pace; the corner
//                                                 offers 1000, 1500, 2000 and 3000)
// While the store is open "games" and "events" hold the end of the numbers it reserved; closed,
// the last number given (unless another copy reserved numbers after it). A stored value of another
// type reads as absent (with a trace line). The outcome of a write is not examined: when it
// cannot be stored the game goes on with the value it computed, and the next run sees the old
// one; a count that could not be stored is added to the file later. A store that cannot be opened
// at all leaves the values in memory for this run, with a trace line.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zz {

class pzSoundManager;

class pzSO {
 public:
  static constexpr std::string_view SO_NAME = "plumpZibZibSharedObject";
  // The 26 letters a user identity is drawn from.
  static constexpr std::string_view LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static constexpr int USER_ID_LENGTH = 10;

  // Where the preferences take effect: the game's sound manager and the tips' `on` flag. The
  // application manager connects them once it has created those objects (null or empty
  // disconnects); until then the values are only stored, and the tip count traced.
  static void setSoundManager(pzSoundManager* sounds);
  static void setTipsSwitch(std::function<void(bool on)> setTipsOn);

  // The folder the store lives in; empty (the default) means the user's data folder. Closes the
  // store if it is open, so the next call opens it in the new folder. The game executable keeps
  // the default; the simulator and the tests choose a folder before the first use.
  static void setFolder(std::filesystem::path folder);
  // Closes the store (every value is already written, and the learning report's answers
  // counted in memory are saved first); the next call opens it again.
  static void close();
  // Opens the store if it is not open yet. Every operation below calls it first.
  static void initSO();

  // The stored best under `key` (0 when absent); when it is below `candidate`, `candidate` is
  // stored and returned instead. Every screen showing a best so also records the current value.
  static int getBestFromSO(std::string_view key, int candidate);
  // Stores `value` under `key` (the options screen's reset of the bests and of "sessions").
  static void resetBestSO(std::string_view key, int value);

  // The stored boolean under `key`, true when absent.
  static bool getPref(std::string_view key);
  // Applies the stored "effectsPref" and "musicPref" (true when absent) to the sounds. Called at
  // start and on every activation.
  static void loadSoundPref();
  // Stores both preferences and applies them (the options screen's check boxes).
  static void setSoundPrefs(bool effects, bool music);
  // Mutes the effects unless `effects` and the music unless `music` (unmutes them otherwise),
  // without storing anything; (false, false) on deactivation silences everything until the next
  // loadSoundPref.
  static void updateSoundsPref(bool effects, bool music);

  // The count of completed tip sessions: a negative `delta` sets it to 0, a positive one adds
  // to it (and the count is stored); 0 only reads it. Always traces "Tip Sessions: <count>" and
  // sets the tips' `on` flag to count < TIP_SHOW_SESSIONS.
  static void tipSessionCount(int delta = 0);
  // The count of games that ended with the game-over screen, after adding `delta` (stored when
  // `delta` is not 0).
  static int sessionCount(int delta = 0);

  // The anonymous user identity while the reports are on (a malformed or missing one is
  // replaced by a fresh one); empty while they are off.
  static std::string getUserID();
  // The language chosen on this device (a code such as "fr"), empty when none was; the game
  // checks it is one it speaks.
  static std::string getLanguage();
  static void setLanguage(std::string_view code);

  // The number of the game starting now (1, 2, 3, ... under "games") and of the usage report
  // being sent (under "events"): each given once only, even to copies of the game sharing the
  // store; none when the store can reserve no number (the report then goes unsent).
  static std::optional<int> gameCount();
  static std::optional<int> eventCount();

  // ---- The parents' settings ----
  static constexpr std::string_view CHILD_LOCK = "childLock";
  static constexpr std::string_view REPORTS_ON = "reportsOn";
  // The stored boolean under `key`, `absent` when there is none.
  static bool getFlag(std::string_view key, bool absent);
  static void setFlag(std::string_view key, bool on);
  // The stored whole number under `key`, `absent` when there is none.
  static std::int64_t getNumber(std::string_view key, std::int64_t absent);
  static void setNumber(std::string_view key, std::int64_t value);
  // The stored text under `key`, empty when there is none.
  static std::string getText(std::string_view key);
  static void setText(std::string_view key, std::string_view text);
  static void removeKey(std::string_view key);
  // Whether the parents have turned the usage reports on (off until they do).
  static bool reportsOn();
  // An identity exists only while they are on: turning them on makes it when there is none (10
  // letters drawn from `LETTERS` with the one random source); turning them off removes it with
  // its counts of started games and sent reports.
  static void setReportsOn(bool on);
  // Forgets the player: the identity removed (a new one made at once while the reports are
  // on), the counts of started games, sent reports, finished games and tip sessions back to 0,
  // and what the child learned removed. The bests are the caller's to reset.
  static void forgetPlayer();

 private:
  // A fresh identity of 10 letters drawn from `LETTERS`, stored and returned.
  static std::string newUserID();
  // Removes "userID" and the report counts that go with it ("events", "games").
  static void dropIdentity();
};

}  // namespace zz
