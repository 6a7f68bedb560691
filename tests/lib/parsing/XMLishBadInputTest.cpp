// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "support/parsing/Probe.hpp"
#include "support/parsing/SampleClasses.hpp"

namespace zz {
namespace {

using namespace zz::testing;

// Each refusal tells where the text went wrong: where the parser stopped, where a fault it
// lets pass stands, or where an element that is not the one root element starts.
struct Refused {
  // A std::string, not a character pointer, because some inputs hold zero bytes that would
  // otherwise cut them short.
  std::string input;
  const char* place;
};

// Parses with the plain definition true, so the refusal comes from the text itself and not from a
// class's instructions. The whole message is compared, which also shows that nothing follows the
// place when no file name was given.
void expectRefusedAt(const Refused& c) {
  XMLishError e = parseError(c.input, true);
  EXPECT_EQ(e.level(), XMLishError::Level::Critical) << c.input;
  EXPECT_EQ(std::string(e.what()), std::string("Invalid XML input at ") + c.place) << c.input;
}

TEST(XMLishBadInput, TextThatIsNotOneXmlElement) {
  // Text that simply runs out is placed just past its end (three blanks give column 4), but an
  // unclosed element is placed at its last character. A wrong closing tag is placed at its name:
  // in "<sounds><music></sounds>" that is the s at column 18. A second root is likewise placed at
  // its name. The input with a zero byte passes its length, since the constructor would otherwise
  // stop at that byte.
  const Refused cases[] = {
      {"", "line 1, column 1"},
      {"   ", "line 1, column 4"},
      {"plain words", "line 1, column 1"},
      {"<sounds>", "line 1, column 8"},
      {"<sounds><music></sounds>", "line 1, column 18"},
      {"<a/><b/>", "line 1, column 6"},
      {"words<a/>", "line 1, column 1"},
      {"<a b='1></a>", "line 1, column 7"},
      {"<?xml version='1.0'?>", "line 1, column 22"},
      {"<!-- only a comment -->", "line 1, column 24"},
      {std::string("<a>\0</a>", 8), "line 1, column 4"},
      {"<a><![CDATA[never closed</a>", "line 1, column 13"},
  };
  for (const Refused& c : cases) expectRefusedAt(c);
  // An empty list has an empty text form and so fails just as the empty string does.
  EXPECT_EQ(parseError(Value::list(), true).what(),
            std::string("Invalid XML input at line 1, column 1"));
  EXPECT_EQ(parseError(Value::list({1, 2}), true).what(),
            std::string("Invalid XML input at line 1, column 1"))
      << "a list of no nodes is read by its text form, 1,2";
}

// What the underlying parser would let through: each is refused as a whole, never read in part.
TEST(XMLishBadInput, TextThatIsNotWellFormedIsRefused) {
  // A bad reference is placed at its ampersand, a raw < in an attribute value at that character,
  // and a repeated attribute at the name of its element: the b at column 5 in "<a><b x='1' y='2'
  // x='3'/></a>". The last four references name no character: two are surrogates (57343 is
  // 0xDFFF), 0x110000 is one past the Unicode limit, and the long one overflows 64 bits. In the
  // DOCTYPE case the quoted "]>" must not end the declaration; column 35 is where the root starts.
  const Refused cases[] = {
      {"<a>cut&#0;short</a>", "line 1, column 7"},
      {"<a v='&#x0;'/>", "line 1, column 7"},
      {std::string("<a>1</a>\0<b>2</b>", 17), "line 1, column 9"},
      {std::string("<a>1</a>\0trailing", 17), "line 1, column 9"},
      {"<a>&bogus;</a>", "line 1, column 4"},
      {"<a v='&nbsp;'/>", "line 1, column 7"},
      {"<a>fish & chips</a>", "line 1, column 9"},
      {"<a v='fish & chips'/>", "line 1, column 12"},
      {"<a>&#;</a>", "line 1, column 4"},
      {"<a>&#x;</a>", "line 1, column 4"},
      {"<a>&#12a;</a>", "line 1, column 4"},
      {"<a>&amp</a>", "line 1, column 4"},
      {"<a v='1<2'/>", "line 1, column 8"},
      {"<a v=\"<b/>\"/>", "line 1, column 7"},
      {"<a><b w='ok'/><b v='1<2'/></a>", "line 1, column 22"},
      {"<!DOCTYPE a [<!ENTITY e \"]>' <\">]><a/>", "line 1, column 35"},
      {"<a v='1' v='2'/>", "line 1, column 2"},
      {"<a><b x='1' y='2' x='3'/></a>", "line 1, column 5"},
      {"<a>&#xD800;</a>", "line 1, column 4"},
      {"<a>&#57343;</a>", "line 1, column 4"},
      {"<a>&#x110000;</a>", "line 1, column 4"},
      {"<a>&#99999999999999999999;</a>", "line 1, column 4"},
  };
  for (const Refused& c : cases) expectRefusedAt(c);
  // Their well-formed neighbours still read.
  EXPECT_EQ(XMLish::parse("<a>fish &amp; chips &lt;&gt;&quot;&apos; &#65;&#x42;&#x1F600;</a>", true)
                .toString(),
            "fish & chips <>\"' AB\xf0\x9f\x98\x80");
  // CDATA and comments may hold bare & and <, so the check for faults has to step over both.
  EXPECT_EQ(XMLish::parse("<a><![CDATA[fish & <chips>]]><!-- & < --></a>", true).toString(),
            "fish & <chips>");
  // XML forbids a raw < in an attribute value but allows a raw >.
  EXPECT_EQ(XMLish::parse("<a v='x > y'>ok</a>", true).toString(), "ok");
  EXPECT_EQ(XMLish::parse("<a v='1 &lt; 2'>ok</a>", true).toString(), "ok");
  // What looks like a faulty element inside a comment is not markup and must not be refused.
  EXPECT_EQ(XMLish::parse("<a v='x'><!-- <b v='<'/> -->ok</a>", true).toString(), "ok");
}

// Lines are counted by their '\n' and columns by characters, whatever the text's encoding; the
// file's name, when the caller gives one, closes the message.
TEST(XMLishBadInput, TheRefusalSaysWhereTheTextWentWrong) {
  std::string utf16 = "\xff\xfe";
  for (char c : std::string("<a>\n<b x=1/></a>")) utf16 += {c, '\0'};
  // The é takes one byte in ISO-8859-1 and two in UTF-8, yet the unquoted value after it is at
  // column 15 in both. A byte-order mark takes no column, and "\r\n" counts as one line end.
  const Refused cases[] = {
      {"<sounds>\n  <music>\n    <die url=die.mp3/>\n  </music>\n</sounds>", "line 3, column 14"},
      {"<a>\r\n<b v='1' v='2'/>\r\n</a>", "line 2, column 2"},
      {"<!-- p -->\n<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<d n=\"caf\xe9\" x=1/>",
       "line 3, column 15"},
      {"<!-- p -->\n<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<d n=\"caf\xe9\">&x;</d>",
       "line 3, column 13"},
      {"<d n=\"caf\xc3\xa9\" x=1/>", "line 1, column 15"},
      {"\xef\xbb\xbf<d x=1/>", "line 1, column 6"},
      {utf16, "line 2, column 6"},
  };
  for (const Refused& c : cases) expectRefusedAt(c);
  try {
    XMLish::parse("<sounds>\n<music>", samples::configClass().asValue(), "sounds/sound.xml");
    ADD_FAILURE() << "a text cut short was read";
  } catch (const XMLishError& e) {
    EXPECT_EQ(std::string(e.what()), "Invalid XML input at line 2, column 7 (sounds/sound.xml)");
  }
}

// The text is checked whole before anything is read from it, so an element that a lenient list
// would leave out is refused all the same.
TEST(XMLishBadInput, ElementsLeftOutOfALenientListAreCheckedToo) {
  // A strict leaf whose number must lie between 0 and 10; the params give the upper bound first. A
  // static local, so the class is registered once even if the test is repeated.
  static const ClassInfo& leaf =
      probe<31>("test.bad.Leaf")
          .statics("XMLish_STRICT", true)
          .statics("XMLish_ITEMS", record({{"number", record({{"func", XMLish::NUMBER},
                                                              {"params", Value::list({10, 0})}})}}))
          .add();
  // A lenient list of children chosen by tag. A leaf with number 99 fails its range check and
  // would be dropped silently, which is what could hide a fault in its markup.
  const Value leaves =
      record({{"child", true},
              {"strict", false},
              {"type", Value::list({record({{"tag", "leaf"}, {"type", leaf.asValue()}})})}});
  // Column 34 is the < inside name='1<2'; column 10 is the name of the first leaf, which repeats
  // an attribute.
  const std::pair<const char*, const char*> cases[] = {
      {"<leaves><leaf number='99' name='1<2'/><leaf number='5'/></leaves>", "column 34"},
      {"<leaves><leaf number='99' name='a' name='b'/><leaf number='5'/></leaves>", "column 10"}};
  for (const auto& [input, column] : cases) {
    XMLishError e = parseError(input, leaves);
    EXPECT_EQ(std::string(e.what()), std::string("Invalid XML input at line 1, ") + column)
        << input;
  }
  EXPECT_EQ(XMLish::parse("<leaves><leaf number='99' name='a'/><leaf number='5'/></leaves>", leaves)
                .asList()
                ->size(),
            1u)
      << "the well-formed neighbour: the leaf out of range is left out";
}

TEST(XMLishBadInput, EveryTruncationOfAGoodFileFailsCleanly) {
  // Any prefix either parses (to a full configuration) or fails with a reader error.
  const std::string good =
      "<sounds><music><mainLoop url='a'/><die url='b'/></music>"
      "<effects><alarm url='c'/><effect id='e'><sound url='d'/></effect></effects></sounds>";
  // The loop stops one short of the full length. The closing tag of the root ends the text, so no
  // prefix is complete, and one that parses counts as a failure. An exception of another type
  // would escape the catch and fail the test too.
  for (std::size_t n = 0; n < good.size(); ++n) {
    try {
      XMLish::parse(good.substr(0, n), samples::configClass().asValue());
      ADD_FAILURE() << "a truncated file was read: " << good.substr(0, n);
    } catch (const XMLishError& e) {
      EXPECT_TRUE(e.isCritical() || e.isError()) << e.what();
    }
  }
  // The full text must read; otherwise the loop above could pass for the wrong reason.
  EXPECT_NO_THROW(XMLish::parse(good, samples::configClass().asValue()));
}

TEST(XMLishBadInput, BytesOfOtherEncodingsAreReadOrRefusedWithoutHarm) {
  EXPECT_EQ(XMLish::parse("<a>caf\xc3</a>", true).toString(), "caf\xc3")
      << "bytes that are not UTF-8 pass through as they are";
  EXPECT_EQ(XMLish::parse(std::string("\xef\xbb\xbf<a>ok</a>"), true).toString(), "ok")
      << "a byte-order mark is honoured";
  // Two bytes of mark and eight characters of two bytes make 18; the length is passed because the
  // text is full of zero bytes.
  EXPECT_EQ(XMLish::parse(std::string("\xff\xfe<\0a\0>\0z\0<\0/\0a\0>\0", 18), true).toString(),
            "z")
      << "UTF-16 with its mark";
  EXPECT_EQ(parseError(std::string("\xff\xfe<\0a\0>", 7), true).level(),
            XMLishError::Level::Critical)
      << "an odd count of UTF-16 bytes";
  // Big-endian this time: after the mark comes 0xD800, a high surrogate with no partner to follow
  // it.
  EXPECT_EQ(parseError(std::string("\xfe\xff\xd8\x00", 4), true).level(),
            XMLishError::Level::Critical)
      << "a lone surrogate";
}

TEST(XMLishBadInput, HugeNumbersAreOutOfRange) {
  const std::string digits(5000, '9');
  // The params are upper bound, lower bound and radix. 1e300 is no usable radix, so "5" is refused
  // as an invalid integer and not as out of range.
  const Value range = record({{"func", XMLish::INT}, {"params", Value::list({10, 0, 1e300})}});
  struct Case {
    std::string text;
    Value definition;
    // Null means the usual message built from the text itself, which spares writing out 5000
    // digits.
    const char* message;
  };
  const Case cases[] = {
      {"1e999999999999", XMLish::NUMBER, "Number 1e999999999999 is out of range"},
      {digits, XMLish::NUMBER, nullptr},
      {digits, XMLish::INT, nullptr},
      {digits, XMLish::UINT, nullptr},
      {"5", range, "Invalid integer"},
  };
  for (const Case& c : cases) {
    XMLishError e = parseError("<n>" + c.text + "</n>", c.definition);
    // An out-of-range number is an ordinary error, unlike the critical refusals of malformed text.
    EXPECT_EQ(e.level(), XMLishError::Level::Error);
    std::string expected = c.message ? c.message : "Number " + c.text + " is out of range";
    EXPECT_EQ(std::string(e.what()), expected);
  }
}

// Opens all the tags, then closes them: nested(2, "x") is "<x><x></x></x>". With a one-letter name
// each level takes 7 characters.
std::string nested(int depth, const char* name) {
  std::string xml;
  for (int i = 0; i < depth; ++i) xml += std::string("<") + name + ">";
  for (int i = 0; i < depth; ++i) xml += std::string("</") + name + ">";
  return xml;
}

TEST(XMLishBadInput, NestingIsBoundedWhereTheInstructionsRecurse) {
  static const ClassInfo& tree = probe<30>("test.bad.Tree").add();
  Value strictTree = record({{"type", tree.asValue()}, {"strict", true}});
  // MAX_DEPTH itself is still accepted, so the limit is inclusive.
  EXPECT_NO_THROW(XMLish::parse(nested(XMLish::MAX_DEPTH, "child"), tree.asValue()));
  XMLishError e = parseError(nested(100000, "child"), tree.asValue());
  EXPECT_EQ(e.level(), XMLishError::Level::Critical) << "always reaches the caller";
  EXPECT_EQ(std::string(e.what()), "Input nested deeper than 64 levels");

  // Nesting that no instruction follows is never walked, whatever its depth.
  EXPECT_TRUE(XMLish::parse(nested(100000, "other"), tree.asValue()).isObject());
  // The input has 7 characters a level, 700000 in all. The expected size is 3 less, the difference
  // between "<x></x>" and "<x/>" for the empty innermost element.
  EXPECT_EQ(XMLish::parse(nested(100000, "x"), true).toString().size(), 100000u * 7 - 3)
      << "the markup of a deep element";
}

}  // namespace
}  // namespace zz
