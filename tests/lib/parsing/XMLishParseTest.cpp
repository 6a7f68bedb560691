// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "core/ClassRegistry.hpp"
#include "lib/parsing/XMLish.hpp"
#include "lib/parsing/XMLishClassInstructions.hpp"
#include "support/parsing/Probe.hpp"
#include "support/parsing/SampleClasses.hpp"

namespace zz {
namespace {

using namespace zz::testing;
using samples::Config;

// Sample document for the first two tests. It mixes cases on purpose: music lists a menuVolume
// that its class does not read, effects holds one sequence built from nested sound elements and
// one from a sounds attribute, and duration="-4" is a value the reader must turn down without
// failing the sequence around it.
constexpr const char* SOUNDS = R"(
<sounds prefix="snd/" volume="0.8">
  <music prefix="music/" gameVolume="0.5" menuVolume="0.7" fadeDuration="2">
    <mainLoop url="loop.mp3" id="main"/>
    <die url="die.mp3"/>
  </music>
  <effects prefix="fx/" foodInterval="3" comboInterval="0.3">
    <alarm url="alarm.mp3"/>
    <effect id="eat" loop="yes"><sound url="eat1.mp3"/><sound url="eat2.mp3" volume="0.5"/></effect>
    <effect id="spit" sounds="a" duration="-4"/>
    <color id="red"><sound url="red.mp3"/></color>
  </effects>
</sounds>)";

// One read of the whole sample, checked from the root down. ASSERT is used where later lines
// dereference the result, so a missing object ends the test instead of crashing it.
TEST(XMLishParse, ReadsNestedObjectsListsAndInheritedItems) {
  auto config = XMLish::parse(SOUNDS, samples::configClass().asValue()).objectAs<Config>();
  ASSERT_TRUE(config);
  EXPECT_EQ(config->prefix, "snd/");
  // EXPECT_EQ compares doubles exactly, so the reader has to turn the text 0.8 into the same
  // double as the compiler does for the literal.
  EXPECT_EQ(config->volume, 0.8) << "volume is an item inherited from the base class";
  EXPECT_EQ(config->level, 0.8) << "the after-reading hook ran";
  ASSERT_TRUE(config->music && config->music->mainLoop);
  EXPECT_EQ(config->music->gameVolume, 0.5);
  // The document says menuVolume="0.7", so the value 1 can only be the one the object started
  // with.
  EXPECT_EQ(config->music->menuVolume, 1) << "menuVolume is not listed by an explicit-only class";
  EXPECT_EQ(config->music->mainLoop->url, "loop.mp3");
  EXPECT_EQ(config->music->mainLoop->id, "main");

  auto& fx = *config->effects;
  EXPECT_EQ(fx.comboInterval, 0.3) << "an automatic definition of a class with items";
  ASSERT_TRUE(fx.effect);
  ASSERT_EQ(fx.effect->size(), 2u) << "repeated elements appended to the list";
  // List items are held as plain Values and have to be cast to their class. The document's order
  // is kept: eat is item 0, spit is item 1.
  auto eat = (*fx.effect)[0].objectAs<samples::Sequence>();
  EXPECT_EQ(eat->id, "eat");
  EXPECT_TRUE(eat->loop) << "a subclass of an explicit-only class reads its other properties";
  ASSERT_TRUE(eat->sounds);
  ASSERT_EQ(eat->sounds->size(), 2u) << "a list by tag: every <sound> element";
  EXPECT_EQ((*eat->sounds)[1].objectAs<samples::Single>()->volume, 0.5);

  // This sequence has no sound elements. Its sounds="a" attribute fills the same property that the
  // nested elements filled for eat.
  auto spit = (*fx.effect)[1].objectAs<samples::Sequence>();
  ASSERT_TRUE(spit->sounds);
  EXPECT_EQ(spit->sounds->front().toString(), "a") << "the automatic list of text named sounds";
  EXPECT_EQ(spit->duration, 0) << "a non-negative number rejects -4, non-strictly";
  ASSERT_TRUE(fx.color);
  EXPECT_EQ(fx.color->size(), 1u);
}

// The nested failure itself is not passed on. Without mainLoop the music object fails, the lenient
// field in Config drops it, and Config then finds its mandatory music property unset. The message
// therefore names music and says nothing of mainLoop.
TEST(XMLishParse, ABrokenNestedObjectIsReportedByItsParentsMandatoryCheck) {
  std::string broken = SOUNDS;
  // The mainLoop element is 36 characters long, so 40 also takes the line break and three spaces
  // of the next line's indent. Only white space is lost and the document stays well formed. A
  // change to that element in SOUNDS needs a new count here.
  broken.replace(broken.find("<mainLoop"), 40, "<other/>                                ");
  XMLishError e = parseError(broken, samples::configClass().asValue());
  EXPECT_EQ(e.level(), XMLishError::Level::Error);
  EXPECT_EQ(std::string(e.what()),
            "Parse Error in class [class Config]: Missing mandatory property 'music'");
}

// Every attribute here is bad for its type. A lenient field then leaves the property as the object
// was made, unless it has a defaultValue: number stays at -1, while count becomes 7.
TEST(XMLishParse, NonStrictFieldsKeepTheInitialValueOrTakeTheirDefault) {
  // Each test takes its own probe number and class name, because a class description carries its
  // reading rules and stays registered after the test. Error texts show only the last part of the
  // name, so test.parse.P4 appears as [class P4].
  static const ClassInfo& c =
      probe<1>("test.parse.P1")
          .statics("XMLish_ITEMS", Value::record({{"count", record({{"defaultValue", 7}})}}))
          .add();
  auto p =
      as<1>(XMLish::parse(R"(<p number="abc" count="x" mask="-1" flag="maybe"/>)", c.asValue()));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->number, -1) << "initial value kept";
  EXPECT_EQ(p->count, 7) << "default of the failing field";
  EXPECT_EQ(p->mask, 0u) << "unsigned properties read with UINT refuse -1";
  EXPECT_FALSE(p->flag);
}

// Elements are read before attributes. For name, "elem" is stored first and then replaced by
// "attr". For count, the ELEMENT kind shuts out the attribute 1, "bad" fails to convert, 5 is
// stored and 6 comes too late.
TEST(XMLishParse, AttributesOverrideElementsAndTheFirstGoodElementWins) {
  static const ClassInfo& c =
      probe<2>("test.parse.P2")
          .statics("XMLish_ITEMS", Value::record({{"count", record({{"kind", "ELEMENT"}})}}))
          .add();
  auto p = as<2>(
      XMLish::parse("<p name='attr' count='1'><name>elem</name><count>bad</count><count>5</count>"
                    "<count>6</count><number>2.5</number></p>",
                    c.asValue()));
  EXPECT_EQ(p->name, "attr") << "an attribute comes after the elements";
  EXPECT_EQ(p->count, 5) << "kind element: the attribute is ignored, the first good element wins";
  EXPECT_EQ(p->number, 2.5);
}

// No XMLish_ITEMS here, so each property is read by a definition derived from its declared type.
// The mask value 4294967295 is the largest a 32-bit unsigned integer holds, which shows it does
// not pass through a signed one.
TEST(XMLishParse, AutomaticDefinitionsReadEveryTypeButFunctions) {
  static const ClassInfo& c = probe<3>("test.parse.P3").add();
  auto p = as<3>(XMLish::parse(
      "<p name='n' count='7.9' mask='4294967295' flag='yes' any='free' callback='x'>"
      "<items>a</items><items>b</items><node><deep x='1'/></node><child number='3'/></p>",
      c.asValue()));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->count, 7) << "a real stored into an integer truncates";
  EXPECT_EQ(p->mask, 4294967295u);
  EXPECT_TRUE(p->flag);
  EXPECT_EQ(p->any.toString(), "free") << "untyped reads as text";
  EXPECT_FALSE(p->callback) << "function properties are not read";
  // Turning a list into text joins its items with commas, a short way to check both content and
  // order.
  EXPECT_EQ(Value(p->items).toString(), "a,b");
  ASSERT_TRUE(p->node);
  EXPECT_EQ(p->node->elements().front()->attribute("x"), "1") << "an XML node is kept as it is";
  ASSERT_TRUE(p->child) << "a property of a described class is read recursively";
  EXPECT_EQ(p->child->number, 3);
}

// Two steps are kept apart here: the converter decides what the text means, then the property's
// own type decides how that result is stored. Most fields get a converter of another type than
// their own, so that the second step has work to do.
TEST(XMLishParse, ConvertedValuesReachEveryFieldTypeAsSettingTheValueWould) {
  struct Mixed : Object {
    // _tune is stored apart from label because it is reached only through the accessor pair below,
    // not as a plain field.
    std::string label, _tune;
    bool on = false;
    double level = 0;
    std::int32_t whole = 0;
    std::uint32_t bits = 0;
    const std::string& tune() const { return _tune; }
    // The added "~" proves that the value went through the setter and was not written straight
    // into _tune.
    void setTune(const std::string& t) { _tune = "~" + t; }
  };
  const Value number = record({{"func", XMLish::NUMBER}});
  const Value boolean = record({{"func", XMLish::BOOLEAN}});
  // tune has no entry in XMLish_ITEMS and is still read, so listing some properties does not
  // switch off the automatic definitions of the others.
  static const ClassInfo& mixed = ClassBuilder<Mixed>("test.parse.Mixed")
                                      .field("label", &Mixed::label)
                                      .field("on", &Mixed::on)
                                      .field("level", &Mixed::level)
                                      .field("whole", &Mixed::whole)
                                      .field("bits", &Mixed::bits)
                                      .property("tune", &Mixed::tune, &Mixed::setTune)
                                      .statics("XMLish_ITEMS", record({{"label", number},
                                                                       {"on", number},
                                                                       {"level", boolean},
                                                                       {"whole", number},
                                                                       {"bits", number}}))
                                      .add();
  const char* xml = "<p label='1.50' on='2' level='yes' whole='-7.9' bits='-1' tune='la'/>";
  auto m = XMLish::parse(xml, mixed.asValue()).objectAs<Mixed>();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->label, "1.5") << "a number stored into a text is written anew";
  EXPECT_TRUE(m->on);
  EXPECT_EQ(m->level, 1);
  // Storing -7.9 into an integer cuts towards zero and gives -7, not -8.
  EXPECT_EQ(m->whole, -7);
  // NUMBER accepts -1, and storing it into 32 unsigned bits wraps to 4294967295. This differs from
  // an automatic unsigned property, which refuses -1 while converting and keeps its old value.
  EXPECT_EQ(m->bits, 4294967295u);
  EXPECT_EQ(m->_tune, "~la") << "an accessor's setter is called with the text";
}

// The root here is a list built from the children of the document element, not an object. Only
// SubTexture children take part, in document order, so b comes before a.
TEST(XMLishParse, ChildArrayRootCollectsMatchingChildren) {
  const char* sheet =
      "<atlas><SubTexture name='b' x='1' frameX='-2'/><other/>"
      "<SubTexture name='a' width='3' frameY='-4'/></atlas>";
  Value tiles = XMLish::parse(sheet, samples::tileSheetInstructions());
  ASSERT_TRUE(tiles.isList());
  ASSERT_EQ(tiles.asList()->size(), 2u) << "children of other names are skipped";
  auto b = tiles.asList()->front().objectAs<samples::Tile>();
  EXPECT_EQ(b->name, "b");
  EXPECT_EQ(b->x, 1);
  EXPECT_EQ(b->frameX, 2) << "the hook turns the stored negative offset around";

  // No matching child is a level of its own with no message, so a caller can tell "nothing there"
  // from "something broken".
  XMLishError empty = parseError("<atlas><other/></atlas>", samples::tileSheetInstructions());
  EXPECT_EQ(empty.level(), XMLishError::Level::Empty);
  EXPECT_EQ(std::string(empty.what()), "");

  // With a defaultValue in the record the same situation no longer throws. The default is returned
  // as it is, here a text where a list would otherwise come.
  Value withDefault = samples::tileSheetInstructions();
  withDefault.asRecord()->set("defaultValue", "none here");
  EXPECT_EQ(XMLish::parse("<atlas/>", withDefault).toString(), "none here");
}

// The second p has no name and fails its mandatory check. The strict array passes that error on
// and gives no list at all; the lenient one drops this child and returns the other two.
TEST(XMLishParse, OneFailingChildFailsAStrictArrayAndIsSkippedInALenientOne) {
  static const ClassInfo& c =
      probe<4>("test.parse.P4")
          .statics("XMLish_ITEMS", Value::record({{"name", record({{"mandatory", true}})}}))
          .add();
  // Builds the same instructions twice with only the strict entry changed, so any difference in
  // outcome comes from that entry.
  auto array = [&](bool strict) {
    return record({{"child", true},
                   {"strict", strict},
                   {"type", Value::list({record({{"tag", "p"}, {"type", c.asValue()}})})}});
  };
  const char* xml = "<r><p name='a'/><p/><p name='c'/></r>";
  XMLishError e = parseError(xml, array(true));
  EXPECT_EQ(std::string(e.what()),
            "Parse Error in class [class P4]: Missing mandatory property 'name'");
  Value lenient = XMLish::parse(xml, array(false));
  EXPECT_EQ(lenient.asList()->size(), 2u);
}

// With both classes strict, an error climbs instead of being dropped. Inner wraps "Invalid number"
// with its own class and field, then Outer wraps that whole text again, so the message reads from
// the outermost object inwards.
TEST(XMLishParse, StrictClassesPrefixNestedFailures) {
  struct Inner : Object {
    double n = 0;
  };
  struct Outer : Object {
    std::shared_ptr<Inner> inner;
  };
  // Only outer is handed to the reader, which has to find Inner through the type of the inner
  // property. The builder must therefore have run before the parse, although the reference it
  // returns is not used further.
  static const ClassInfo& inner = ClassBuilder<Inner>("test.parse.Inner")
                                      .field("n", &Inner::n)
                                      .statics("XMLish_STRICT", true)
                                      .add();
  static const ClassInfo& outer = ClassBuilder<Outer>("test.parse.Outer")
                                      .field("inner", &Outer::inner)
                                      .statics("XMLish_STRICT", true)
                                      .add();
  (void)inner;
  XMLishError e = parseError("<o><inner n='x'/></o>", outer.asValue());
  EXPECT_EQ(e.level(), XMLishError::Level::Error);
  EXPECT_EQ(std::string(e.what()),
            "Parse Error in class [class Outer], field 'inner': Parse Error in class [class "
            "Inner], field 'n': Invalid number");
}

// The constructor's exception does not escape as it is. The reader turns it into an error that
// names the class, and the original text "no parts" is not in it. The strict Holder then adds its
// own prefix.
TEST(XMLishParse, AClassThatCannotBeMadeIsNamedInTheError) {
  struct Unmakeable : Object {
    Unmakeable() { throw std::runtime_error("no parts"); }
  };
  struct Holder : Object {
    std::shared_ptr<Unmakeable> part;
  };
  // Described only so that the reader can match the part property to a class and try to make one.
  static const ClassInfo& part = ClassBuilder<Unmakeable>("test.parse.Unmakeable").add();
  static const ClassInfo& holder = ClassBuilder<Holder>("test.parse.Holder")
                                       .field("part", &Holder::part)
                                       .statics("XMLish_STRICT", true)
                                       .add();
  (void)part;
  XMLishError e = parseError("<h><part/></h>", holder.asValue());
  EXPECT_EQ(e.level(), XMLishError::Level::Error);
  EXPECT_EQ(std::string(e.what()),
            "Parse Error in class [class Holder], field 'part': Failed to instantiate class [class "
            "Unmakeable]");
}

// The range failure passes three levels: the strict field fails, the strict tile fails, and the
// array fails with it. The array record has no strict entry, so a child array is strict unless
// told otherwise.
TEST(XMLishParse, StrictTilesFailTheWholeSheetOnANegativeSize) {
  // Adds no members. Reading rules belong to the class description, so a subclass is enough to
  // make the same tile strict without touching samples::Tile.
  struct StrictTile : samples::Tile {};
  samples::registerSampleClasses();  // the parent first, or it cannot be resolved
  static const ClassInfo& strictTile = ClassBuilder<StrictTile>("test.parse.StrictTile")
                                           .parent<samples::Tile>()
                                           .statics("XMLish_STRICT", true)
                                           .add();
  Value sheet = record(
      {{"child", true},
       {"type", Value::list({record({{"tag", "SubTexture"}, {"type", strictTile.asValue()}})})}});
  const char* xml = "<a><SubTexture x='-1'/></a>";
  XMLishError e = parseError(xml, sheet);
  EXPECT_EQ(std::string(e.what()),
            "Parse Error in class [class StrictTile], field 'x': Number -1 is out of range");
  auto lenient = XMLish::parse(xml, samples::tileSheetInstructions());
  // The same XML with the plain tile class still gives a tile. Its x stays at 0, since -1 was
  // never stored.
  EXPECT_EQ(lenient.asList()->front().objectAs<samples::Tile>()->x, 0)
      << "the tile class itself is not strict: the bad field is left out";
}

// A number read into a property of a described class, which refuses it.
template <int N>
const ClassInfo& numberIntoChild(const char* name, bool strict) {
  // Strictness is part of the class description, so each setting needs its own class and therefore
  // its own N. The converter stands directly as the item's definition, without a record around it.
  return probe<N>(name)
      .statics("XMLish_STRICT", strict)
      .statics("XMLish_ITEMS", Value::record({{"child", XMLish::NUMBER}}))
      .add();
}

// The text 3 converts to a number without trouble; it is storing it that fails, as child holds an
// object. Such a failure follows the same strict and lenient rules as a failed conversion.
TEST(XMLishParse, ValuesThatThePropertyRejects) {
  static const ClassInfo& strict = numberIntoChild<5>("test.parse.P5", true);
  static const ClassInfo& lenient = numberIntoChild<6>("test.parse.P6", false);
  XMLishError e = parseError("<p child='3'/>", strict.asValue());
  EXPECT_EQ(std::string(e.what()),
            "Parse Error in class [class P5], field 'child': Failed to convert parsed value into "
            "target property value");
  // Leniency for the root has to be asked for in the instructions. Given the bare class, the
  // reader treats the root as strict even though P6 says otherwise, and the same document throws.
  Value lenientRoot = record({{"type", lenient.asValue()}, {"strict", false}});
  EXPECT_FALSE(as<6>(XMLish::parse("<p child='3'/>", lenientRoot))->child)
      << "a lenient object skips the node";
  EXPECT_THROW(XMLish::parse("<p child='3'/>", lenient.asValue()), XMLishError)
      << "the root object is strict, whatever its class says";
}

// In the first parse the elements give 2, "x" is dropped, and the attribute adds 1, so the
// function sees the finished list 2,1 in one call instead of one call for each node.
TEST(XMLishParse, ListPostProcessRunsOnceOverTheWholeList) {
  // Static because the class description is static too and keeps the function beyond this test
  // body; a captured local would be left dangling.
  static int calls = 0;
  auto count = Function::make([](Function::Args a) -> Value {
    ++calls;
    const Value& list = argAt(a, 0);
    // When no item was read the argument is not even an empty list, so the function has to test
    // for that before it uses the value as one.
    return list.isList() ? list : Value::list({"nothing"});
  });
  static const ClassInfo& c =
      probe<7>("test.parse.P7")
          .statics("XMLish_ITEMS",
                   Value::record({{"items", record({{"type", Value::list({XMLish::NUMBER})},
                                                    {"postProcess", count}})}}))
          .add();
  auto p = as<7>(XMLish::parse("<p items='1'><items>2</items><items>x</items></p>", c.asValue()));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Value(p->items).toString(), "2,1") << "elements first, then the attribute";
  p = as<7>(XMLish::parse("<p/>", c.asValue()));
  EXPECT_EQ(calls, 2) << "it runs even when no item was read";
  EXPECT_EQ(Value(p->items).toString(), "nothing");
}

// A default counts as a value for the mandatory check. In the second document both properties are
// absent, but only n is reported because name falls back to "d". The attribute called number is no
// help, since the tag entry replaces the property's own name.
TEST(XMLishParse, DefaultsSatisfyMandatoryPropertiesAndMissingOnesNameTheirTag) {
  static const ClassInfo& c =
      probe<8>("test.parse.P8")
          .statics("XMLish_ITEMS",
                   Value::record({{"name", record({{"mandatory", true}, {"defaultValue", "d"}})},
                                  {"number", record({{"mandatory", true}, {"tag", "n"}})}}))
          .add();
  EXPECT_EQ(as<8>(XMLish::parse("<p n='1'/>", c.asValue()))->name, "d");
  EXPECT_EQ(std::string(parseError("<p number='1'/>", c.asValue()).what()),
            "Parse Error in class [class P8]: Missing mandatory property 'n'");
}

// The first hook gets the node before anything is read from it, the second runs once the
// properties are set. An error thrown by the second hook fails the object, with its text passed on
// without the usual class prefix.
TEST(XMLishParse, HooksRunAroundTheReadAndTheirErrorsFailTheObject) {
  static std::vector<std::string> seen;
  static const ClassInfo& c =
      probe<9>("test.parse.P9")
          .method("XMLish_BEFORE_PARSE",
                  [](Probe<9>& p, Function::Args a) {
                    seen.push_back("before " + p.name + " <" +
                                   std::string(argAt(a, 0).objectAs<XmlNode>()->name()) + ">");
                  })
          .method("XMLish_AFTER_PARSE",
                  [](Probe<9>& p, Function::Args) {
                    seen.push_back("after " + p.name);
                    if (p.name == "bad") throw Error("no bad names");
                  })
          .add();
  XMLish::parse("<p name='ok'/>", c.asValue());
  // Two spaces follow "before" because name is still empty at that point, which shows that the
  // hook ran ahead of the attributes.
  EXPECT_EQ(seen, (std::vector<std::string>{"before  <p>", "after ok"}));
  XMLishError e = parseError("<p name='bad'/>", c.asValue());
  EXPECT_EQ(e.level(), XMLishError::Level::Error);
  EXPECT_EQ(std::string(e.what()), "no bad names");
}

// Instructions for the root may be true for plain text, a converter, a class or a record. The same
// small document is read by each form, so the results differ only through the definition.
TEST(XMLishParse, RootDefinitionsOfEveryKind) {
  const char* xml = "<v a='1'> 2.5 </v>";
  EXPECT_EQ(XMLish::parse(xml, true).toString(), "2.5") << "text, trimmed";
  EXPECT_EQ(XMLish::parse(xml, XMLish::NUMBER).asNumber(), 2.5);
  EXPECT_EQ(XMLish::parse(xml, XmlNode::describe().asValue()).objectAs<XmlNode>()->attribute("a"),
            "1");
  auto mark = Function::make([](Function::Args a) { return Value(argAt(a, 0).toString() + "x"); });
  // The text 2.5 becomes "2.5x" in the function and then "2.5X". In the other order the added x
  // would have stayed small. The second processor is given by name and runs as a method of the
  // text.
  Value marked = record({{"preProcess", mark}, {"postProcess", "toUpperCase"}});
  EXPECT_EQ(XMLish::parse(xml, marked).toString(), "2.5X") << "pre- and post-processors in order";
  // values is a closed list: a text outside it is an error, one inside it is returned unchanged.
  XMLishError e = parseError("<v>c</v>", record({{"values", Value::list({"a", "b"})}}));
  EXPECT_EQ(e.level(), XMLishError::Level::Error);
  EXPECT_EQ(std::string(e.what()), "Invalid value");
  EXPECT_EQ(XMLish::parse("<v>b</v>", record({{"values", Value::list({"a", "b"})}})).toString(),
            "b");
  auto node = XmlNode::parse("<w>7</w>");
  EXPECT_EQ(XMLish::parse(Value::list({Value(node)}), XMLish::NUMBER).asNumber(), 7)
      << "the first node of a list";
  // BOOLEAN cannot read "zz", so the default is used. It does not go through the converter itself,
  // or "fallback" would have failed as well.
  Value lenient =
      record({{"strict", false}, {"func", XMLish::BOOLEAN}, {"defaultValue", "fallback"}});
  EXPECT_EQ(XMLish::parse("<w>zz</w>", lenient).toString(), "fallback")
      << "a lenient root falls back to its default";
}

// A text given as func is looked up on the object under construction. The method gets the read
// value first and the params after it: "ab" twice, then "!".
TEST(XMLishParse, AMethodNamedAsConverterIsCalledOnTheObjectBeingFilled) {
  static const ClassInfo& c =
      probe<10>("test.parse.P10")
          .method("twice",
                  [](Probe<10>&, Function::Args a) {
                    return Value(argAt(a, 0).toString() + argAt(a, 0).toString() +
                                 argAt(a, 1).toString());
                  })
          .statics("XMLish_ITEMS",
                   Value::record(
                       {{"name", record({{"func", "twice"}, {"params", Value::list({"!"})}})}}))
          .add();
  EXPECT_EQ(as<10>(XMLish::parse("<p name='ab'/>", c.asValue()))->name, "abab!");
}

// The item is the text of the p element itself. Reading stops at the first text node, so "more"
// behind the x element is not part of it. The kind works in small letters here and in capitals
// elsewhere in these tests.
TEST(XMLishParse, TextItemsReadTheElementsText) {
  static const ClassInfo& c =
      probe<11>("test.parse.P11")
          .statics("XMLish_ITEMS", Value::record({{"name", record({{"kind", "text"}})}}))
          .add();
  auto p = as<11>(XMLish::parse("<p name='attr'>  words <x/> more</p>", c.asValue()));
  EXPECT_EQ(p->name, "words") << "the first text node, trimmed; the attribute is not the item";
}

// Whether a list stayed empty is known only once all nodes are read, so its default cannot be set
// any earlier. It replaces a missing list and is not mixed with items that were read: items='a'
// gives "a" alone.
TEST(XMLishParse, AListDefaultAppliesWhenNoItemWasRead) {
  static const ClassInfo& c =
      probe<12>("test.parse.P12")
          .statics("XMLish_ITEMS",
                   Value::record({{"items", record({{"type", Value::list({true})},
                                                    {"defaultValue", Value::list({"d"})}})}}))
          .add();
  EXPECT_EQ(Value(as<12>(XMLish::parse("<p/>", c.asValue()))->items).toString(), "d");
  EXPECT_EQ(Value(as<12>(XMLish::parse("<p items='a'/>", c.asValue()))->items).toString(), "a");
  EXPECT_TRUE(XMLishClassInstructions::get(c)->arrayPostProps().empty())
      << "a list kept only for its default has done its part";
}

// P13 does not declare its strictness, so it follows the global switch at the time of the read.
// Switching back changes the outcome for the same class, so the first read does not fix it for
// good.
TEST(XMLishParse, TheReaderWideSwitchMakesUndeclaredClassesStrict) {
  static const ClassInfo& c = probe<13>("test.parse.P13").add();
  XMLish::strict = true;
  XMLishError e = parseError("<p number='x'/>", c.asValue());
  // The switch is shared by the whole program and must be put back before anything else is parsed,
  // or later tests would run strict.
  XMLish::strict = false;
  EXPECT_EQ(std::string(e.what()),
            "Parse Error in class [class P13], field 'number': Invalid number");
  EXPECT_EQ(as<13>(XMLish::parse("<p number='x'/>", c.asValue()))->number, -1)
      << "fields of a strict root object are read by their own strictness";
}

}  // namespace
}  // namespace zz
