// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/parsing/NamedTable.hpp"

namespace zz {
namespace {

// Checks a table that maps names to values and is walked in the order the names were first added.
// addNew refuses a name already present and leaves its value alone, while put overwrites the value
// without moving the entry. The names include "frameX" beside its own prefix "frame", so a lookup
// that compared too few characters would be caught.
TEST(NamedTable, KeepsTheOrderOfInsertionAndTheFirstEntryOfAName) {
  NamedTable<int> table;
  for (const char* name : {"x", "y", "frameX", "frame"}) EXPECT_TRUE(table.addNew(name, 1));
  EXPECT_FALSE(table.addNew("x", 2)) << "a name is added once";
  EXPECT_EQ(*table.find("x"), 1) << "the entry already there stays";
  table.put("frameX", 7);
  table.put("", 3);
  std::vector<std::string> names;
  for (const auto& [name, value] : table) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"x", "y", "frameX", "frame", ""}))
      << "put replaces in place and adds a new name at the end";
  EXPECT_EQ(*table.find("frameX"), 7);
  EXPECT_EQ(*table.find(""), 3) << "even an empty name";
  EXPECT_EQ(table.find("frameY"), nullptr);
  EXPECT_EQ(table.find("fram"), nullptr) << "a name is found whole, never by its start";
}

}  // namespace
}  // namespace zz
