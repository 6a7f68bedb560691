/*
 * Feeds malformed, truncated, oddly encoded, oversized and deeply nested input to the XML reader
 * and checks that it fails with a reader error of the expected level and message. Most tests catch
 * that error through the parseError helper; others call the parser directly to show that
 * well-formed input close to the refused kind still reads, so a check that became too strict would
 * show as well. Many cases use a plain true as the definition, which gives back the element's
 * content as text.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/parsing/Probe.hpp"
#include "support/parsing/SampleClasses.hpp"

namespace zz {
namespace {

using namespace zz::testing;

TEST(XMLishBadInput, TextThatIsNotOneXmlElement) {
  // The case holding a NUL states its length, 3 + 1 + 4 = 8 bytes, since a string built from the
  // bare literal would end at the NUL.
  const std::string inputs[] = {
      "",
      "   ",
      "plain words",
      "<sounds>",
      "<sounds><music></sounds>",
      "<a/><b/>",
      "words<a/>",
      "<a b='1></a>",
      "<?xml version='1.0'?>",
      "<!-- only a comment -->",
      std::string("<a>\0</a>", 8),
      "<a><![CDATA[never closed</a>",
  };
  for (const std::string& input : inputs) {
    XMLishError e = parseError(input, true);
    EXPECT_EQ(e.level(), XMLishError::CRITICAL) << input;
    EXPECT_EQ(std::string(e.what()), "Invalid XML input") << input;
  }
  EXPECT_EQ(parseError(Value::list(), true).what(), std::string("Invalid XML input"));
  EXPECT_EQ(parseError(Value::list({1, 2}), true).what(), std::string("Invalid XML input"))
      << "a list of no nodes is read by its text form, 1,2";
}

// What the underlying parser would let through: each is refused as a whole, never read in part.
TEST(XMLishBadInput, TextThatIsNotWellFormedIsRefused) {
  // Where a NUL follows a complete element, the text behind it must count and not be cut off
  // silently. Among the character references, D800 and 57343 (DFFF) are the two ends of the
  // surrogate range, 110000 is one past the last Unicode code point, and the 20-digit number does
  // not fit in 64 bits. XML itself defines five named entities, and nbsp is not one of them.
  const std::string inputs[] = {
      "<a>cut&#0;short</a>",
      "<a v='&#x0;'/>",
      std::string("<a>1</a>\0<b>2</b>", 17),
      std::string("<a>1</a>\0trailing", 17),
      "<a>&bogus;</a>",
      "<a v='&nbsp;'/>",
      "<a>fish & chips</a>",
      "<a v='fish & chips'/>",
      "<a>&#;</a>",
      "<a>&#x;</a>",
      "<a>&#12a;</a>",
      "<a>&amp</a>",
      "<a v='1<2'/>",
      "<a v=\"<b/>\"/>",
      "<a><b w='ok'/><b v='1<2'/></a>",
      "<!DOCTYPE a [<!ENTITY e \"]>' <\">]><a/>",
      "<a v='1' v='2'/>",
      "<a><b x='1' y='2' x='3'/></a>",
      "<a>&#xD800;</a>",
      "<a>&#57343;</a>",
      "<a>&#x110000;</a>",
      "<a>&#99999999999999999999;</a>",
  };
  for (const std::string& input : inputs) {
    XMLishError e = parseError(input, true);
    EXPECT_EQ(std::string(e.what()), "Invalid XML input") << input;
  }
  // Their well-formed neighbours still read.
  EXPECT_EQ(XMLish::parse("<a>fish &amp; chips &lt;&gt;&quot;&apos; &#65;&#x42;&#x1F600;</a>", true).toString(),
            "fish & chips <>\"' AB\xf0\x9f\x98\x80");
  // Inside CDATA and comments a bare & or < is legal, so the check for well-formed text has to
  // step over both.
  EXPECT_EQ(XMLish::parse("<a><![CDATA[fish & <chips>]]><!-- & < --></a>", true).toString(), "fish & <chips>");
  // A > may stand unescaped in an attribute value, though a < may not.
  EXPECT_EQ(XMLish::parse("<a v='x > y'>ok</a>", true).toString(), "ok");
  EXPECT_EQ(XMLish::parse("<a v='1 &lt; 2'>ok</a>", true).toString(), "ok");
  // What looks like a bad attribute here lies within a comment and must not be judged.
  EXPECT_EQ(XMLish::parse("<a v='x'><!-- <b v='<'/> -->ok</a>", true).toString(), "ok");
}

// The reader checks an element's attributes as it reads them; one that it leaves out of a lenient
// list, its read failing before all were checked, is refused all the same.
TEST(XMLishBadInput, ElementsLeftOutOfALenientListAreCheckedToo) {
  // A static local is initialised once, so the class is added a single time however often the test
  // body runs.
  static const ClassInfo& leaf =
      probe<31>("test.bad.Leaf")
          .statics("XMLish_STRICT", true)
          .statics("XMLish_ITEMS",
                   record({{"number", record({{"func", XMLish::NUMBER},
                                              {"params", Value::list({10, 0})}})}}))
          .add();
  // With strict set to false, the list leaves out an item that fails to read instead of failing
  // itself.
  const Value leaves = record({{"child", true},
                               {"strict", false},
                               {"type", Value::list({record({{"tag", "leaf"}, {"type", leaf.asValue()}})})}});
  // Both first leaves fail at number='99', before the name is reached. Were the rest not checked,
  // the leaf would be dropped and the list would come back with the 5 alone, hiding the malformed
  // markup.
  for (const char* input : {"<leaves><leaf number='99' name='1<2'/><leaf number='5'/></leaves>",
                            "<leaves><leaf number='99' name='a' name='b'/><leaf number='5'/></leaves>"}) {
    XMLishError e = parseError(input, leaves);
    EXPECT_EQ(std::string(e.what()), "Invalid XML input") << input;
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
  // n stays below the full length, so each cut lacks at least the final > of the root's end tag
  // and must fail. The complete text is tried after the loop.
  for (std::size_t n = 0; n < good.size(); ++n) {
    try {
      // An exception of another type would escape the handler below and fail the test too.
      XMLish::parse(good.substr(0, n), samples::configClass().asValue());
      ADD_FAILURE() << "a truncated file was read: " << good.substr(0, n);
    } catch (const XMLishError& e) {
      EXPECT_TRUE(e.isCritical() || e.isError()) << e.level();
    }
  }
  EXPECT_NO_THROW(XMLish::parse(good, samples::configClass().asValue()));
}

TEST(XMLishBadInput, BytesOfOtherEncodingsAreReadOrRefusedWithoutHarm) {
  // The byte C3 opens a two-byte UTF-8 sequence whose second byte is absent here.
  EXPECT_EQ(XMLish::parse("<a>caf\xc3</a>", true).toString(), "caf\xc3")
      << "bytes that are not UTF-8 pass through as they are";
  EXPECT_EQ(XMLish::parse(std::string("\xef\xbb\xbf<a>ok</a>"), true).toString(), "ok")
      << "a byte-order mark is honoured";
  // Little-endian UTF-16: two bytes of mark and eight characters of two bytes make 18. The length
  // must be given because each second byte of the text is NUL.
  EXPECT_EQ(XMLish::parse(std::string("\xff\xfe<\0a\0>\0z\0<\0/\0a\0>\0", 18), true).toString(),
            "z")
      << "UTF-16 with its mark";
  // Two bytes of mark and five of text: the > has lost its second half.
  EXPECT_EQ(parseError(std::string("\xff\xfe<\0a\0>", 7), true).level(), XMLishError::CRITICAL)
      << "an odd count of UTF-16 bytes";
  // Big-endian this time: D800 is the first half of a surrogate pair, and nothing follows it.
  EXPECT_EQ(parseError(std::string("\xfe\xff\xd8\x00", 4), true).level(), XMLishError::CRITICAL)
      << "a lone surrogate";
}

TEST(XMLishBadInput, HugeNumbersAreOutOfRange) {
  const std::string digits(5000, '9');
  // The oddity is in the definition this time: its 1e300 is far beyond a 64-bit integer, and even
  // the plain text 5 is answered with an error.
  const Value range = record({{"func", XMLish::INT}, {"params", Value::list({10, 0, 1e300})}});
  // A null message stands for the usual out-of-range wording, built from the text in the loop so
  // that 5000 digits need not be written out.
  struct Case {
    std::string text;
    Value definition;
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
    // The level is ERROR and not CRITICAL: the XML is well formed and just its value cannot be
    // used.
    EXPECT_EQ(e.level(), XMLishError::ERROR);
    std::string expected = c.message ? c.message : "Number " + c.text + " is out of range";
    EXPECT_EQ(std::string(e.what()), expected);
  }
}

// Builds depth elements one inside the other, the innermost empty: nested(2, "a") gives
// "<a><a></a></a>".
std::string nested(int depth, const char* name) {
  std::string xml;
  for (int i = 0; i < depth; ++i) xml += std::string("<") + name + ">";
  for (int i = 0; i < depth; ++i) xml += std::string("</") + name + ">";
  return xml;
}

TEST(XMLishBadInput, NestingIsBoundedWhereTheInstructionsRecurse) {
  static const ClassInfo& tree = probe<30>("test.bad.Tree").add();
  Value strictTree = record({{"type", tree.asValue()}, {"strict", true}});
  // Nesting of exactly MAX_DEPTH still reads. The far deeper input after it must end in an error
  // before the recursion can exhaust the stack.
  EXPECT_NO_THROW(XMLish::parse(nested(XMLish::MAX_DEPTH, "child"), tree.asValue()));
  XMLishError e = parseError(nested(100000, "child"), tree.asValue());
  EXPECT_EQ(e.level(), XMLishError::CRITICAL) << "always reaches the caller";
  EXPECT_EQ(std::string(e.what()), "Input nested deeper than 64 levels");

  // Nesting that no instruction follows is never walked, whatever its depth.
  EXPECT_TRUE(XMLish::parse(nested(100000, "other"), tree.asValue()).isObject());
  // Each level takes seven characters, "<x>" and "</x>", but the empty innermost one is written
  // "<x/>", which saves three: 99999 * 7 + 4 = 699997.
  EXPECT_EQ(XMLish::parse(nested(100000, "x"), true).toString().size(), 100000u * 7 - 3)
      << "the markup of a deep element";
}

}  // namespace
}  // namespace zz
