// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "core/Error.hpp"
#include "sim/RunFolder.hpp"
#include "support/ScopedGlobals.hpp"

namespace zz::sim {
namespace {

// Checks the two kinds of run folder: temporary() makes an empty one that is deleted with its
// content when the object goes out of scope, kept() makes the named path and leaves it behind. The
// tests work on the real file system. The last two use a temporary folder as their scratch place,
// so it has to outlive what is made inside it.
TEST(RunFolderTest, ATemporaryFolderGoesWithItsContent) {
  std::filesystem::path path;
  {
    const RunFolder folder = RunFolder::temporary();
    path = folder.path();
    ASSERT_TRUE(std::filesystem::is_directory(path));
    EXPECT_TRUE(std::filesystem::is_empty(path));
    std::ofstream(path / "store.db") << "x";
  }
  EXPECT_FALSE(std::filesystem::exists(path)) << "removed at the end of the run";
}

// A store thrown away at the end need not wait for the disk: held in memory unless TMPDIR
// names another place.
TEST(RunFolderTest, ATemporaryFolderIsHeldInMemoryUnlessTmpdirSaysOtherwise) {
  const test::ScopedEnv unset("TMPDIR", std::nullopt);
  const std::filesystem::path inMemory = RunFolder::temporary().path().parent_path();
  // Made while TMPDIR is still unset, then named by it below.
  const RunFolder elsewhere = RunFolder::temporary();
  const test::ScopedEnv tmpdir("TMPDIR", elsewhere.path().string());
  const std::filesystem::path named = RunFolder::temporary().path().parent_path();
  // Where the memory folder is absent or not writable, the default place is left unchecked.
  if (access(RunFolder::MEMORY_FOLDER, W_OK | X_OK) == 0) {
    EXPECT_EQ(inMemory, RunFolder::MEMORY_FOLDER);
  }
  EXPECT_EQ(named, elsewhere.path());
}

TEST(RunFolderTest, AKeptFolderIsMadeWhenMissingAndStays) {
  const RunFolder scratch = RunFolder::temporary();
  const std::filesystem::path wanted = scratch.path() / "stores" / "one";
  {
    const RunFolder kept = RunFolder::kept(wanted);
    EXPECT_TRUE(std::filesystem::is_directory(wanted)) << "made with its parents";
    std::ofstream(wanted / "store.db") << "x";
  }
  EXPECT_TRUE(std::filesystem::exists(wanted / "store.db"))
      << "a named folder keeps what the run wrote";

  std::ofstream(scratch.path() / "file") << "x";
  EXPECT_THROW(RunFolder::kept(scratch.path() / "file"), Error) << "a file in the way";
  // A regular file cannot be a parent folder, so this path cannot be made either.
  EXPECT_THROW(RunFolder::kept(scratch.path() / "file" / "below"), Error);
}

}  // namespace
}  // namespace zz::sim
