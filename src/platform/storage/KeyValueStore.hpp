#pragma once
// The game's local persistent store: typed values under text keys, kept in one database file
// per store name. Every write is committed before the call returns, so a process killed
// between two writes leaves the store with every value written so far. A file that cannot be
// read as a store is set aside (renamed, never deleted) and a fresh store started, with a
// trace line saying where the old file went.

#include <cstdint>
#include <filesystem>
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
  // any other name is refused with zz::Error, as is a folder that cannot be created.
  static std::unique_ptr<KeyValueStore> open(std::string_view name,
                                             const std::filesystem::path& folder);
  // The same in the user's data folder for the game (SDL_GetPrefPath).
  static std::unique_ptr<KeyValueStore> open(std::string_view name);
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

  // Every write is already committed when it returns, so there is nothing left to write:
  // true when every write since the last flush (or since opening) was stored.
  bool flush();

  // The database file behind the store.
  const std::filesystem::path& file() const { return _file; }

 private:
  struct Database;
  KeyValueStore(std::filesystem::path file, std::unique_ptr<Database> db);
  // Runs a bound write statement; false, with a trace line, when it did not commit.
  bool commit(sqlite3_stmt* stmt, std::string_view action, std::string_view key);

  std::filesystem::path _file;
  std::unique_ptr<Database> _db;
  bool _writesStored = true;
};

}  // namespace zz
