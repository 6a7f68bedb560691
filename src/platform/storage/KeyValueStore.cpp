// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/KeyValueStore.hpp"

#include <SDL.h>
#include <sqlite3.h>

#include <cmath>
#include <system_error>

#include "core/Error.hpp"
#include "platform/runtime/RegularFile.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/storage/DiskSync.hpp"
#include "platform/storage/KeyValueStoreDatabase.hpp"

namespace zz {
namespace {

constexpr std::string_view FILE_SUFFIX = ".sqlite";
// Companion files SQLite may keep next to a database; they travel with it when it is set
// aside, so that a stale journal is never rolled back into the fresh store.
constexpr std::string_view COMPANIONS[] = {"-journal", "-wal", "-shm"};

bool validName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
  return std::filesystem::path(file.string() + std::string(suffix));
}

// Whether a failed open means the file itself is damaged or no database at all (and may be set
// aside), as opposed to a file the store may not open or a passing condition such as another
// process holding the lock, which leave the file as it is.
bool fileIsBad(int code) {
  switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
      return true;
    default:
      return false;
  }
}

// The largest store file opened, far beyond what a few hundred values and the reports waiting
// to be sent take.
constexpr std::size_t STORE_LIMIT = std::size_t{64} * 1024 * 1024;

// Moves a bad store file and its companions to the first free "<file>.bad<n>"; the path
// they went to.
std::filesystem::path setAside(const std::filesystem::path& file) {
  std::filesystem::path aside;
  for (int n = 1;; ++n) {
    aside = withSuffix(file, ".bad" + std::to_string(n));
    std::error_code ec;
    if (!std::filesystem::exists(aside, ec)) break;
  }
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  if (ec && std::filesystem::exists(file)) {
    throw Error("KeyValueStore: cannot set aside the unreadable store " + file.string() + ": " +
                ec.message());
  }
  for (auto companion : COMPANIONS) {
    auto from = withSuffix(file, companion);
    if (std::filesystem::exists(from, ec))
      std::filesystem::rename(from, withSuffix(aside, companion), ec);
  }
  return aside;
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::open(std::string_view name,
                                                   const std::filesystem::path& folder) {
  if (!validName(name)) {
    throw Error("KeyValueStore: invalid store name '" + std::string(name) +
                "' (letters, digits, '_', '-' and '.' only)");
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec)
    throw Error("KeyValueStore: cannot create the folder " + folder.string() + ": " + ec.message());

  auto file = folder / (std::string(name) + std::string(FILE_SUFFIX));
  // A device, a pipe or a file far larger than a store grows is no store, and is left alone.
  if (std::filesystem::exists(file, ec)) {
    if (std::string refused = RegularFile::check(file, STORE_LIMIT, "a store"); !refused.empty())
      throw Error("KeyValueStore: cannot open the store " + file.string() + " (" + refused +
                  "); the file is left as it is");
  }
  auto db = std::make_unique<Database>();
  std::string why;
  int rc = db->open(file.string(), why);
  if (rc != SQLITE_OK && fileIsBad(rc)) {
    db.reset();
    auto aside = setAside(file);
    trace("KeyValueStore: the store " + file.string() + " could not be read (" + why +
          "); it was set aside as " + aside.string() + " and a fresh store started");
    db = std::make_unique<Database>();
    why.clear();
    rc = db->open(file.string(), why);
  }
  if (rc != SQLITE_OK) {
    throw Error("KeyValueStore: cannot open the store " + file.string() + " (" + why +
                "); the file is left as it is");
  }
  syncStoredFiles();  // a new store's schema, or a file set aside
  return std::unique_ptr<KeyValueStore>(new KeyValueStore(std::move(file), std::move(db)));
}

std::unique_ptr<KeyValueStore> KeyValueStore::open(std::string_view name) {
  return open(name, userDataFolder());
}

std::unique_ptr<KeyValueStore> KeyValueStore::inMemory() {
  auto db = std::make_unique<Database>();
  std::string why;
  if (db->open(":memory:", why) != SQLITE_OK)
    throw Error("KeyValueStore: no store in memory: " + why);
  return std::unique_ptr<KeyValueStore>(new KeyValueStore({}, std::move(db)));
}

std::unique_ptr<KeyValueStore> KeyValueStore::openOrInMemory(std::string_view name,
                                                             const std::filesystem::path& folder,
                                                             std::string_view what) {
  try {
    return folder.empty() ? open(name) : open(name, folder);
  } catch (const Error& e) {
    trace(std::string(e.what()) + "; " + std::string(what) + " last only for this run");
    return inMemory();
  }
}

std::filesystem::path KeyValueStore::userDataFolder() {
  char* path = SDL_GetPrefPath("Zibzib Studio", "Zibzib");
  if (!path) throw Error(std::string("KeyValueStore: no user data folder: ") + SDL_GetError());
  std::filesystem::path folder(path);
  SDL_free(path);
  return folder;
}

KeyValueStore::KeyValueStore(std::filesystem::path file, std::unique_ptr<Database> db)
    : _file(std::move(file)), _db(std::move(db)) {}

KeyValueStore::~KeyValueStore() {
  // Settled while the file is still open, with one wait at most for a lock held by another
  // program. Nothing may leave a destructor: a failure here (no memory left) costs only this
  // settling, as a killed process would; no number is given twice.
  try {
    if (writeWaitingCounts()) giveBackUnusedNumbers();
  } catch (...) {
    _waiting.clear();
  }
}

std::optional<StoredValue> KeyValueStore::get(std::string_view key) const {
  if (const Known* known = knownOf(key)) return known->value;
  bool ok = true;
  std::optional<StoredValue> value = stored(key, ok);
  if (ok) remember(key, value, true);
  return value;
}

const KeyValueStore::Known* KeyValueStore::knownOf(std::string_view key) const {
  auto known = _known.find(key);
  return known == _known.end() ? nullptr : &known->second;
}

void KeyValueStore::remember(std::string_view key, const std::optional<StoredValue>& value,
                             bool isStored) const {
  if (auto known = _known.find(key); known != _known.end()) {
    known->second = {value, isStored};
  } else {
    _known.emplace(std::string(key), Known{value, isStored});
  }
}

std::optional<StoredValue> KeyValueStore::stored(std::string_view key, bool& ok) const {
  sqlite3_stmt* stmt = _db->select;
  sqlite3_reset(stmt);
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  std::optional<StoredValue> out;
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    std::string_view type = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (type == "boolean") {
      out = sqlite3_column_int64(stmt, 1) != 0;
    } else if (type == "integer") {
      out = static_cast<std::int64_t>(sqlite3_column_int64(stmt, 1));
    } else if (type == "real") {
      // SQLite keeps NaN as NULL.
      out = sqlite3_column_type(stmt, 1) == SQLITE_NULL ? std::nan("")
                                                        : sqlite3_column_double(stmt, 1);
    } else {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
      out = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 1)));
    }
  } else if (rc != SQLITE_DONE) {
    ok = false;
    trace("KeyValueStore: cannot read '" + std::string(key) + "': " + _db->message());
  }
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return out;
}

std::optional<bool> KeyValueStore::getBool(std::string_view key) const {
  auto v = get(key);
  if (v && std::holds_alternative<bool>(*v)) return std::get<bool>(*v);
  return std::nullopt;
}

std::optional<std::int64_t> KeyValueStore::getInt(std::string_view key) const {
  auto v = get(key);
  if (v && std::holds_alternative<std::int64_t>(*v)) return std::get<std::int64_t>(*v);
  return std::nullopt;
}

std::optional<double> KeyValueStore::getReal(std::string_view key) const {
  auto v = get(key);
  if (v && std::holds_alternative<double>(*v)) return std::get<double>(*v);
  if (v && std::holds_alternative<std::int64_t>(*v))
    return static_cast<double>(std::get<std::int64_t>(*v));
  return std::nullopt;
}

std::optional<std::string> KeyValueStore::getText(std::string_view key) const {
  auto v = get(key);
  if (v && std::holds_alternative<std::string>(*v)) return std::get<std::string>(*v);
  return std::nullopt;
}

bool KeyValueStore::set(std::string_view key, const StoredValue& value) {
  dropCounting(key);
  return settle(write(key, value), "store", key, value);
}

bool KeyValueStore::remove(std::string_view key) {
  dropCounting(key);
  return settle(write(key, std::nullopt), "remove", key, std::nullopt);
}

int KeyValueStore::write(std::string_view key, const std::optional<StoredValue>& value) {
  sqlite3_stmt* stmt = value ? _db->upsert : _db->erase;
  sqlite3_reset(stmt);
  sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (value) {
    std::visit(
        [stmt](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, bool>) {
            sqlite3_bind_text(stmt, 2, "boolean", -1, SQLITE_STATIC);
            sqlite3_bind_int64(stmt, 3, v ? 1 : 0);
          } else if constexpr (std::is_same_v<T, std::int64_t>) {
            sqlite3_bind_text(stmt, 2, "integer", -1, SQLITE_STATIC);
            sqlite3_bind_int64(stmt, 3, v);
          } else if constexpr (std::is_same_v<T, double>) {
            sqlite3_bind_text(stmt, 2, "real", -1, SQLITE_STATIC);
            sqlite3_bind_double(stmt, 3, v);
          } else {
            sqlite3_bind_text(stmt, 2, "text", -1, SQLITE_STATIC);
            sqlite3_bind_text(stmt, 3, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
          }
        },
        *value);
  }
  // Outside a transaction each statement commits on its own, synchronously.
  int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc;
}

bool KeyValueStore::settle(int rc, std::string_view action, std::string_view key,
                           const std::optional<StoredValue>& value) {
  if (rc == SQLITE_DONE) {
    remember(key, value, true);
    syncStoredFiles();
    return true;
  }
  failed(action, key, _db->message());
  remember(key, value, false);
  return false;
}

void KeyValueStore::failed(std::string_view action, std::string_view key, const std::string& why) {
  _writesStored = false;
  if (_failureTraced) return;
  trace("KeyValueStore: cannot " + std::string(action) + " '" + std::string(key) + "' in " +
        (_file.empty() ? std::string("memory") : _file.string()) + ": " + why +
        "; this run keeps its values in memory");
  _failureTraced = true;
}

bool KeyValueStore::flush() {
  bool stored = writeWaitingCounts() && _writesStored;
  _writesStored = true;
  return stored;
}

}  // namespace zz
