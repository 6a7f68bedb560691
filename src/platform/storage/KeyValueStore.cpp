// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/KeyValueStore.hpp"

#include <SDL.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <system_error>

#include "core/Error.hpp"
#include "platform/runtime/RegularFile.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/storage/DiskSync.hpp"

namespace zz {
namespace {

constexpr std::string_view FILE_SUFFIX = ".sqlite";
// Companion files SQLite may keep next to a database; they travel with it when it is set
// aside, so that a stale journal is never rolled back into the fresh store.
constexpr std::string_view COMPANIONS[] = {"-journal", "-wal", "-shm"};

constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS kv ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('boolean', 'integer', 'real', 'text')),"
    " value)";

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

// The result code of an open that found a sound database of some other program.
constexpr int FOREIGN = SQLITE_AUTH;

// The largest store file opened, far beyond what a few hundred values and the reports waiting
// to be sent take.
constexpr std::size_t STORE_LIMIT = std::size_t{64} * 1024 * 1024;

// How long one statement waits for another copy of the game to let go of the file, and how many
// such waits a statement that must not go without the lock makes.
constexpr int BUSY_TIMEOUT_MS = 2000;
constexpr int LOCK_ATTEMPTS = 3;

// How many numbers one reservation sets aside: enough for the reports of a while of play, so
// that a store held by another program for a moment costs no report its number.
constexpr std::int64_t NUMBERS_PER_BLOCK = 16;

// Counts stop at the ends of their range rather than wrap.
std::int64_t sum(std::int64_t a, std::int64_t b) {
  std::int64_t out = 0;
  if (!__builtin_add_overflow(a, b, &out)) return out;
  return b < 0 ? std::numeric_limits<std::int64_t>::min()
               : std::numeric_limits<std::int64_t>::max();
}

std::int64_t integerOf(const std::optional<StoredValue>& value) {
  const auto* n = value ? std::get_if<std::int64_t>(&*value) : nullptr;
  return n ? *n : 0;
}

}  // namespace

struct KeyValueStore::Database {
  sqlite3* db = nullptr;
  sqlite3_stmt* select = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* erase = nullptr;

  bool logged = false;  // in write-ahead mode, set by this connection

  ~Database() {
    sqlite3_finalize(select);
    sqlite3_finalize(upsert);
    sqlite3_finalize(erase);
    // A file at rest goes back to its journal, so that it stays readable where its folder
    // cannot be written (the log's shared memory could not be made there). Nothing waits for
    // another copy of the game that still has it open: that copy does it when it closes.
    if (logged) {
      sqlite3_busy_timeout(db, 0);
      sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    }
    sqlite3_close_v2(db);
  }

  std::string message() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

  // Runs a statement that returns rows and checks that the first column of the first row is
  // `expected`; the error code, or SQLITE_OK.
  int check(const char* sql, std::string_view expected, std::string& why) const {
    std::string answer;
    int rc = text(sql, answer, why);
    if (rc == SQLITE_OK && answer != expected) {
      why = "integrity check: " + (answer.empty() ? std::string("no answer") : answer);
      rc = SQLITE_CORRUPT;
    }
    return rc;
  }

  int exec(const char* sql, std::string& why) const {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) why = err ? err : message();
    sqlite3_free(err);
    return rc;
  }

  // As `exec`, for the lock a count cannot go without: another copy of the game busy with a
  // run of writes (or a loaded machine) may keep it past one busy timeout.
  int execPatiently(const char* sql, std::string& why) const {
    int rc = SQLITE_BUSY;
    for (int attempt = 0; attempt < LOCK_ATTEMPTS && rc == SQLITE_BUSY; ++attempt)
      rc = exec(sql, why);
    return rc;
  }

  int prepare(const char* sql, sqlite3_stmt** stmt, std::string& why) const {
    int rc = sqlite3_prepare_v2(db, sql, -1, stmt, nullptr);
    if (rc != SQLITE_OK) why = message();
    return rc;
  }

  // SQLITE_OK when the database holds the store's table or no table at all (a new file);
  // FOREIGN, with the reason, when it holds tables of some other program, or anything the
  // store never makes that would run or change with its statements: a trigger (which may
  // never end), a view, an index of its own on the table.
  int checkOurs(std::string& why) const {
    std::string columns, tables, objects;
    int rc = text("SELECT group_concat(name, ',') FROM pragma_table_info('kv')", columns, why);
    if (rc == SQLITE_OK && columns.empty()) {
      rc = text("SELECT group_concat(name, ',') FROM sqlite_master WHERE type = 'table'", tables,
                why);
    }
    if (rc == SQLITE_OK) {
      rc = text(
          "SELECT group_concat(type || ' ' || name, ', ') FROM sqlite_master"
          " WHERE type IN ('trigger', 'view') OR (type = 'index' AND tbl_name = 'kv'"
          " AND name NOT GLOB 'sqlite_autoindex_kv_*')",
          objects, why);
    }
    if (rc != SQLITE_OK) return rc;
    if (!tables.empty() || (!columns.empty() && columns != "key,type,value")) {
      why = "a database of another program (tables: " + (tables.empty() ? columns : tables) + ")";
      return FOREIGN;
    }
    if (!objects.empty()) {
      why = "a database of another program (" + objects + ")";
      return FOREIGN;
    }
    return SQLITE_OK;
  }

  // The first column of the first row as text (empty when NULL or no row).
  int text(const char* sql, std::string& out, std::string& why) const {
    sqlite3_stmt* stmt = nullptr;
    int rc = prepare(sql, &stmt, why);
    if (rc == SQLITE_OK) {
      rc = sqlite3_step(stmt);
      if (rc == SQLITE_ROW) {
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        out = t ? t : "";
      }
      rc = rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
      if (rc != SQLITE_OK) why = message();
    }
    sqlite3_finalize(stmt);
    return rc;
  }

  // Opens the file (":memory:" for a store in memory) as a store: SQLITE_OK, or the code and
  // the reason of the failure.
  int open(const std::string& file, std::string& why) {
    int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
      why = message();
      return rc;
    }
    // A second copy of the game may hold the lock for a moment while it writes.
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    if ((rc = exec("PRAGMA synchronous = FULL", why)) != SQLITE_OK) return rc;
    if ((rc = check("PRAGMA quick_check", "ok", why)) != SQLITE_OK) return rc;
    if ((rc = checkOurs(why)) != SQLITE_OK) return rc;
    // A commit becomes one synchronised append to the log instead of a journal written, the
    // file written and the journal removed, each synchronised. A file that cannot change mode
    // (read-only, or a platform without shared memory) keeps its journal.
    std::string mode, ignored;
    logged = text("PRAGMA journal_mode = WAL", mode, ignored) == SQLITE_OK && mode == "wal";
    if ((rc = execPatiently(SCHEMA, why)) != SQLITE_OK) return rc;
    if ((rc = prepare("SELECT type, value FROM kv WHERE key = ?1", &select, why)) != SQLITE_OK)
      return rc;
    if ((rc = prepare("INSERT INTO kv (key, type, value) VALUES (?1, ?2, ?3) "
                      "ON CONFLICT (key) DO UPDATE SET type = excluded.type, "
                      "value = excluded.value",
                      &upsert, why)) != SQLITE_OK)
      return rc;
    return prepare("DELETE FROM kv WHERE key = ?1", &erase, why);
  }
};

namespace {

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

void KeyValueStore::dropCounting(std::string_view key) {
  if (auto waiting = _waiting.find(key); waiting != _waiting.end()) _waiting.erase(waiting);
  if (auto block = _blocks.find(key); block != _blocks.end()) _blocks.erase(block);
}

int KeyValueStore::countInFile(std::string_view key,
                               const std::function<std::int64_t(std::int64_t)>& make,
                               std::int64_t& read, std::string& why) {
  // IMMEDIATE takes the write lock before the read, so no other copy writes in between.
  int rc = _db->execPatiently("BEGIN IMMEDIATE", why);
  if (rc != SQLITE_OK) return rc;
  // A value that cannot be read under the lock is not counted on from nothing.
  bool ok = true;
  std::optional<StoredValue> current = stored(key, ok);
  if (!ok) {
    rc = SQLITE_ERROR;
    why = "its value cannot be read";
  } else {
    if (current && !std::holds_alternative<std::int64_t>(*current))
      trace("KeyValueStore: the stored '" + std::string(key) + "' is no integer; it counts from 0");
    read = integerOf(current);
    const std::int64_t made = make(read);
    rc = made == read ? SQLITE_DONE : write(key, StoredValue(made));
    if (rc != SQLITE_DONE) {
      why = _db->message();
    } else if (_db->execPatiently("COMMIT", why) != SQLITE_OK) {
      rc = SQLITE_ERROR;
    }
  }
  if (rc != SQLITE_DONE) {
    std::string ignored;
    _db->exec("ROLLBACK", ignored);
  }
  return rc;
}

std::int64_t KeyValueStore::add(std::string_view key, std::int64_t delta) {
  auto waiting = _waiting.find(key);
  const std::int64_t unwritten = sum(waiting == _waiting.end() ? 0 : waiting->second, delta);
  std::int64_t read = 0;
  std::string why;
  if (countInFile(
          key, [unwritten](std::int64_t value) { return sum(value, unwritten); }, read, why) ==
      SQLITE_DONE) {
    if (waiting != _waiting.end()) _waiting.erase(waiting);
    const std::int64_t count = sum(read, unwritten);
    remember(key, StoredValue(count), true);
    syncStoredFiles();
    return count;
  }
  failed("count", key, why);
  // The count this run shows goes on from what it knows; the file gets only what was added.
  const std::int64_t count = sum(integerOf(get(key)), delta);
  remember(key, StoredValue(count), false);
  _waiting.insert_or_assign(std::string(key), unwritten);
  return count;
}

std::optional<std::int64_t> KeyValueStore::next(std::string_view key) {
  if (auto block = _blocks.find(key);
      block != _blocks.end() && block->second.next <= block->second.last)
    return block->second.next++;
  std::int64_t read = 0;
  std::string why;
  if (countInFile(
          key, [](std::int64_t value) { return sum(value, NUMBERS_PER_BLOCK); }, read, why) !=
      SQLITE_DONE) {
    failed("reserve numbers under", key, why);
    return std::nullopt;
  }
  const std::int64_t last = sum(read, NUMBERS_PER_BLOCK);
  remember(key, StoredValue(last), true);
  syncStoredFiles();
  _blocks.insert_or_assign(std::string(key), Block{sum(read, 2), last});
  return sum(read, 1);
}

bool KeyValueStore::writeWaitingCounts() {
  for (auto waiting = _waiting.begin(); waiting != _waiting.end();) {
    std::int64_t read = 0;
    std::string why;
    const std::int64_t unwritten = waiting->second;
    if (countInFile(
            waiting->first, [unwritten](std::int64_t value) { return sum(value, unwritten); }, read,
            why) != SQLITE_DONE) {
      failed("count", waiting->first, why);
      return false;
    }
    remember(waiting->first, StoredValue(sum(read, unwritten)), true);
    waiting = _waiting.erase(waiting);
  }
  syncStoredFiles();
  return true;
}

void KeyValueStore::giveBackUnusedNumbers() {
  for (const auto& [key, block] : _blocks) {
    if (block.next > block.last) continue;
    std::int64_t read = 0;
    std::string why;
    const Block unused = block;
    // Numbers not given back are only a gap.
    if (countInFile(
            key,
            [unused](std::int64_t value) { return value == unused.last ? unused.next - 1 : value; },
            read, why) != SQLITE_DONE)
      break;
  }
  _blocks.clear();
  syncStoredFiles();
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
