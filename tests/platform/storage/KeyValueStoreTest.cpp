// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <thread>

#include "core/Error.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "support/FullDisk.hpp"
#include "support/NoDataFolder.hpp"
#include "support/TempPackageFolder.hpp"
#include "support/Unprivileged.hpp"

namespace zz {
namespace {

// Reads in binary so that files can be compared byte for byte. A missing file and an empty one
// both give an empty string, so existence has to be checked separately.
std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The first column of the first row of `sql` as text; empty when there is none.
std::string firstAnswer(sqlite3* db, const char* sql) {
  std::string answer;
  sqlite3_exec(
      db, sql,
      [](void* out, int, char** row, char**) {
        if (row[0]) *static_cast<std::string*>(out) = row[0];
        return 1;  // the first row is enough
      },
      &answer, nullptr);
  return answer;
}

// Each test gets a temporary folder of its own. The data folder inside it is not made here:
// KeyValueStore::open has to create it, and a test that places a file there first creates it
// itself.
class KeyValueStoreTest : public ::testing::Test {
 protected:
  test::TempPackageFolder _folder;
  std::filesystem::path folder() const { return _folder.path() / "data"; }

  // The store's folder, reachable by an unprivileged process.
  std::filesystem::path sharedFolder() const {
    // The folders must exist before their permissions are set, since permissions throws on a
    // missing path. Both levels are opened up, because reaching the inner folder needs search
    // permission on the outer one.
    std::filesystem::create_directories(folder());
    for (const auto& f : {_folder.path(), folder()}) {
      std::filesystem::permissions(f, std::filesystem::perms::all);
    }
    return folder();
  }
};

// Makes a database of some other program: a table of its own, or a "kv" of other columns.
void foreignDatabase(const std::filesystem::path& file, const char* sql) {
  // SQLite creates a missing database file but not the folders above it.
  std::filesystem::create_directories(file.parent_path());
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// A store file as the game writes it, with `sql` run on it afterwards.
void storeWith(const std::filesystem::path& file, const char* sql) {
  KeyValueStore::open(file.stem().string(), file.parent_path())
      ->set("scoreclassic", std::int64_t{9});
  foreignDatabase(file, sql);
}

// The integer is 2^53 + 1: passed through a double it would come back as 9007199254740992 and fail
// the comparison. The keys and texts with quotes show that they are stored as data and not read as
// SQL.
TEST_F(KeyValueStoreTest, ValuesKeepTheirTypeAcrossAReopen) {
  const std::pair<std::string, StoredValue> values[] = {
      {"musicPref", false},
      {"effectsPref", true},
      {"scoreclassic", std::int64_t{9007199254740993}},  // beyond a double's exact integers
      {"ratio", 0.1},
      {"userID", std::string("ABCDEFGHIJ")},
      {"quote's \"key\"", std::string("'; DROP TABLE kv; --")},
      {"unicode", std::string("caf\xc3\xa9 \xe2\x98\x83")},
      {"empty", std::string()},
  };
  {
    // The inner scope closes this store, so the values compared below come from the file and not
    // from this object's memory.
    auto store = KeyValueStore::open("plumpZibZibSharedObject", folder());
    for (const auto& [key, value] : values) ASSERT_TRUE(store->set(key, value)) << key;
    EXPECT_TRUE(store->flush());
  }
  auto store = KeyValueStore::open("plumpZibZibSharedObject", folder());
  for (const auto& [key, value] : values) {
    EXPECT_EQ(store->get(key), value) << "the value of " << key << " must survive a reopen";
  }
  EXPECT_EQ(store->get("absent"), std::nullopt);
}

// While open, commits are appended to the write-ahead log; a closed store is one file again,
// holding every value.
TEST_F(KeyValueStoreTest, CommitsGoToTheLogWhileOpenAndTheFileStandsAloneAtRest) {
  const auto file = folder() / "logged.sqlite";
  {
    auto store = KeyValueStore::open("logged", folder());
    store->set("events", std::int64_t{41});
    store->add("events", 1);
    EXPECT_TRUE(std::filesystem::exists(file.string() + "-wal"));
  }
  EXPECT_FALSE(std::filesystem::exists(file.string() + "-wal"));
  EXPECT_FALSE(std::filesystem::exists(file.string() + "-journal"));
  EXPECT_EQ(KeyValueStore::open("logged", folder())->getInt("events"), 42);
}

// A reading of the wrong type gives nullopt, not a converted value, with one exception: an integer
// may be read as a real. The type belongs to the stored value and not to the key, so a rewrite may
// change it.
TEST_F(KeyValueStoreTest, TypedReadingsRefuseOtherTypesAndRewritesReplaceTheType) {
  auto store = KeyValueStore::open("typed", folder());
  store->set("n", std::int64_t{3});
  EXPECT_EQ(store->getInt("n"), 3);
  EXPECT_EQ(store->getReal("n"), 3.0) << "an integer also reads as a real";
  EXPECT_EQ(store->getBool("n"), std::nullopt);
  EXPECT_EQ(store->getText("n"), std::nullopt);

  store->set("n", std::string("three"));
  EXPECT_EQ(store->getInt("n"), std::nullopt) << "a rewrite stores the new type";
  EXPECT_EQ(store->getText("n"), "three");

  // A NaN is unequal to itself, so it is checked with isnan instead of ==. SQLite turns a NaN
  // bound as a real into NULL, so the value does not survive by itself.
  store->set("nan", std::nan(""));
  ASSERT_TRUE(store->getReal("nan"));
  EXPECT_TRUE(std::isnan(*store->getReal("nan")));

  EXPECT_TRUE(store->remove("n"));
  EXPECT_EQ(store->get("n"), std::nullopt);
  EXPECT_TRUE(store->remove("n")) << "removing an absent key is not a failure";
}

// A store's name becomes its file name, as "logged" becomes logged.sqlite. A name with a separator
// could lead out of the folder, so open throws instead of altering it.
TEST_F(KeyValueStoreTest, NamesThatAreNotPlainFileNamesAreRefused) {
  for (const char* name : {"", ".hidden", "../escape", "a/b", "a b", "x\\y", "nul\n"}) {
    EXPECT_THROW(KeyValueStore::open(name, folder()), Error) << "name \"" << name << "\"";
  }
}

TEST_F(KeyValueStoreTest, ACorruptFileIsSetAsideAndAFreshStoreStarted) {
  const std::string garbage = "this is not a database, just forty-odd bytes of text";
  std::filesystem::create_directories(folder());
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the store opens it.
  std::ofstream(folder() / "broken.sqlite", std::ios::binary) << garbage;

  TraceCapture log;
  auto store = KeyValueStore::open("broken", folder());
  EXPECT_EQ(store->get("anything"), std::nullopt) << "the fresh store is empty";
  EXPECT_TRUE(store->set("k", std::int64_t{1})) << "the fresh store takes writes";

  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("set aside")) << log.lines().front();
  // The bad file keeps its full name and gains a numbered suffix, which frees the original name
  // for the fresh store.
  const auto aside = folder() / "broken.sqlite.bad1";
  ASSERT_TRUE(std::filesystem::exists(aside)) << "the bad file is kept, not deleted";
  EXPECT_EQ(readFile(aside), garbage);
}

TEST_F(KeyValueStoreTest, ADamagedDatabaseIsSetAsideNextToEarlierOnes) {
  {
    auto store = KeyValueStore::open("damaged", folder());
    // 40 values of 400 characters put some 16,000 bytes into the file, so there is plenty behind
    // the header to scramble.
    for (int i = 0; i < 40; ++i) store->set("key" + std::to_string(i), std::string(400, 'x'));
  }
  // Keep SQLite's header but scramble the pages behind it.
  auto file = folder() / "damaged.sqlite";
  std::string bytes = readFile(file);
  // An SQLite header takes the first 100 bytes. Left intact, it still marks the file as a
  // database, so the damage has to be found in the content behind it.
  for (std::size_t i = 100; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  // With .bad1 already taken the damaged file must become .bad2; reusing the number would
  // overwrite the earlier one.
  std::ofstream(folder() / "damaged.sqlite.bad1") << "an earlier bad file";

  TraceCapture log;
  auto store = KeyValueStore::open("damaged", folder());
  EXPECT_EQ(store->get("key1"), std::nullopt);
  EXPECT_TRUE(log.contains("set aside"));
  EXPECT_TRUE(std::filesystem::exists(folder() / "damaged.sqlite.bad2"));
  EXPECT_EQ(readFile(folder() / "damaged.sqlite.bad1"), "an earlier bad file");
}

// What cannot be opened as a store of ours is refused and left exactly as it is: never set
// aside, so that the player's values come back once the cause is mended.
TEST_F(KeyValueStoreTest, AFileThatCannotBeOpenedIsLeftAsItIs) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path& file)> make;
  };
  const Case cases[] = {
      {"a database of another program",
       [](const auto& file) {
         foreignDatabase(file, "CREATE TABLE notes (id, body); INSERT INTO notes VALUES (1, 'x')");
       }},
      {"another program's table named kv",
       [](const auto& file) { foreignDatabase(file, "CREATE TABLE kv (name, size)"); }},
      {"a folder under the store's name",
       [](const auto& file) { std::filesystem::create_directories(file / "inside"); }},
      // The store's own table with something beside it that runs with its statements.
      {"a trigger on the store's table that never ends",
       [](const auto& file) {
         storeWith(file,
                   "CREATE TRIGGER forever AFTER UPDATE ON kv BEGIN"
                   " WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n)"
                   " SELECT count(*) FROM n; END");
       }},
      {"a view", [](const auto& file) { storeWith(file, "CREATE VIEW seen AS SELECT * FROM kv"); }},
      {"an index of its own on the table",
       [](const auto& file) { storeWith(file, "CREATE INDEX by_value ON kv (value)"); }},
      // Files that are no store however they are read: never opened, never waited for.
      {"a pipe", [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
      {"/dev/zero", [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }},
      {"a file far too large",
       [](const auto& file) {
         std::ofstream(file).close();
         std::filesystem::resize_file(file, std::uintmax_t{65} << 20);
       }},
  };
  for (const auto& c : cases) {
    const auto file = folder() / (std::string("case") + ".sqlite");
    std::filesystem::remove_all(file);
    c.make(file);
    const auto before = std::filesystem::is_regular_file(file) ? readFile(file) : std::string();
    TraceCapture log;
    try {
      KeyValueStore::open("case", folder());
      ADD_FAILURE() << c.what << " was opened";
    } catch (const Error& e) {
      EXPECT_NE(std::string(e.what()).find("the file is left as it is"), std::string::npos)
          << c.what << ": " << e.what();
    }
    EXPECT_FALSE(log.contains("set aside")) << c.what;
    EXPECT_FALSE(std::filesystem::exists(folder() / "case.sqlite.bad1"))
        << c.what << " must stay where it is";
    if (!before.empty()) {
      EXPECT_EQ(readFile(file), before) << c.what << " must not be changed";
    }
  }
}

TEST_F(KeyValueStoreTest, AStoreThePlayerMayNotOpenIsLeftAsItIsAndComesBack) {
  const auto shared = sharedFolder();
  KeyValueStore::open("locked", shared)->set("scoreclassic", std::int64_t{900});
  const auto file = shared / "locked.sqlite";
  std::filesystem::permissions(file, std::filesystem::perms::none);

  EXPECT_EQ(test::unprivileged([&]() -> std::string {
              TraceCapture log;
              try {
                KeyValueStore::open("locked", shared);
                return "a file it may not read was opened";
              } catch (const Error& e) {
                if (std::string(e.what()).find("left as it is") == std::string::npos)
                  return e.what();
              }
              return log.contains("set aside") ? "the trace speaks of setting the file aside" : "";
            }),
            "");
  EXPECT_FALSE(std::filesystem::exists(shared / "locked.sqlite.bad1"));
  std::filesystem::permissions(
      file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(KeyValueStore::open("locked", shared)->getInt("scoreclassic"), 900)
      << "mending the permission brings the values back";

  // A folder it may not write, with no file in it: nothing was set aside, so nothing is said to be.
  std::filesystem::permissions(shared, std::filesystem::perms::owner_all |
                                           std::filesystem::perms::others_read |
                                           std::filesystem::perms::others_exec);
  EXPECT_EQ(test::unprivileged([&]() -> std::string {
              TraceCapture log;
              try {
                KeyValueStore::open("absent", shared);
                return "a store was made in a folder it may not write";
              } catch (const Error&) {
              }
              return log.contains("set aside")
                         ? "the trace says a file that never was was set aside"
                         : "";
            }),
            "");
}

TEST_F(KeyValueStoreTest, WritesThatCannotBeStoredLiveOnInMemoryWithOneTraceLine) {
  const auto shared = sharedFolder();
  {
    auto store = KeyValueStore::open("readonly", shared);
    store->set("events", std::int64_t{5});
    store->set("musicPref", true);
  }
  std::filesystem::permissions(shared / "readonly.sqlite", std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::others_read);
  std::filesystem::permissions(shared, std::filesystem::perms::owner_all |
                                           std::filesystem::perms::others_read |
                                           std::filesystem::perms::others_exec);
  EXPECT_EQ(test::unprivileged([&]() -> std::string {
              TraceCapture log;
              auto store = KeyValueStore::open("readonly", shared);
              std::string found;
              for (std::int64_t expected : {6, 7, 8}) {
                if (store->add("events", 1) != expected) found += "a count did not go on; ";
              }
              if (store->next("games")) found += "a number was given that was never stored; ";
              if (store->set("musicPref", false))
                found += "a write to a read-only file says it was stored; ";
              if (store->getBool("musicPref") != false)
                found += "the value written is not read back; ";
              store->remove("musicPref");
              if (store->get("musicPref")) found += "a removed value still reads; ";
              if (store->flush()) found += "flush says every write was stored; ";
              if (log.lines().size() != 1 || !log.contains("keeps its values in memory")) {
                found += "not one trace line: " + std::to_string(log.lines().size());
              }
              auto nextRun = KeyValueStore::open("readonly", shared);
              if (nextRun->getInt("events") != 5)
                found += "the next run does not see the old value; ";
              return found;
            }),
            "");
}

// Without a data folder (a home it cannot write) a store is still there, in memory, for the
// run; the one trace line says why.
TEST_F(KeyValueStoreTest, WithoutADataFolderAStoreLivesInMemoryForTheRun) {
  TraceCapture log;
  // noFolder lasts just for the opening. The store returned has to go on working after it is gone.
  auto store = [] {
    test::NoDataFolder noFolder;
    return KeyValueStore::openOrInMemory("device", {}, "the full-screen setting");
  }();

  ASSERT_TRUE(store);
  // An empty path is how a store in memory shows that it has no file.
  EXPECT_TRUE(store->file().empty());
  EXPECT_TRUE(store->set("fullscreen", true));
  EXPECT_EQ(store->getBool("fullscreen"), true);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("no user data folder")) << log.lines()[0];
  EXPECT_TRUE(log.contains("the full-screen setting last only for this run")) << log.lines()[0];
}

// Runs `copies` processes that each open the store `name` in `folder` and run `count` on it;
// what they send is returned in the order it arrived. `meanwhile` runs here as they start.
std::vector<std::int64_t> fromCopies(
    int copies, const std::filesystem::path& folder, const char* name,
    const std::function<void(KeyValueStore&, const std::function<void(std::int64_t)>&)>& count,
    const std::function<void()>& meanwhile = [] {}) {
  KeyValueStore::open(name, folder);  // created before the forks
  int pipefd[2];
  if (pipe(pipefd) != 0) return {};
  std::vector<pid_t> children;
  for (int p = 0; p < copies; ++p) {
    pid_t child = fork();
    if (child == 0) {
      close(pipefd[0]);
      auto store = KeyValueStore::open(name, folder);
      count(*store, [&](std::int64_t n) {
        if (write(pipefd[1], &n, sizeof n) != sizeof n) _exit(1);
      });
      store.reset();
      _exit(0);
    }
    if (child > 0) children.push_back(child);
  }
  close(pipefd[1]);
  std::thread other(meanwhile);
  std::vector<std::int64_t> sent;
  std::int64_t n;
  while (read(pipefd[0], &n, sizeof n) == sizeof n) sent.push_back(n);
  close(pipefd[0]);
  other.join();
  for (pid_t child : children) waitpid(child, nullptr, 0);
  return sent;
}

// What a copy sends for a report that got no number.
constexpr std::int64_t NONE = -1;

// The numbers in `sent` other than `none`, each once; a number given twice fails the test.
std::set<std::int64_t> distinct(const std::vector<std::int64_t>& sent, std::int64_t none = 0) {
  std::set<std::int64_t> given;
  for (std::int64_t n : sent) {
    if (n != none) {
      EXPECT_TRUE(given.insert(n).second) << "the number " << n << " was given twice";
    }
  }
  return given;
}

// Four copies of the game counting on one store: every count is kept and no number is given
// twice.
TEST_F(KeyValueStoreTest, CountsFromSeveralProcessesAreNeitherLostNorGivenTwice) {
  constexpr int PROCESSES = 4, COUNTS = 60;
  const auto sent = fromCopies(PROCESSES, folder(), "shared", [](KeyValueStore& store, auto send) {
    for (int i = 0; i < COUNTS; ++i) send(store.add("events", 1));
  });
  EXPECT_EQ(sent.size(), std::size_t{PROCESSES * COUNTS});
  EXPECT_EQ(distinct(sent).size(), sent.size());
  EXPECT_EQ(KeyValueStore::open("shared", folder())->getInt("events"), PROCESSES * COUNTS);
}

// Four copies count and number their reports while another program holds the write lock for
// 10 s, longer than all the busy timeouts: every count reaches the file, added to the others'
// rather than written over them, and no number is given twice, nor again by the next run.
TEST_F(KeyValueStoreTest, ALockHeldForLongLosesNoCountAndGivesNoNumberTwice) {
  constexpr int PROCESSES = 4, ROUNDS = 40;
  const auto file = folder() / "held.sqlite";
  const auto holdTheLock = [&file] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3* other = nullptr;
    sqlite3_open(file.c_str(), &other);
    sqlite3_busy_timeout(other, 5000);
    EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    std::this_thread::sleep_for(std::chrono::seconds(10));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
  };
  const auto sent = fromCopies(
      PROCESSES, folder(), "held",
      [](KeyValueStore& store, auto send) {
        for (int i = 0; i < ROUNDS; ++i) {
          store.add("sessions", 1);
          send(store.next("events").value_or(NONE));
          std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
      },
      holdTheLock);
  ASSERT_EQ(sent.size(), std::size_t{PROCESSES * ROUNDS});
  const auto given = distinct(sent, NONE);
  EXPECT_GT(given.size(), sent.size() / 2) << "the reserved numbers were not used";
  auto nextRun = KeyValueStore::open("held", folder());
  EXPECT_EQ(nextRun->getInt("sessions"), PROCESSES * ROUNDS) << "counts were lost";
  EXPECT_GT(nextRun->next("events").value_or(0), *given.rbegin()) << "a number is given again";
}

// A full disk: numbers go on only from the block already written, counts wait in memory and
// reach the file, added, once it has room; a run that ends on the full disk leaves no number to
// be given again.
TEST_F(KeyValueStoreTest, AFullDiskLosesNoCountAndGivesNoNumberTwice) {
  test::FullDisk disk;
  std::set<std::int64_t> given;
  const auto take = [&given](KeyValueStore& store) {
    auto n = store.next("events");
    if (n) {
      EXPECT_TRUE(given.insert(*n).second) << "the number " << *n << " was given twice";
    }
    return n.has_value();
  };
  {
    auto store = KeyValueStore::open("full", folder());
    ASSERT_TRUE(store->set("sessions", std::int64_t{10}));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(take(*store));
    disk.fill(true);
    TraceCapture log;
    int numbered = 0;
    for (int i = 0; i < 40; ++i) {
      numbered += take(*store) ? 1 : 0;
      store->add("sessions", 1);
    }
    EXPECT_GT(numbered, 0) << "the numbers reserved before the disk filled are not given";
    EXPECT_LT(numbered, 40) << "numbers were given that were never stored";
    EXPECT_EQ(store->getInt("sessions"), 50) << "this run's count";
    EXPECT_TRUE(log.contains("database or disk is full")) << log.lines().front();
    disk.fill(false);
    EXPECT_EQ(store->add("sessions", 1), 51);
    {
      auto other = KeyValueStore::open("full", folder());
      EXPECT_EQ(other->add("sessions", 100), 151) << "not added to what the file held";
    }
    EXPECT_EQ(store->add("sessions", 1), 152);
    ASSERT_TRUE(take(*store));
    disk.fill(true);
    store->add("sessions", 1);
    while (take(*store)) {
    }
  }  // closed on a full disk: the last count cannot be written, nor the unused numbers given back
  disk.fill(false);
  auto nextRun = KeyValueStore::open("full", folder());
  EXPECT_EQ(nextRun->getInt("sessions"), 152);
  EXPECT_TRUE(take(*nextRun));
}

// Another copy of the game holds the write lock longer than one busy timeout while it counts:
// the count waits for it and counts on from its value, rather than reading around the lock and
// writing over its count.
TEST_F(KeyValueStoreTest, ACountWaitsForALockHeldPastOneBusyTimeout) {
  auto store = KeyValueStore::open("held", folder());
  ASSERT_TRUE(store->set("events", std::int64_t{5}));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(store->file().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(
      sqlite3_exec(other, "BEGIN IMMEDIATE; UPDATE kv SET value = value + 1 WHERE key = 'events'",
                   nullptr, nullptr, nullptr),
      SQLITE_OK);
  std::thread holder([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  const std::int64_t next = store->add("events", 1);
  holder.join();
  sqlite3_close(other);
  EXPECT_EQ(next, 7) << "the other copy's count was read around or lost";
  EXPECT_EQ(KeyValueStore::open("held", folder())->getInt("events"), 7);
}

// Another connection moves the table away between two counts: the count that cannot read its
// value under the lock writes nothing, gives the lock back and goes on, in memory, from the
// value this run remembers rather than from nothing.
TEST_F(KeyValueStoreTest, ACountThatCannotReadItsValueGoesOnFromTheValueRemembered) {
  auto store = KeyValueStore::open("moved", folder());
  ASSERT_TRUE(store->set("events", std::int64_t{5}));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(store->file().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "ALTER TABLE kv RENAME TO moved", nullptr, nullptr, nullptr),
            SQLITE_OK);

  TraceCapture log;
  EXPECT_EQ(store->add("events", 1), 6) << "the count restarted";
  EXPECT_EQ(store->add("events", 1), 7);
  EXPECT_EQ(store->getInt("events"), 7);
  EXPECT_FALSE(store->flush());
  EXPECT_TRUE(log.contains("cannot read 'events'"));
  EXPECT_TRUE(log.contains("keeps its values in memory"));

  EXPECT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK)
      << "the count kept the write lock";
  EXPECT_EQ(firstAnswer(other, "SELECT group_concat(name) FROM sqlite_master WHERE type = 'table'"),
            "moved")
      << "a table was made";
  EXPECT_EQ(firstAnswer(other, "SELECT value FROM moved WHERE key = 'events'"), "5")
      << "the value was written over";
  sqlite3_close(other);
}

// A writer process is killed at an arbitrary moment of a run of writes: the store must still
// open, with every write the writer had finished and at most the one it was making on top.
TEST_F(KeyValueStoreTest, AKilledWriterLeavesTheOldOrTheNewValue) {
  KeyValueStore::open("killed", folder());  // created before the fork
  int pipefd[2];
  ASSERT_EQ(pipe(pipefd), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipefd[0]);
    auto store = KeyValueStore::open("killed", folder());
    for (std::int64_t i = 1;; ++i) {
      store->set("counter", i);
      store->set("text", "value " + std::to_string(i));
      // The byte is sent after both sets have returned, so each byte received stands for a whole
      // finished round.
      char done = 1;
      if (write(pipefd[1], &done, 1) != 1) _exit(1);
    }
  }
  // With the parent's write end closed, a child that dies early ends the read loop instead of
  // blocking it, and the count below 30 is caught by the assertion.
  close(pipefd[1]);
  // Let it finish 30 rounds, then kill it wherever it is.
  std::int64_t acknowledged = 0;
  char done;
  while (acknowledged < 30 && read(pipefd[0], &done, 1) == 1) ++acknowledged;
  // SIGKILL cannot be caught, so the writer gets no chance to close its store or finish a write.
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(pipefd[0]);
  ASSERT_EQ(acknowledged, 30) << "the writer died before it was killed";

  TraceCapture log;
  auto store = KeyValueStore::open("killed", folder());
  EXPECT_TRUE(log.lines().empty()) << "a killed writer must not leave a corrupt store";
  auto counter = store->getInt("counter");
  ASSERT_TRUE(counter);
  // The counter may be above 30, since the writer runs on while the parent is still reading its
  // bytes.
  EXPECT_GE(*counter, acknowledged) << "no finished write may be lost";
  auto text = store->getText("text");
  ASSERT_TRUE(text);
  // The counter is written before the text. A kill between the two in round 31 leaves counter 31
  // with "value 30"; a kill after both leaves "value 31".
  EXPECT_TRUE(*text == "value " + std::to_string(*counter) ||
              *text == "value " + std::to_string(*counter - 1))
      << "the text must be the old or the new one: " << *text << " with counter " << *counter;
}

}  // namespace
}  // namespace zz
