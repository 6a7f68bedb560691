// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "lib/utils/TextUtils.hpp"

namespace zz {
namespace {

TEST(Trim, RemovesAtMostOneBlankAtEachEnd) {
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

}  // namespace
}  // namespace zz
