// SPDX-License-Identifier: GPL-3.0-or-later
// The list and record builders of ASUtils.
#include <gtest/gtest.h>

#include "core/Error.hpp"
#include "lib/utils/ASUtils.hpp"

namespace zz {
namespace {

// Checks the ASUtils helpers that read, write, merge and build lists and records, above all at
// their edges: indexes outside the list, empty lists, missing containers and lists that contain
// themselves. numbers() makes a list of the given values, texts and booleans included. Many checks
// compare a list through its text, in which commas join the items. For arrayIndex, setArrayIndex
// and last, a final true turns a quiet miss into an Error.
ListPtr numbers(std::initializer_list<Value> items) { return Value::list(items).asList(); }

TEST(ArrayIndex, CountsNegativeIndexesFromTheEnd) {
  ListPtr list = numbers({10, 20, 30});
  // With three items, -1 means index 2 and -3 means index 0, while 3 and -4 lie just outside on
  // either side. INT32_MIN is the extreme case for arithmetic on the index, as its positive
  // counterpart does not fit into 32 bits.
  const std::pair<int, Value> cases[] = {{0, 10},
                                         {2, 30},
                                         {-1, 30},
                                         {-3, 10},
                                         {3, Value::none()},
                                         {-4, Value::none()},
                                         {INT32_MIN, Value::none()}};
  for (const auto& [index, expected] : cases) {
    Value got = ASUtils::arrayIndex(list, index);
    // The kind is compared too, because values of different kinds can have the same text, as the
    // number 3 and the text "3" do.
    EXPECT_EQ(got.kind(), expected.kind()) << "index " << index;
    EXPECT_EQ(got.toString(), expected.toString()) << "index " << index;
  }
  EXPECT_TRUE(ASUtils::arrayIndex(nullptr, 0).isNone()) << "no list reads as an empty one";
  EXPECT_THROW(ASUtils::arrayIndex(list, 3, true), Error);
}

TEST(SetArrayIndex, SetsInsideTheListOnly) {
  ListPtr list = numbers({10, 20, 30});
  // -1 writes to index 2 and 0 to index 0, so 10,20,30 becomes 11,20,33. The writes to 3 and -4
  // miss by one on either side; 3 equals the size, and even there nothing is appended.
  ASUtils::setArrayIndex(list, -1, 33);
  ASUtils::setArrayIndex(list, 0, 11);
  ASUtils::setArrayIndex(list, 3, 99);
  ASUtils::setArrayIndex(list, -4, 99);
  EXPECT_EQ(Value(list).toString(), "11,20,33") << "outside the list nothing is set or added";
  EXPECT_THROW(ASUtils::setArrayIndex(list, 5, 99, true), Error);
  EXPECT_EQ(list->size(), 3u);
  EXPECT_NO_THROW(ASUtils::setArrayIndex(nullptr, 0, 1));
}

TEST(Last, OfAnEmptyListIsNoneOrAnErrorWithAnEmptyMessage) {
  ListPtr empty = numbers({});
  EXPECT_TRUE(ASUtils::last(empty).isNone());
  EXPECT_EQ(ASUtils::last(numbers({1, 2})).toNumber(), 2);
  // Caught by hand because EXPECT_THROW checks the type alone and not the message or the code.
  try {
    ASUtils::last(empty, true);
    FAIL() << "raise must throw";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "");
    EXPECT_EQ(e.code(), 0);
  }
  ASUtils::setLast(empty, 5);
  EXPECT_TRUE(empty->empty()) << "setLast never grows a list";
  ListPtr two = numbers({1, 2});
  ASUtils::setLast(two, 5);
  EXPECT_EQ(Value(two).toString(), "1,5");
}

TEST(MergeToArray, FlattensListsToAnyDepth) {
  // The nested lists give up their items in order and the empty list adds none, so four items
  // remain.
  ListPtr merged = ASUtils::mergeToArray({1, Value::list({2, Value::list({3, 4})}), Value::list()});
  EXPECT_EQ(Value(merged).toString(), "1,2,3,4");
  EXPECT_EQ(merged->size(), 4u);

  ListPtr inner = numbers({1});
  ListPtr single = ASUtils::mergeToArray({inner});
  EXPECT_NE(single, inner) << "always a new list";
  ListPtr withRecord = ASUtils::mergeToArray({Value::record({{"a", 1}}), "x"});
  ASSERT_EQ(withRecord->size(), 2u);
  EXPECT_TRUE((*withRecord)[0].isRecord()) << "records are items, not flattened";

  // inner appears once at the top and once inside another list. Only a list reached again from
  // within itself counts as a cycle.
  ListPtr twice = ASUtils::mergeToArray({inner, Value::list({inner})});
  EXPECT_EQ(Value(twice).toString(), "1,1") << "a list met twice is not a cycle";
}

TEST(MergeToArray, AListInsideItselfIsAnError) {
  ListPtr loop = numbers({1});
  // loop now holds a list that holds loop, so a plain recursion over the items would never end.
  loop->push_back(Value::list({loop}));
  EXPECT_THROW(ASUtils::mergeToArray({loop}), Error);
  loop->clear();  // break the cycle so the list is freed
}

TEST(Builders, CreateTheirContainerWhenGivenNone) {
  // Without a container the helper makes one. With one, it adds to it and returns the same
  // pointer, so the caller can use the result either way.
  ListPtr list = ASUtils::addToArray(nullptr, 1);
  EXPECT_EQ(ASUtils::addToArray(list, 2), list);
  EXPECT_EQ(Value(list).toString(), "1,2");

  RecordPtr record = ASUtils::addToObject(nullptr, "a", 1);
  EXPECT_EQ(ASUtils::addToObject(record, "b", 2), record);
  EXPECT_EQ(record->keys(), (std::vector<std::string>{"a", "b"}));

  // Each item becomes a key by its text, so the number 3 gives the key "3". The value is true
  // unless a second argument replaces it, as 0 does below, and a missing list gives an empty
  // record.
  RecordPtr keys = ASUtils::keysToObject(numbers({"x", 3, true}));
  EXPECT_EQ(keys->keys(), (std::vector<std::string>{"x", "3", "true"}));
  EXPECT_TRUE(keys->get("3").isBool() && keys->get("3").asBool());
  EXPECT_EQ(ASUtils::keysToObject(numbers({"x"}), 0)->get("x").toNumber(), 0);
  EXPECT_TRUE(ASUtils::keysToObject(nullptr)->empty());
}

}  // namespace
}  // namespace zz
