// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/ClassBuilder.hpp"
#include "core/ClassRegistry.hpp"

namespace zz {
namespace {

// Checks that C++ classes can be found, read, written, called and created through a description
// registered under a name. Two sample classes, a base and one derived from it, are described by
// shapeClass() and circleClass(), and the tests reach the descriptions through those two
// functions. Property access goes by name: a value is converted to the field's declared type or
// refused with a reason. The registry is global, so a description added by one test is still there
// for the next.
struct Shape : Object {
  std::string name;
  double size = 0;
  std::int32_t count = 0;
  std::uint32_t mask = 0;
  bool visible = false;
  ListPtr tags;
  Value anything;
  int _hidden = 0;
  int hidden() const { return _hidden; }
  // Doubling shows which way a write went: 4 set through the accessor reads back as 8, while a
  // write straight to the field would read back as 4.
  void setHidden(int v) { _hidden = v * 2; }
};

struct Circle : Shape {
  std::shared_ptr<Shape> inner;
};

const ClassInfo& shapeClass() {
  // The static makes the chain run once, on the first call; later calls return the same
  // description, so its address can be compared.
  static const ClassInfo& c = ClassBuilder<Shape>("test.geo.Shape")
                                  .field("name", &Shape::name)
                                  .field("size", &Shape::size)
                                  .field("count", &Shape::count)
                                  .field("mask", &Shape::mask)
                                  .field("visible", &Shape::visible)
                                  .field("tags", &Shape::tags)
                                  .field("anything", &Shape::anything)
                                  .property("hidden", &Shape::hidden, &Shape::setHidden)
                                  .constant("KIND")
                                  .statics("XMLish_STRICT", true)
                                  .method("grow",
                                          [](Shape& s, Function::Args a) {
                                            // The lambda takes a Shape, yet may be called on a
                                            // derived object. Starting from size 0, an argument of
                                            // 2.5 leaves and returns 2.5.
                                            s.size += argAt(a, 0).toNumber();
                                            return Value(s.size);
                                          })
                                  .add();
  return c;
}

const ClassInfo& circleClass() {
  // The base is described first because parent<Shape>() gives only the C++ type, and any test may
  // be the first to run.
  shapeClass();
  static const ClassInfo& c =
      ClassBuilder<Circle>("test.geo.Circle").parent<Shape>().field("inner", &Circle::inner).add();
  return c;
}

TEST(ClassRegistry, DescribesNamesParentsAndStatics) {
  const ClassInfo& circle = circleClass();
  const ClassRegistry& reg = ClassRegistry::global();
  // Addresses are compared, so a lookup must give the registered description itself and not an
  // equal copy.
  EXPECT_EQ(reg.byName("test.geo.Circle"), &circle);
  EXPECT_EQ(reg.of<Circle>(), &circle);
  // Only the part after the last dot: "test.geo.Circle" is found by its full name but calls itself
  // "Circle".
  EXPECT_EQ(circle.name(), "Circle");
  EXPECT_EQ(circle.toString(), "[class Circle]");
  EXPECT_EQ(circle.parent(), &shapeClass());
  EXPECT_TRUE(circle.isA(shapeClass()));
  // The relation runs one way, from the derived class to its base.
  EXPECT_FALSE(shapeClass().isA(circle));
  EXPECT_TRUE(shapeClass().hasStatic("XMLish_STRICT"));
  EXPECT_FALSE(circle.hasStatic("XMLish_STRICT")) << "statics are not inherited";
  EXPECT_EQ(reg.byName("test.geo.Nothing"), nullptr);
}

TEST(ClassRegistry, PropertiesCarryTheirDeclaredTypes) {
  using B = ClassInfo::Builtin;
  const ClassInfo& circle = circleClass();
  // The order matters as much as the types: the parent's properties come first, as declared, then
  // the class's own. A Value field has no declared type and so gives null, and "hidden" gets Int
  // from its accessors.
  const std::pair<const char*, const ClassInfo*> expected[] = {
      {"name", &ClassRegistry::global().builtin(B::Text)},
      {"size", &ClassRegistry::global().builtin(B::Number)},
      {"count", &ClassRegistry::global().builtin(B::Int)},
      {"mask", &ClassRegistry::global().builtin(B::UInt)},
      {"visible", &ClassRegistry::global().builtin(B::Boolean)},
      {"tags", &ClassRegistry::global().builtin(B::List)},
      {"anything", nullptr},
      {"hidden", &ClassRegistry::global().builtin(B::Int)},
      {"inner", &shapeClass()},
  };
  auto all = circle.allProperties();
  // Fatal on a mismatch, since the loop below uses the same index in both lists.
  ASSERT_EQ(all.size(), std::size(expected));
  for (std::size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i]->name, expected[i].first);
    EXPECT_EQ(all[i]->type(), expected[i].second) << all[i]->name;
  }
  EXPECT_TRUE(circle.findProperty("hidden")->accessor);
  EXPECT_EQ(shapeClass().constants(), std::vector<std::string>{"KIND"});
}

TEST(ClassRegistry, SettingByNameConvertsOrRefuses) {
  circleClass();
  // The object comes from the description alone; the cast proves that its real type is Circle, and
  // a null result ends the test before it is used.
  auto c = std::dynamic_pointer_cast<Circle>(circleClass().create());
  ASSERT_TRUE(c);
  std::string why;
  EXPECT_TRUE(c->setProperty("count", 7.9));
  EXPECT_EQ(c->count, 7) << "a real stored into an integer is truncated";
  // Truncation goes towards zero, so -7.9 becomes -7 and not -8.
  EXPECT_TRUE(c->setProperty("count", -7.9));
  EXPECT_EQ(c->count, -7);
  // A negative number wraps modulo 2^32: 4294967296 - 1 = 4294967295.
  EXPECT_TRUE(c->setProperty("mask", -1));
  EXPECT_EQ(c->mask, 4294967295u);
  EXPECT_TRUE(c->setProperty("name", 3));
  EXPECT_EQ(c->name, "3");
  EXPECT_TRUE(c->setProperty("hidden", 4));
  EXPECT_EQ(c->getProperty("hidden").asNumber(), 8) << "set and read through the accessors";
  EXPECT_FALSE(c->setProperty("inner", Value::list(), &why)) << "a list is no Shape";
  EXPECT_FALSE(c->setProperty("inner", 5, &why));
  EXPECT_FALSE(c->setProperty("size", Value::record(), &why));
  EXPECT_FALSE(c->setProperty("nope", 1, &why));
  // The refusals above share `why`, so this must directly follow the one whose message it checks.
  EXPECT_EQ(why, "no property 'nope' in [class Circle]");
  auto inner = std::make_shared<Circle>();
  EXPECT_TRUE(c->setProperty("inner", Value(inner))) << "a derived object suits a base property";
  EXPECT_EQ(c->inner, inner);
  // None is accepted where a list or a number is refused, and it empties the pointer.
  EXPECT_TRUE(c->setProperty("inner", Value::none()));
  EXPECT_EQ(c->inner, nullptr);
  EXPECT_EQ(c->toString(), "[object Circle]");
}

TEST(ClassRegistry, MethodsAreFoundThroughParents) {
  auto c = std::dynamic_pointer_cast<Circle>(circleClass().create());
  const ClassInfo::Method* grow = c->classInfo().findMethod("grow");
  ASSERT_NE(grow, nullptr);
  Value arg(2.5);
  // The arguments are a pointer and a count, so `arg` must live until the call returns.
  EXPECT_EQ((*grow)(*c, {&arg, 1}).asNumber(), 2.5);
  EXPECT_EQ(c->classInfo().findMethod("shrink"), nullptr);
}

TEST(ClassRegistry, ClassOfValues) {
  using B = ClassInfo::Builtin;
  const ClassRegistry& reg = ClassRegistry::global();
  EXPECT_EQ(reg.classOf(Value::record()), &reg.builtin(B::Object));
  EXPECT_EQ(reg.classOf(Value("x")), &reg.builtin(B::Text));
  EXPECT_EQ(reg.classOf(Value(std::make_shared<Circle>())), &circleClass());
  EXPECT_EQ(reg.classOf(Value::none()), nullptr);
  // The name was taken when circleClass() first ran, so adding it again must throw and not replace
  // the description.
  EXPECT_THROW(ClassBuilder<Circle>("test.geo.Circle").add(), std::logic_error);
}

TEST(ClassRegistry, ClassesAreValuesOfTheClassClass) {
  const ClassRegistry& reg = ClassRegistry::global();
  Value v = circleClass().asValue();
  // A copy of the description inside the value would fail here, since the address has to be that
  // of the registered class.
  EXPECT_EQ(v.objectAs<ClassInfo>().get(), &circleClass()) << "the value names the class itself";
  EXPECT_EQ(reg.classOf(v), &reg.builtin(ClassInfo::Builtin::Class));
  EXPECT_EQ(v.toString(), "[class Circle]");
  EXPECT_TRUE(v.identical(circleClass().asValue())) << "one class, one identity";
}

}  // namespace
}  // namespace zz
