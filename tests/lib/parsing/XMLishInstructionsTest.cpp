// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/ClassRegistry.hpp"
#include "lib/parsing/XMLishClassInstructions.hpp"
#include "lib/parsing/XMLishFunction.hpp"
#include "support/parsing/Probe.hpp"
#include "support/parsing/SampleClasses.hpp"

namespace zz {
namespace {

using namespace zz::testing;
using B = ClassInfo::Builtin;

// Shortens the lookup of a built-in class in the global registry and turns it into a value that
// can stand in a definition.
Value builtin(B b) { return ClassRegistry::global().builtin(b).asValue(); }

TEST(XMLishInstructions, RootDefinitionsThatCannotBeBuilt) {
  const Value text = builtin(B::Text);
  const Value tagged = record({{"tag", "a"}});
  struct Case {
    Value definition;
    const char* message;
  };
  // Parse instructions are checked when they are built, so "<a/>" serves as input for every row. A
  // root that is false or ignored gives an empty message, leaving just the common prefix. Several
  // rows reach the same rule by different spellings: a nested list and the built-in list class are
  // both nested arrays, and "Text" is matched as a kind despite its capital.
  const Case cases[] = {
      {5, "Invalid parse instructions"},
      {"text", "Invalid parse instructions"},
      {false, ""},
      {record({{"ignore", true}}), ""},
      {record({{"type", text}, {"func", XMLish::NUMBER}}),
       "Invalid parse instructions: either 'type' OR 'func' may be specified"},
      {record({{"type", "String"}}), "Invalid type definition"},
      {record({{"type", builtin(B::Object)}}),
       "Object may not be specified as target property type"},
      {Value::list(),
       "When 'type' is an Array - you must specify parsing instructions for its items."},
      {record({{"type", Value::list({tagged})}, {"kind", "attribute"}}),
       "Arrays-by-tag cannot be defined as kind='text' or kind='attribute'"},
      {record({{"type", Value::list({text})}, {"child", true}, {"kind", "Text"}}),
       "Arrays-by-tag cannot be defined as kind='text' or kind='attribute'"},
      {Value::list({tagged, text}),
       "'tag' must be specified in all optional types of Array elements"},
      {Value::list({tagged, tagged}),
       "Duplicate 'tag' definition for more than one Array elements"},
      {Value::list({Value::list({text})}), "Array items cannot contain nested arrays"},
      {Value::list({builtin(B::List)}), "Array items cannot contain nested arrays"},
      {record({{"preProcess", record({{"func", 5}})}}), "Invalid function/method specified"},
      {record({{"func", 5}}), "Invalid parse instructions"},
  };
  for (const Case& c : cases) {
    XMLishError e = parseError("<a/>", c.definition);
    EXPECT_EQ(e.level(), XMLishError::Level::Critical) << c.message;
    EXPECT_EQ(std::string(e.what()), std::string("Invalid parse instructions: ") + c.message);
  }
  // No definition at all has its own message, without the prefix shared by the rows above.
  XMLishError none = parseError("<a/>", Value::none());
  EXPECT_EQ(std::string(none.what()), "Parse instructions required");
}

// The field bears the very name that is looked up among a class's statics, which is how a
// forgotten 'static' shows itself.
struct Reserved : Object {
  std::string XMLish_ITEMS;
};
struct ReservedConstant : Object {};
// A generic record field gives the parser no class to build, so reading it automatically has to be
// refused.
struct Generic : Object {
  RecordPtr anything;
};

TEST(XMLishInstructions, ClassDeclarationsThatCannotBeBuilt) {
  static const ClassInfo& reserved = ClassBuilder<Reserved>("test.ins.Reserved")
                                         .field("XMLish_ITEMS", &Reserved::XMLish_ITEMS)
                                         .add();
  static const ClassInfo& constant =
      ClassBuilder<ReservedConstant>("test.ins.ReservedConstant").constant("XMLish_STRICT").add();
  // The item names a property that the class does not have.
  static const ClassInfo& unknown =
      probe<20>("test.ins.Unknown").statics("XMLish_ITEMS", Value::record({{"nope", true}})).add();
  static const ClassInfo& badItem =
      probe<21>("test.ins.BadItem")
          .statics("XMLish_ITEMS", Value::record({{"name", record({{"type", 3}})}}))
          .add();
  static const ClassInfo& generic =
      ClassBuilder<Generic>("test.ins.Generic").field("anything", &Generic::anything).add();
  struct Case {
    const ClassInfo& cls;
    const char* message;
  };
  const Case cases[] = {
      {reserved,
       "Property name 'XMLish_ITEMS' is reserved for static parse instructions. Make sure you "
       "didn't forget to make it 'static'"},
      {constant,
       "Constant name 'XMLish_STRICT' is reserved for static parse instructions. Make sure you "
       "didn't forget to make it 'static'"},
      {unknown, "Error in parse instructions for class [class Unknown]: Unknown property 'nope'"},
      {badItem,
       "Error in parse instructions for class [class BadItem], property 'name': Invalid type "
       "definition"},
      {generic, "Object may not be specified as target property type"},
  };
  for (const Case& c : cases) {
    // Asking twice shows that a failure leaves nothing half-built behind: a kept, broken entry
    // would make the second attempt succeed or fail differently.
    for (int attempt = 0; attempt < 2; ++attempt) {
      XMLishError e = parseError("<a/>", c.cls.asValue());
      EXPECT_EQ(e.level(), XMLishError::Level::Critical);
      EXPECT_EQ(std::string(e.what()), c.message) << "attempt " << attempt << ": a failed build is "
                                                  << "not kept, so it fails again";
    }
  }
}

TEST(XMLishInstructions, BuiltOncePerClassAndShared) {
  const ClassInfo& config = samples::configClass();
  auto first = XMLishClassInstructions::get(config);
  // Compares pointers, so the second get must return the same object and not merely an equal one.
  EXPECT_EQ(first, XMLishClassInstructions::get(config));
  EXPECT_NE(first, XMLishClassInstructions::create(config)) << "create bypasses the kept table";
  ASSERT_TRUE(first->parent());
  // The parent's instructions are the shared ones as well, not a private copy built for the
  // subclass.
  EXPECT_EQ(first->parent(), XMLishClassInstructions::get(*config.parent()).get());
  EXPECT_EQ(first->mandatoryProperties().size(), 2u);
  EXPECT_EQ(first->mandatoryProperties()[0].second, "music");
}

TEST(XMLishInstructions, ExplicitOnlyClassesAndTheirSubclasses) {
  // Must come before the lookups below, which dereference what the registry returns for each
  // class.
  samples::registerSampleClasses();
  const ClassRegistry& reg = ClassRegistry::global();
  auto group = XMLishClassInstructions::get(*reg.of<samples::Group>());
  auto sequence = XMLishClassInstructions::get(*reg.of<samples::Sequence>());
  // Joins the tags in table order and marks a blank item as ignored, so one string shows which
  // items exist, their order and which are switched off.
  auto tags = [](const XMLishClassInstructions& ci) {
    std::string out;
    for (const auto& [tag, item] : ci.items()) out += tag + (item ? " " : "(ignored) ");
    return out;
  };
  EXPECT_EQ(tags(*group), "volume prefix sound duration ")
      << "only the listed properties and the parent's items";
  EXPECT_EQ(tags(*sequence), "volume prefix sound duration sounds id loop ")
      << "statics are not inherited: the subclass reads its other properties automatically";
  EXPECT_TRUE(group->explicitOnly());
  EXPECT_FALSE(sequence->explicitOnly());
  // Had the item been shared with the parent unchanged, it would point to the Group instructions
  // instead.
  EXPECT_EQ(sequence->items().find("sound")->get()->classInstructions, sequence.get())
      << "inherited items belong to the subclass";
}

struct Base : Object {
  std::string shown, hidden;
};
struct Derived : Base {};

TEST(XMLishInstructions, AnIgnoredPropertyHidesTheInheritedItem) {
  static const ClassInfo& base = ClassBuilder<Base>("test.ins.Base")
                                     .field("shown", &Base::shown)
                                     .field("hidden", &Base::hidden)
                                     .add();
  // The false entry must do two things: drop the item inherited from Base, and stop an automatic
  // one from taking its place.
  static const ClassInfo& derived = ClassBuilder<Derived>("test.ins.Derived")
                                        .parent<Base>()
                                        .statics("XMLish_ITEMS", Value::record({{"hidden", false}}))
                                        .add();
  auto d = XMLish::parse("<d shown='a' hidden='b'/>", derived.asValue()).objectAs<Derived>();
  EXPECT_EQ(d->shown, "a");
  EXPECT_EQ(d->hidden, "") << "false hides the inherited item and gives no automatic one";
  // Base keeps its own item; the entry in Derived does not reach back to the parent.
  EXPECT_EQ(XMLish::parse("<b hidden='b'/>", base.asValue()).objectAs<Base>()->hidden, "b");
  auto ci = XMLishClassInstructions::get(derived);
  ASSERT_TRUE(ci->explicitItems().has("hidden"));
  // The name is present but its item is null, which is how an ignored property differs from one
  // that was not mentioned.
  EXPECT_FALSE(*ci->explicitItems().find("hidden")) << "a blank entry";
}

TEST(XMLishInstructions, FunctionSpecificationForms) {
  int calls = 0;
  // Adds its second argument, when there is one, to the first. This makes it visible which calls
  // were given params.
  auto f = Function::make([&](Function::Args a) {
    ++calls;
    return Value(argAt(a, 0).toNumber() + (a.size() > 1 ? a[1].toNumber() : 0));
  });
  // Mixes a bare function, a record with params, a record holding a list of functions, and entries
  // that are no function at all.
  Value forms = Value::list({f, record({{"func", f}, {"params", Value::list({10})}}),
                             record({{"func", Value::list({f, f})}, {"params", 99}}), 5, true,
                             Value::none(), ""});
  XMLishFunction::Chain chain = XMLishFunction::createArray(forms);
  ASSERT_TRUE(chain);
  EXPECT_EQ(chain->size(), 4u) << "nested records flattened, other entries skipped";
  // Starting from 1, the bare function gives 1 and the record with params gives 1 + 10 = 11. The
  // two functions in the nested list leave 11 as it is, so the 99 beside them is not passed on.
  EXPECT_EQ(XMLishFunction::chain(chain, 1).asNumber(), 11) << "each gets the previous result";
  EXPECT_EQ(calls, 4);
  // A list without one usable function gives no chain, not an empty one.
  EXPECT_FALSE(XMLishFunction::createArray(Value::list({5})));
  EXPECT_TRUE(XMLishFunction::validate(nullptr, 0)) << "no validators accept anything";
  EXPECT_FALSE(XMLishFunction::create("methodName")) << "create takes functions and records";

  // A method name is accepted by the constructor, though create refuses a bare string.
  XMLishFunction upper(std::string("toUpperCase"));
  EXPECT_EQ(upper.call("abc").toString(), "ABC") << "a method of the value itself";
  EXPECT_THROW(upper.call(Value::none()), Error) << "none has no methods";
  XMLishFunction missing(std::string("noSuchMethod"));
  auto object = std::make_shared<samples::Tile>();
  samples::registerSampleClasses();
  // Handing over an object as well does not help: an unknown method name still throws instead of
  // being skipped.
  EXPECT_THROW(missing.call("x", object.get()), Error);
}

}  // namespace
}  // namespace zz
