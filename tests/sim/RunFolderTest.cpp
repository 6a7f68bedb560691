#include <gtest/gtest.h>

#include <fstream>

#include "core/Error.hpp"
#include "sim/RunFolder.hpp"

namespace zz::sim {
namespace {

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

TEST(RunFolderTest, AKeptFolderIsMadeWhenMissingAndStays) {
  const RunFolder scratch = RunFolder::temporary();
  const std::filesystem::path wanted = scratch.path() / "stores" / "one";
  {
    const RunFolder kept = RunFolder::kept(wanted);
    EXPECT_TRUE(std::filesystem::is_directory(wanted)) << "made with its parents";
    std::ofstream(wanted / "store.db") << "x";
  }
  EXPECT_TRUE(std::filesystem::exists(wanted / "store.db")) << "a named folder keeps what the run wrote";

  std::ofstream(scratch.path() / "file") << "x";
  EXPECT_THROW(RunFolder::kept(scratch.path() / "file"), Error) << "a file in the way";
  EXPECT_THROW(RunFolder::kept(scratch.path() / "file" / "below"), Error);
}

}  // namespace
}  // namespace zz::sim
