// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/Record.hpp"

namespace zz {
namespace {

// Checks a keyed record that remembers the order in which its keys were added. Small cases fix the
// rules for updates, removals, absent keys and keys that look alike. A longer test then makes the
// same changes to a record and to a plain list of pairs, and compares the two after each stage,
// for sizes from 3 to 600 keys. Copies, assignments and moves are taken from that record on the
// way.
TEST(Record, KeepsInsertionOrderAcrossUpdatesAndRemovals) {
  Record r{{"b", 1}, {"a", 2}};
  r.set("c", 3);
  r.set("b", 10);  // an update keeps its place
  EXPECT_EQ(r.keys(), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_TRUE(r.remove("a"));
  EXPECT_FALSE(r.remove("a"));
  // A removed key leaves no trace of its old place, so adding it again counts as new.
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
  // Writing through [] adds an absent key, while get, has and find add none: the size is 2, for
  // "x" and "y".
  r["y"] = 5;
  EXPECT_EQ(r.get("y").asNumber(), 5);
  EXPECT_EQ(r.size(), 2u);
  EXPECT_EQ(r.find("z"), nullptr);
  ASSERT_NE(r.find("x"), nullptr) << "find sees a present unset as has does";
  EXPECT_TRUE(r.find("x")->isUnset());
  EXPECT_EQ(r.find("y"), &r["y"]) << "the value in place, not a copy";
}

TEST(Record, KeysAlikeInLengthStartOrEndAreEachFoundAtTheirOwnPlace) {
  // Chosen to mislead a comparison that looks at only part of a key: "eat0" and "eat1" differ in
  // the last letter, "eat1" and "bat1" in the first, and "eat1" begins "eat10".
  Record r{{"eat0", 0}, {"eat1", 1}, {"bat1", 2}, {"", 3}, {"eat10", 4}};
  const std::pair<const char*, std::size_t> places[] = {
      {"eat0", 0}, {"eat1", 1}, {"bat1", 2}, {"", 3}, {"eat10", 4}};
  for (const auto& [key, place] : places) EXPECT_EQ(r.indexOf(key), place) << '"' << key << '"';
  for (const char* absent : {"eat2", "cat1", "eat", "at1", "eat01"})
    EXPECT_EQ(r.indexOf(absent), Record::NPOS) << absent;
  const Record one{{"a", 1}};
  EXPECT_EQ(one.indexOf(""), Record::NPOS) << "the empty key only matches itself";
}

// A record of any size against a plain list of (key, value) pairs searched from the front.
class RecordLikeAList {
 public:
  // Makes the change in both, so changes to `record` should go through here or remove(); one made
  // directly would put it out of step with the list.
  void set(const std::string& key, double value) {
    const auto it = place(key);
    if (it != _fields.end()) {
      it->second = value;
    } else {
      _fields.emplace_back(key, value);
    }
    record.set(key, value);
  }
  void remove(const std::string& key) {
    const auto it = place(key);
    const bool present = it != _fields.end();
    // Erasing moves every later field one place forward, and check() expects indexOf to follow.
    if (present) _fields.erase(it);
    EXPECT_EQ(record.remove(key), present) << key;
  }
  // Every key at its place with its value, and keys never set absent.
  void check(const Record& r, const std::string& when) const {
    // Fatal, since the loop steps the record's iterator by the list's index and could run past the
    // end.
    ASSERT_EQ(r.size(), _fields.size()) << when;
    for (std::size_t i = 0; i < _fields.size(); ++i) {
      const auto& [key, value] = _fields[i];
      ASSERT_EQ(r.indexOf(key), i) << when << ": " << key;
      EXPECT_EQ(r.get(key).asNumber(), value) << when << ": " << key;
      EXPECT_EQ((r.begin() + static_cast<std::ptrdiff_t>(i))->first, key) << when;
    }
    // Near misses of the real keys: "k" is their common start, and "k1000" lies beyond the
    // largest, "k599".
    for (const char* absent : {"", "k", "k-1", "x0", "k00", "k1000"})
      EXPECT_EQ(r.indexOf(absent), Record::NPOS) << when << ": " << absent;
  }
  Record record;

 private:
  std::vector<std::pair<std::string, double>>::iterator place(const std::string& key) {
    return std::find_if(_fields.begin(), _fields.end(),
                        [&](const auto& f) { return f.first == key; });
  }
  std::vector<std::pair<std::string, double>> _fields;
};

std::string keyOf(int i) { return "k" + std::to_string(i); }

TEST(Record, AnyNumberOfKeysKeepsOrderPlacesAndRemovalsAsAShortRecordDoes) {
  // Sizes about the point where a record stops scanning its keys, and well past it.
  for (const int count : {3, 16, 17, 18, 33, 150, 600}) {
    const std::string size = std::to_string(count) + " keys";
    RecordLikeAList r;
    // None of the counts is a multiple of 7, so each key comes up once. With 16 the order begins
    // k0, k7, k14, k5.
    for (int i = 0; i < count; ++i) r.set(keyOf((i * 7) % count), i);  // scrambled when 7 ∤ count
    r.check(r.record, size + " added");

    // Kept to show that updates leave the layout number alone and removals change it.
    const std::uint64_t before = r.record.layout();
    for (int i = 0; i < count; i += 2) r.set(keyOf(i), -i);
    EXPECT_EQ(r.record.layout(), before) << size << ": an update keeps every place";
    r.check(r.record, size + " updated");

    for (int i = 0; i < count; i += 3) r.remove(keyOf(i));
    // Never set, so both sides must report it as absent.
    r.remove("k-1");
    EXPECT_NE(r.record.layout(), before) << size;
    r.check(r.record, size + " after removals");

    // Multiples of 6 are multiples of 3 and so were just removed. With 18 keys, k0, k6 and k12
    // return behind the rest with the values 1000, 1006 and 1012.
    for (int i = 0; i < count; i += 6) r.set(keyOf(i), 1000 + i);  // back at the end
    r.check(r.record, size + " re-added");

    Record copy = r.record;
    r.check(copy, size + " copied");
    copy.set("extra", 1);
    EXPECT_FALSE(r.record.has("extra")) << size << ": the copy is a record of its own";
    Record assigned;
    assigned = r.record;
    r.check(assigned, size + " assigned");

    Record moved = std::move(copy);
    EXPECT_TRUE(moved.has("extra")) << size;
    EXPECT_TRUE(copy.empty()) << size;                // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(copy.indexOf(keyOf(1)), Record::NPOS);  // NOLINT(bugprone-use-after-move)
    copy.set("again", 2);
    EXPECT_EQ(copy.keys(), std::vector<std::string>{"again"})
        << size << ": a moved-from record is usable";
    // Moves onto a record that already holds fields; "extra", added last to the copy, must still
    // be found at the last place.
    assigned = std::move(moved);
    EXPECT_EQ(assigned.indexOf("extra"), assigned.size() - 1) << size;
    EXPECT_EQ(moved.indexOf("extra"), Record::NPOS) << size;  // NOLINT(bugprone-use-after-move)

    // Some of these keys are already gone, such as k3, so this also tries removing absent keys
    // among present ones.
    for (int i = 0; i < count; ++i) r.remove(keyOf(i));
    r.check(r.record, size + " all removed");
    // May bypass the list only because the list is empty by now as well.
    r.record.clear();
    r.set("k5", 5);
    r.check(r.record, size + " cleared and set again");
  }
}

}  // namespace
}  // namespace zz
