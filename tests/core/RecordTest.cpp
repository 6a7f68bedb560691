#include "core/Record.hpp"

#include <gtest/gtest.h>

namespace zz {
namespace {

TEST(Record, KeepsInsertionOrderAcrossUpdatesAndRemovals) {
  Record r{{"b", 1}, {"a", 2}};
  r.set("c", 3);
  r.set("b", 10);  // an update keeps its place
  EXPECT_EQ(r.keys(), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_TRUE(r.remove("a"));
  EXPECT_FALSE(r.remove("a"));
  r.set("a", 4);  // back at the end
  EXPECT_EQ(r.keys(), (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(r.get("b").asNumber(), 10);
}

TEST(Record, AbsentKeysReadAsUnsetAndPresenceCountsEvenForUnset) {
  Record r;
  EXPECT_TRUE(r.get("x").isUnset());
  EXPECT_FALSE(r.has("x"));
  r.set("x", Value());
  EXPECT_TRUE(r.has("x")) << "a key holding unset is still present";
  r["y"] = 5;
  EXPECT_EQ(r.get("y").asNumber(), 5);
  EXPECT_EQ(r.size(), 2u);
  EXPECT_EQ(r.find("z"), nullptr);
  ASSERT_NE(r.find("x"), nullptr) << "find sees a present unset as has does";
  EXPECT_TRUE(r.find("x")->isUnset());
  EXPECT_EQ(r.find("y"), &r["y"]) << "the value in place, not a copy";
}

TEST(Record, KeysAlikeInLengthStartOrEndAreEachFoundAtTheirOwnPlace) {
  Record r{{"eat0", 0}, {"eat1", 1}, {"bat1", 2}, {"", 3}, {"eat10", 4}};
  const std::pair<const char*, std::size_t> places[] = {
      {"eat0", 0}, {"eat1", 1}, {"bat1", 2}, {"", 3}, {"eat10", 4}};
  for (const auto& [key, place] : places) EXPECT_EQ(r.indexOf(key), place) << '"' << key << '"';
  for (const char* absent : {"eat2", "cat1", "eat", "at1", "eat01"})
    EXPECT_EQ(r.indexOf(absent), Record::npos) << absent;
  const Record one{{"a", 1}};
  EXPECT_EQ(one.indexOf(""), Record::npos) << "the empty key only matches itself";
}

}  // namespace
}  // namespace zz
