// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "lib/parsing/XmlNode.hpp"

namespace zz {
namespace {

// text() depends on what the element holds: nothing gives an empty string, text gives its trimmed
// content, and child elements make it give the element's whole markup. Text pieces parted only by
// a comment or an instruction are joined.
TEST(XmlNode, TextValuesOfEveryKindOfNode) {
  auto root = XmlNode::parse(
      "<r a=' spaced\tvalue '>\n  <t>  trimmed  </t>\n  <e/>\n  <m>one<!-- dropped -->two<?pi "
      "x?></m>"
      "<c><![CDATA[ <raw> ]]></c><n>x<b k='v'/></n></r>");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->kind(), XmlNode::Kind::Element);
  EXPECT_EQ(root->name(), "r");
  EXPECT_EQ(root->attribute("a"), " spaced\tvalue ") << "attribute values are kept as written";
  auto children = root->elements();
  ASSERT_EQ(children.size(), 5u) << "white-space text between elements is dropped";
  EXPECT_EQ(children[0]->text(), "trimmed");
  EXPECT_EQ(children[1]->text(), "");
  EXPECT_EQ(children[2]->text(), "onetwo") << "comments and processing instructions dropped";
  EXPECT_EQ(children[3]->text(), " <raw> ") << "a CDATA section is text kept as written";
  EXPECT_EQ(children[4]->text(), "<n>x<b k=\"v\"/></n>") << "an element with elements: markup";
  auto attrs = root->attributes();
  ASSERT_EQ(attrs.size(), 1u);
  EXPECT_EQ(attrs[0]->kind(), XmlNode::Kind::Attribute);
  EXPECT_EQ(attrs[0]->name(), "a");
  EXPECT_EQ(attrs[0]->toString(), " spaced\tvalue ");
  EXPECT_EQ(root->elements("t").size(), 1u);
  EXPECT_FALSE(root->hasAttribute("b"));
  // A missing attribute reads as an empty string, so only hasAttribute can tell it from one that
  // is present but empty.
  EXPECT_EQ(root->attribute("b"), "");
}

// White space at either end of a text goes alike, written literally or as a reference; inside
// the text it stays.
TEST(XmlNode, TextIsTrimmedAtBothEndsAlike) {
  // The references stand for space, tab, line feed and carriage return. They have to be decoded
  // before trimming, or they would survive at the ends.
  const std::pair<const char*, const char*> cases[] = {
      {"<t>  word  </t>", "word"},
      {"<t>&#32;word&#32;</t>", "word"},
      {"<t>&#x9;&#10;word &#13;</t>", "word"},
      {"<t> two&#32;&#32;words </t>", "two  words"},
      {"<t>&#32;</t>", ""},
  };
  for (const auto& [xml, text] : cases) {
    auto root = XmlNode::parse(xml);
    ASSERT_TRUE(root) << xml;
    EXPECT_EQ(root->text(), text) << xml;
  }
}

// root is gone when the block ends and inner is all that is left, so each node must share
// ownership of the parsed document.
TEST(XmlNode, NodesKeepTheirDocumentAlive) {
  std::shared_ptr<XmlNode> inner;
  {
    auto root = XmlNode::parse("<r><inner v='1'/></r>");
    inner = root->elements().front();
  }
  EXPECT_EQ(inner->attribute("v"), "1");
  EXPECT_EQ(inner->classInfo().toString(), "[class XmlNode]");
}

TEST(XmlNode, Latin1DeclaredBehindALeadingComment) {
  // XML allows a declaration only at the very start, so parse has to cope with the comment in
  // front of it. The single byte e9 is the Latin-1 form of the letter that UTF-8 writes as c3 a9.
  auto root = XmlNode::parse(
      "<!-- parameters -->\n<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<data "
      "n=\"caf\xe9\"/>");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->attribute("n"), "caf\xc3\xa9") << "read as Latin-1, held as UTF-8";
  EXPECT_EQ(XmlNode::parse("<data n=\"caf\xc3\xa9\"/>")->attribute("n"), "caf\xc3\xa9")
      << "UTF-8 when nothing is declared";
}

}  // namespace
}  // namespace zz
