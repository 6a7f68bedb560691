#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "lib/parsing/NamedTable.hpp"

namespace zz {
namespace {

// The table against a plain list of its names, through additions that share slots, a table too
// large for every position to have a slot of its own, replacements and removals.
TEST(NamedTable, FindsWhatAPlainScanFinds) {
  NamedTable<int> table;
  std::vector<std::string> names;
  auto expectSame = [&](const std::string& when) {
    ASSERT_EQ(table.size(), names.size()) << when;
    for (std::size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(table[i].first, names[i]) << when;
      EXPECT_EQ(table.indexOf(names[i]), i) << names[i] << " " << when;
      EXPECT_EQ(table.indexOf(names[i].c_str()), i) << names[i] << " as the parser gives it";
    }
    for (const char* absent : {"", "q", "n", "frame", "frameZ", "n0x", "n300"}) {
      EXPECT_EQ(table.indexOf(absent), table.size()) << absent << " " << when;
      EXPECT_EQ(table.indexOf(std::string_view(absent)), table.size()) << absent << " " << when;
    }
  };
  for (int i = 0; i < 300; ++i) {
    const std::string name = "n" + std::to_string(i);
    EXPECT_TRUE(table.addNew(name, i));
    names.push_back(name);
  }
  for (const char* name : {"x", "y", "frameX", "frameY", "width", "height"}) {
    table.addNew(name, 0);
    names.push_back(name);
  }
  expectSame("after adding");
  EXPECT_FALSE(table.addNew("x", 1)) << "a name is added once";
  table.put("frameY", 7);
  EXPECT_EQ(*table.find("frameY"), 7) << "put replaces in place";
  for (const char* name : {"n0", "n150", "frameX", "n299"}) {
    table.remove(name);
    std::erase(names, name);
  }
  expectSame("after removing");
  table.put("", 3);
  EXPECT_EQ(*table.find(""), 3) << "even an empty name";
}

// A name as the parser gives it ends at its NUL: it matches only an entry that is the whole of
// it, never one that holds a NUL, and finding it reads nothing past its end whatever the
// entries (each name sits in a heap buffer of its own size, where the sanitizers catch any read
// beyond).
TEST(NamedTable, NamesEndedByANulMatchOnlyWholeEntries) {
  for (const bool withNul : {false, true}) {
    NamedTable<int> table;
    if (withNul) table.addNew(std::string_view("ur\0l", 4), 0);
    for (const char* entry : {"url", "urlx", "u"}) table.addNew(entry, 0);
    for (const std::string name : {"ur", "url", "urlx", "u", "urly", "x"}) {
      auto own = std::make_unique<char[]>(name.size() + 1);
      std::memcpy(own.get(), name.c_str(), name.size() + 1);
      std::size_t expected = table.size();
      for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].first == name) expected = i;
      for (std::size_t guess = 0; guess <= table.size(); ++guess) {
        std::size_t kept = guess;
        EXPECT_EQ(table.indexOf(own.get(), kept), expected) << name << " guessed at " << guess;
      }
      EXPECT_EQ(table.indexOf(own.get()), expected) << name << (withNul ? " beside a NUL" : "");
    }
  }
}

}  // namespace
}  // namespace zz
