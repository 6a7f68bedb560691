// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's local persistent store: typed values under text keys, kept in one database file
// per store name. Every write is committed before the call returns, so a process killed
// between two writes leaves the store with every value written so far. A file that is not a
// database (or a damaged one) is set aside (renamed, never deleted) and a fresh store started,
// with a trace line saying where the old file went. A file the store may not open, or a
// database of some other program under the store's name, is left exactly as it is: opening
// fails, and the caller may play on a store kept in memory.
//
// The file is kept in write-ahead mode with full sync: a commit is one synchronised append.
// Every value read or written is remembered for the run, so reading it again costs no query.
// A write that cannot be stored (a read-only file, a full disk) is remembered the same way, as
// not stored: readings go on from what was computed for the rest of the run; the first such
// failure is traced, later ones are not.
//
// Counts and numbers are never made from memory alone, so copies of the game sharing the store
// (or a run after a failed one) neither lose a count nor give a number twice. A count (add) is
// always added to the file's value inside one transaction; what could not be added (the lock
// held by another program, a full disk, the table broken) waits in memory and is added, still
// inside one transaction, to what the file holds then: at the key's next count, at flush and at
// closing. A number (next) is given only from a block of numbers whose end was written first;
// when no block can be written there is none to give. The numbers of the last block that were
// not given go back at closing if nobody took numbers after them.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3_stmt;

namespace zz {

// A stored value: boolean, integer, real or text. The type is stored with the value, so an
// integer reads back as an integer and a boolean as a boolean.
using StoredValue = std::variant<bool, std::int64_t, double, std::string>;

class KeyValueStore {
 public:
  // Opens (or creates) the store `name` in `folder`, creating the folder if needed. The name
  // becomes a file name: letters, digits, '_', '-' and '.' only, not starting with '.';
  // any other name is refused with zz::Error, as is a folder that cannot be created and a
  // file that cannot be opened as a store of ours (left untouched).
  static std::unique_ptr<KeyValueStore> open(std::string_view name,
                                             const std::filesystem::path& folder);
  // The same in the user's data folder for the game (SDL_GetPrefPath).
  static std::unique_ptr<KeyValueStore> open(std::string_view name);
  // A store that lives in memory only, for a run that has no file to keep its values in.
  static std::unique_ptr<KeyValueStore> inMemory();
  // The store `name` in `folder` (empty: the user's data folder); when it cannot be opened
  // (no data folder, a file it may not open), one in memory, with a trace line saying why
  // and that `what` lasts only for this run. The game plays either way.
  static std::unique_ptr<KeyValueStore> openOrInMemory(std::string_view name,
                                                       const std::filesystem::path& folder,
                                                       std::string_view what);
  // The user's data folder for the game; throws zz::Error when the platform gives none.
  static std::filesystem::path userDataFolder();

  ~KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // The value under `key`; none when absent.
  std::optional<StoredValue> get(std::string_view key) const;
  // Typed readings: none when absent or stored with another type (an integer also reads as
  // a real).
  std::optional<bool> getBool(std::string_view key) const;
  std::optional<std::int64_t> getInt(std::string_view key) const;
  std::optional<double> getReal(std::string_view key) const;
  std::optional<std::string> getText(std::string_view key) const;

  // Stores the value and commits at once. False, with a trace line, when it could not be
  // stored; the store then still holds the value it had before.
  bool set(std::string_view key, const StoredValue& value);
  // Removes the key and commits at once; false when it could not be removed.
  bool remove(std::string_view key);
  // Adds `delta` to the count under `key` (absent or not an integer: 0) in one transaction,
  // together with what this run counted there before and could not write. Returns the count as
  // this run knows it, which it keeps even when it could not be stored.
  std::int64_t add(std::string_view key, std::int64_t delta);
  // The next number of the sequence under `key` (1, 2, 3, ... for an absent key), given from a
  // block reserved in the file first; none, with a trace line, when no block could be written.
  std::optional<std::int64_t> next(std::string_view key);

  // Adds the counts still waiting in memory to the file; true when every write since the last
  // flush (or since opening) was stored, those counts included.
  bool flush();

  // The database file behind the store; empty for a store in memory.
  const std::filesystem::path& file() const { return _file; }

 private:
  struct Database;
  KeyValueStore(std::filesystem::path file, std::unique_ptr<Database> db);
  // The value as read from the database, ignoring what is remembered; `ok` false (with a
  // trace line) when it could not be read.
  std::optional<StoredValue> stored(std::string_view key, bool& ok) const;
  // Binds and runs the write of `value` (none: removal); SQLite's result code.
  int write(std::string_view key, const std::optional<StoredValue>& value);
  // Settles the outcome of a write: `value` is remembered, as stored or (a failure, traced the
  // first time) as kept in memory only. Returns whether it was stored.
  bool settle(int rc, std::string_view action, std::string_view key,
              const std::optional<StoredValue>& value);
  // Marks the run's writes as not all stored; traces the first failure with its reason.
  void failed(std::string_view action, std::string_view key, const std::string& why);
  // Inside one write transaction, reads the integer under `key` (absent or another type: 0) and
  // stores `make` of it; SQLITE_DONE once committed, with the value read in `read`, or the code
  // of the failure with its reason in `why` (the transaction rolled back).
  int countInFile(std::string_view key, const std::function<std::int64_t(std::int64_t)>& make,
                  std::int64_t& read, std::string& why);
  // A value set or removed outright ends what was counted or reserved under its key.
  void dropCounting(std::string_view key);
  // Adds every count waiting in memory to the file; true when none is left waiting.
  bool writeWaitingCounts();
  // Gives back the numbers of each block that were not given, where nobody took any after them;
  // stops at the first that cannot be written.
  void giveBackUnusedNumbers();

  std::filesystem::path _file;
  std::unique_ptr<Database> _db;
  // A value this run read or wrote (none: absent or removed), and whether the file has it.
  struct Known {
    std::optional<StoredValue> value;
    bool stored;
  };
  // What this run remembers of `key`; none when it has neither read nor written it.
  const Known* knownOf(std::string_view key) const;
  void remember(std::string_view key, const std::optional<StoredValue>& value, bool stored) const;
  mutable std::map<std::string, Known, std::less<>> _known;
  // What was counted under a key and is not in the file yet.
  std::map<std::string, std::int64_t, std::less<>> _waiting;
  // The numbers reserved in the file under a key and not given yet: `next` up to `last`.
  struct Block {
    std::int64_t next;
    std::int64_t last;
  };
  std::map<std::string, Block, std::less<>> _blocks;
  bool _writesStored = true;
  bool _failureTraced = false;
};

}  // namespace zz
