// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The store's connection to its SQLite file: the statements it keeps prepared, opening with the
// checks that tell a damaged or foreign file from one merely locked, and the patient statements
// that wait for another copy of the game. Private to the store's own sources.

#include <sqlite3.h>

#include <string>
#include <string_view>

#include "platform/storage/KeyValueStore.hpp"

namespace zz {

struct KeyValueStore::Database {
  // The result code of an open that found a sound database of some other program.
  static constexpr int FOREIGN = SQLITE_AUTH;

  // The one table, made when the file has none.
  static constexpr const char* SCHEMA =
      "CREATE TABLE IF NOT EXISTS kv ("
      " key TEXT PRIMARY KEY NOT NULL,"
      " type TEXT NOT NULL CHECK (type IN ('boolean', 'integer', 'real', 'text')),"
      " value)";

  // How long one statement waits for another copy of the game to let go of the file, and how many
  // such waits a statement that must not go without the lock makes.
  static constexpr int BUSY_TIMEOUT_MS = 2000;
  static constexpr int LOCK_ATTEMPTS = 3;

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

}  // namespace zz
