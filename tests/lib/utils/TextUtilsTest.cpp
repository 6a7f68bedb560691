// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "lib/utils/TextUtils.hpp"

namespace zz {
namespace {

TEST(Trim, RemovesAtMostOneBlankAtEachEnd) {
  // A lone blank is cut only once, three blanks leave one, and the two UTF-8 bytes of a no-break
  // space do not count as blank.
  const std::pair<const char*, const char*> cases[] = {
      {"  5 ", " 5"},
      {"5", "5"},
      {"", ""},
      {" ", ""},
      {"  ", ""},
      {"   ", " "},
      {"\t5\n", "5"},
      {"\r\f5\v", "\f5"},
      {"a b", "a b"},
      {"5\n\n", "5\n"},
      {"\xc2\xa0"
       "5",
       "\xc2\xa0"
       "5"},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(TextUtils::trim(text), expected) << "[" << text << "]";
}

TEST(ValidUtf8, TakesWellFormedTextOnly) {
  using namespace std::string_literals;
  const std::pair<std::string, bool> cases[] = {
      {"", true},
      {"Bonus temps", true},
      {"\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x90\xb8", true},  // two, three and four bytes
      {"\xf4\x8f\xbf\xbf", true},                                 // the last code point
      {"a\0b"s, true},                                            // a zero byte is text here
      {"\x80", false},                                            // a stray continuation
      {"caf\xc3", false},                                         // cut short
      {"\xe2\x82", false},
      {"\xc0\xaf", false},          // overlong
      {"\xe0\x80\xaf", false},      // overlong
      {"\xed\xa0\x80", false},      // a surrogate
      {"\xf4\x90\x80\x80", false},  // past U+10FFFF
      {"\xc3(", false},
      {"\xff\xfe", false},
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(TextUtils::validUtf8(text), valid) << text;
}

}  // namespace
}  // namespace zz
