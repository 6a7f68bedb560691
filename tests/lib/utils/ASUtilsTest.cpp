// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/ClassBuilder.hpp"
#include "core/ClassRegistry.hpp"
#include "core/Error.hpp"
#include "core/Function.hpp"
#include "lib/utils/ASUtils.hpp"

namespace zz {
namespace {

// Checks the ASUtils helpers that copy, inspect and look up values: records, objects of registered
// classes, callables and plain values. Toy and BigToy are the sample objects, and toyClass() and
// bigToyClass() register them and return their class info. A test that reaches a Toy by property
// name calls toyClass() first, because the names come from that registration. Where one rule has
// several cases, a table lists them and the failure message tells which row went wrong.
struct Toy : Object {
  std::string name;
  double size = 0;
};
// Adds no members, so nothing but its class tells a BigToy from a Toy.
struct BigToy : Toy {};

// The static local makes the registration run once, at the first call; later calls return the same
// class info. The fields are added as name, then size, and the tests expect the keys in that
// order.
const ClassInfo& toyClass() {
  static const ClassInfo& c =
      ClassBuilder<Toy>("test.utils.Toy").field("name", &Toy::name).field("size", &Toy::size).add();
  return c;
}
const ClassInfo& bigToyClass() {
  // Registers the parent first, so that parent<Toy>() can refer to it whichever test runs first.
  toyClass();
  static const ClassInfo& c = ClassBuilder<BigToy>("test.utils.BigToy").parent<Toy>().add();
  return c;
}
const ClassInfo& builtin(ClassInfo::Builtin b) { return ClassRegistry::global().builtin(b); }

// Makes a new record at each call, so a test may change its copy without touching another's.
RecordPtr sample() { return Record::make({{"a", 1}, {"b", "two"}, {"c", Value::list({3})}}); }

TEST(CopyObject, CopiesEveryFieldShallowIntoANewRecord) {
  RecordPtr src = sample();
  Value copy = ASUtils::copyObject(src);
  ASSERT_TRUE(copy.isRecord());
  EXPECT_NE(copy.asRecord(), src) << "a false-like dst becomes a new record";
  EXPECT_EQ(copy.asRecord()->keys(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(copy.asRecord()->get("c").asList(), src->get("c").asList()) << "lists are shared";
}

TEST(CopyObject, FalseLikeSourceGivesNoneAndLeavesDstAlone) {
  RecordPtr dst = Record::make({{"x", 1}});
  for (const Value& src : {Value::none(), Value(), Value(0), Value(""), Value(false)}) {
    // x is the one key dst holds, and the source has no such key. A copy that went ahead would
    // overwrite the 1 with unset, so the check below would notice it.
    EXPECT_TRUE(ASUtils::copyObject(src, dst, "x").isNone()) << src.toString();
    EXPECT_EQ(dst->size(), 1u);
    EXPECT_EQ(dst->get("x").toNumber(), 1);
  }
}

TEST(CopyObject, IncludeAndExcludeChooseTheKeys) {
  using Keys = std::vector<std::string>;
  struct Case {
    const char* what;
    Value include, exclude;
    Keys keys;
  };
  // include and exclude are read by their kind. A text is one key and a list is several; a record
  // counts by its keys in include, but in exclude only where the value is true-like. So excluding
  // {a: 0, b: 1} drops b and keeps a. None in include means every key, and none in exclude drops
  // nothing.
  const Case cases[] = {
      {"a list names the keys", Value::list({"a", "z"}), Value::none(), {"x", "a", "z"}},
      {"a text names one key", "b", Value::none(), {"x", "b"}},
      {"a record names its keys, whatever their values",
       Value::record({{"c", false}}),
       Value::none(),
       {"x", "c"}},
      {"a text excludes one key", Value::none(), "a", {"x", "b", "c"}},
      {"a list excludes its keys", Value::none(), Value::list({"a", "c"}), {"x", "b"}},
      {"a record excludes only true-like keys",
       Value::none(),
       Value::record({{"a", 0}, {"b", 1}}),
       {"x", "a", "c"}},
      {"exclude wins over include", Value::list({"a", "b"}), "b", {"x", "a"}},
  };
  for (const Case& c : cases) {
    // x is in dst before the copy and not in the source, so it leads each expected list and shows
    // that dst keeps what it had. z in the first row is not in the source either, yet it arrives,
    // because a listed key is copied even when it is lacking.
    RecordPtr dst = Record::make({{"x", 0}});
    Value out = ASUtils::copyObject(sample(), dst, c.include, c.exclude);
    EXPECT_EQ(out.asRecord(), dst) << c.what << ": dst is filled and returned";
    EXPECT_EQ(dst->keys(), c.keys) << c.what;
  }
}

TEST(CopyObject, AnIncludedKeyTheSourceLacksIsCopiedAsUnset) {
  RecordPtr dst = Record::make({{"b", 5}});
  ASUtils::copyObject(Value::record({{"a", 1}}), dst, Value::list({"a", "b"}));
  EXPECT_EQ(dst->get("a").toNumber(), 1);
  EXPECT_TRUE(dst->has("b"));
  EXPECT_TRUE(dst->get("b").isUnset()) << "b is overwritten with unset, not left at 5";
}

TEST(CopyObject, ReachesNamedPropertiesOfObjects) {
  toyClass();
  auto toy = std::make_shared<Toy>();
  Value toyValue(toy);
  // Toy has no property age, so the include list has to leave it out. Without the list the copy
  // throws, as the next test shows.
  ASUtils::copyObject(Value::record({{"name", "duck"}, {"size", 3}, {"age", 9}}), toyValue,
                      Value::list({"name", "size"}));
  EXPECT_EQ(toy->name, "duck");
  EXPECT_EQ(toy->size, 3);

  // In the other direction, from an object to a new record, the registered properties become the
  // fields.
  Value copy = ASUtils::copyObject(toyValue);
  EXPECT_EQ(copy.asRecord()->keys(), (std::vector<std::string>{"name", "size"}));
  EXPECT_EQ(copy.asRecord()->get("name").toString(), "duck");
}

TEST(CopyObject, AFieldTheTargetCannotTakeIsAnError) {
  toyClass();
  Value toy(std::make_shared<Toy>());
  EXPECT_THROW(ASUtils::copyObject(Value::record({{"age", 9}}), toy), Error)
      << "a Toy has no property age";
  EXPECT_THROW(ASUtils::copyObject(Value::record({{"name", Value::list()}}), toy), Error)
      << "a list does not suit a text property";
  // A text that is not false-like is not replaced by a new record, and it cannot take a field
  // either, so the copy throws.
  EXPECT_THROW(ASUtils::copyObject(Value::record({{"a", 1}}), "text"), Error);
}

TEST(IsNull, OnlyNoneAndUnset) {
  // This is narrower than the false-like test that copyObject applies to its source, which also
  // turns away 0 and false.
  const std::pair<Value, bool> cases[] = {{Value::none(), true}, {Value(), true},
                                          {false, false},        {0, false},
                                          {"", false},           {Value::list(), false}};
  for (const auto& [v, expected] : cases) EXPECT_EQ(ASUtils::isNull(v), expected) << v.toString();
}

TEST(IsOfExactClass, ComparesTheExactClass) {
  using B = ClassInfo::Builtin;
  Value toy(std::make_shared<Toy>());
  Value bigToy(std::make_shared<BigToy>());
  Value fn(Function::make([](Function::Args) { return Value(); }));
  Value plain(std::make_shared<Object>());
  struct Case {
    const char* what;
    Value v;
    const ClassInfo& cls;
    bool expected;
  };
  // Making the table calls toyClass() and bigToyClass(), so both classes are registered before the
  // loop checks the first row. Records and bare Objects share the builtin Object class, but a
  // callable or a Toy does not count as one, since parents are not considered.
  const Case cases[] = {
      {"a callable is a Function", fn, builtin(B::Function), true},
      {"a callable is not an Object", fn, builtin(B::Object), false},
      {"a record is a plain Object", Value::record(), builtin(B::Object), true},
      {"a generic object is a plain Object", plain, builtin(B::Object), true},
      {"an object of a class is not a plain Object", toy, builtin(B::Object), false},
      {"an object is of its own class", toy, toyClass(), true},
      {"a subclass instance does not count", bigToy, toyClass(), false},
      {"a subclass instance is of its class", bigToy, bigToyClass(), true},
      {"a list is an Array", Value::list(), builtin(B::List), true},
      {"a text is a String", "x", builtin(B::Text), true},
      {"a number is not a String", 1, builtin(B::Text), false},
      {"none is of no class", Value::none(), builtin(B::Object), false},
      {"unset is of no class", Value(), builtin(B::Object), false},
  };
  for (const Case& c : cases) EXPECT_EQ(ASUtils::isOfExactClass(c.v, c.cls), c.expected) << c.what;
}

TEST(ErrorValue, ReturnsTheValueOrRaisesWithMessageAndCode) {
  // Without the raise flag the message and the code go unused and the value comes straight back.
  EXPECT_EQ(ASUtils::errorValue(7, false, "ignored", 3).toNumber(), 7);
  try {
    ASUtils::errorValue(7, true, "bad index", 42);
    FAIL() << "raise must throw";
  } catch (const Error& e) {
    EXPECT_STREQ(e.what(), "bad index");
    EXPECT_EQ(e.code(), 42);
  }
}

TEST(ObjectKeys, ListsFieldNamesOfTrueLikeValues) {
  toyClass();
  // A false-like value gives none, while a true-like value without fields, such as the 5 below,
  // gives an empty list. A caller has to be ready for both results.
  for (const Value& v : {Value::none(), Value(), Value(0), Value("")})
    EXPECT_TRUE(ASUtils::objectKeys(v).isNone()) << v.toString();
  EXPECT_EQ(ASUtils::objectKeys(sample()).toString(), "a,b,c");
  EXPECT_EQ(ASUtils::objectKeys(Value(std::make_shared<Toy>())).toString(), "name,size");
  Value ofNumber = ASUtils::objectKeys(5);
  ASSERT_TRUE(ofNumber.isList());
  EXPECT_TRUE(ofNumber.asList()->empty()) << "a number has no fields";
}

TEST(Prop, OwnFieldsWhateverTheirValueElseTheDefault) {
  toyClass();
  auto toy = std::make_shared<Toy>();
  toy->name = "duck";
  // One field holds unset and the other 0. A lookup that tested the value, and not whether the key
  // is there, would return the default for them.
  RecordPtr r = Record::make({{"here", Value()}, {"zero", 0}});
  EXPECT_TRUE(ASUtils::prop(r, "here", "dflt").isUnset()) << "an unset value still counts";
  EXPECT_EQ(ASUtils::prop(r, "zero", "dflt").toNumber(), 0);
  EXPECT_EQ(ASUtils::prop(r, "absent", "dflt").toString(), "dflt");
  EXPECT_TRUE(ASUtils::prop(r, "absent").isNone());
  EXPECT_EQ(ASUtils::prop(Value(toy), "name", "dflt").toString(), "duck");
  EXPECT_EQ(ASUtils::prop(Value(toy), "age", "dflt").toString(), "dflt");
  EXPECT_EQ(ASUtils::prop(Value::none(), "a", "dflt").toString(), "dflt");
}

TEST(GetClassByName, ByQualifiedNameReadingTheFirstDoubleColonAsDot) {
  const ClassInfo& toy = toyClass();
  // Compares addresses: the lookup must return the very class info that toyClass() registered, not
  // an equal one.
  EXPECT_EQ(ASUtils::getClassByName("test.utils.Toy"), &toy);
  EXPECT_EQ(ASUtils::getClassByName("test.utils::Toy"), &toy);
  // With the first :: read as a dot this becomes test.utils::Toy, which is not a registered name.
  EXPECT_EQ(ASUtils::getClassByName("test::utils::Toy"), nullptr) << "only the first :: is read";
  // The builtin text class is found under the name String.
  EXPECT_EQ(ASUtils::getClassByName("String"), &builtin(ClassInfo::Builtin::Text));
  EXPECT_EQ(ASUtils::getClassByName("*"), nullptr);
  EXPECT_EQ(ASUtils::getClassByName("test.utils.Nothing"), nullptr);
}

}  // namespace
}  // namespace zz
