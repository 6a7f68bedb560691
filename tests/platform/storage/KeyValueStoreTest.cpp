#include "platform/storage/KeyValueStore.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "core/Error.hpp"
#include "platform/runtime/Trace.hpp"
#include "support/TempPackageFolder.hpp"

namespace zz {
namespace {

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class KeyValueStoreTest : public ::testing::Test {
 protected:
  test::TempPackageFolder _folder;
  std::filesystem::path folder() const { return _folder.path() / "data"; }
};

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

  store->set("nan", std::nan(""));
  ASSERT_TRUE(store->getReal("nan"));
  EXPECT_TRUE(std::isnan(*store->getReal("nan")));

  EXPECT_TRUE(store->remove("n"));
  EXPECT_EQ(store->get("n"), std::nullopt);
  EXPECT_TRUE(store->remove("n")) << "removing an absent key is not a failure";
}

TEST_F(KeyValueStoreTest, NamesThatAreNotPlainFileNamesAreRefused) {
  for (const char* name : {"", ".hidden", "../escape", "a/b", "a b", "x\\y", "nul\n"}) {
    EXPECT_THROW(KeyValueStore::open(name, folder()), Error) << "name \"" << name << "\"";
  }
}

TEST_F(KeyValueStoreTest, ACorruptFileIsSetAsideAndAFreshStoreStarted) {
  const std::string garbage = "this is not a database, just forty-odd bytes of text";
  std::filesystem::create_directories(folder());
  std::ofstream(folder() / "broken.sqlite", std::ios::binary) << garbage;

  TraceCapture log;
  auto store = KeyValueStore::open("broken", folder());
  EXPECT_EQ(store->get("anything"), std::nullopt) << "the fresh store is empty";
  EXPECT_TRUE(store->set("k", std::int64_t{1})) << "the fresh store takes writes";

  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("set aside")) << log.lines().front();
  const auto aside = folder() / "broken.sqlite.bad1";
  ASSERT_TRUE(std::filesystem::exists(aside)) << "the bad file is kept, not deleted";
  EXPECT_EQ(readFile(aside), garbage);
}

TEST_F(KeyValueStoreTest, ADamagedDatabaseIsSetAsideNextToEarlierOnes) {
  {
    auto store = KeyValueStore::open("damaged", folder());
    for (int i = 0; i < 40; ++i) store->set("key" + std::to_string(i), std::string(400, 'x'));
  }
  // Keep SQLite's header but scramble the pages behind it.
  auto file = folder() / "damaged.sqlite";
  std::string bytes = readFile(file);
  for (std::size_t i = 100; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  std::ofstream(folder() / "damaged.sqlite.bad1") << "an earlier bad file";

  TraceCapture log;
  auto store = KeyValueStore::open("damaged", folder());
  EXPECT_EQ(store->get("key1"), std::nullopt);
  EXPECT_TRUE(log.contains("set aside"));
  EXPECT_TRUE(std::filesystem::exists(folder() / "damaged.sqlite.bad2"));
  EXPECT_EQ(readFile(folder() / "damaged.sqlite.bad1"), "an earlier bad file");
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
      char done = 1;
      if (write(pipefd[1], &done, 1) != 1) _exit(1);
    }
  }
  close(pipefd[1]);
  // Let it finish 30 rounds, then kill it wherever it is.
  std::int64_t acknowledged = 0;
  char done;
  while (acknowledged < 30 && read(pipefd[0], &done, 1) == 1) ++acknowledged;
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
  EXPECT_GE(*counter, acknowledged) << "no finished write may be lost";
  auto text = store->getText("text");
  ASSERT_TRUE(text);
  EXPECT_TRUE(*text == "value " + std::to_string(*counter) ||
              *text == "value " + std::to_string(*counter - 1))
      << "the text must be the old or the new one: " << *text << " with counter " << *counter;
}

}  // namespace
}  // namespace zz
