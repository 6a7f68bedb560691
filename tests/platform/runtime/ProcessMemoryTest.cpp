// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/runtime/ProcessMemory.hpp"

namespace zz {
namespace {

// Reads the memory of the running process through processMemoryBytes, first as the system reports
// it and then through a replaced reader. The reader is shared by the whole process, so the second
// test holds a ScopedProcessMemoryReader that puts the earlier one back.
TEST(ProcessMemoryTest, GrowsWithMemoryTheProcessTouches) {
  const std::uint64_t before = processMemoryBytes();
  ASSERT_GT(before, 0u);
  constexpr std::size_t SIZE = 64u << 20;
  auto block = std::make_unique<char[]>(SIZE);
  std::memset(block.get(), 1, SIZE);  // only touched pages count
  const std::uint64_t after = processMemoryBytes();
  // Asks for only half of the 64 MiB, since other memory of the process may shrink between the two
  // readings.
  EXPECT_GE(after, before + SIZE / 2) << before << " -> " << after;
  EXPECT_EQ(block[SIZE - 1], 1);
}

TEST(ProcessMemoryTest, AReplacedReaderAnswersUntilEmptied) {
  const ScopedProcessMemoryReader systems({});  // and whatever was in place before, at the end
  const ProcessMemoryReader before = setProcessMemoryReader([] { return std::uint64_t{0}; });
  // The setter returns the reader it replaced, and an empty one stands for the system's reading.
  EXPECT_FALSE(before) << "the system's reading is in place at first";
  EXPECT_EQ(processMemoryBytes(), 0u) << "a run that fixes the figure gets it";
  const ProcessMemoryReader fixed = setProcessMemoryReader({});
  ASSERT_TRUE(fixed) << "the replaced reader comes back to the caller";
  EXPECT_EQ(fixed(), 0u);
  EXPECT_GT(processMemoryBytes(), 0u) << "an empty reader restores the system's reading";
}

}  // namespace
}  // namespace zz
