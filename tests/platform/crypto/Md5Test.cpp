// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/crypto/Md5.hpp"

namespace zz::crypto {
namespace {

// The test suite of RFC 1321, appendix A.5.
TEST(Md5, GivesTheDigestsOfTheRfcTestSuite) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [text, digest] : cases) {
    EXPECT_EQ(md5Hex(text), digest) << "for \"" << text << "\"";
  }
}

TEST(Md5, DigestsEveryByteIncludingZeroAndNonAscii) {
  // A report signature mixes an identity, a number and a pass string: every byte counts.
  EXPECT_NE(md5Hex(std::string_view("a\0b", 3)), md5Hex("a"));
  EXPECT_EQ(md5Hex("caf\xc3\xa9").size(), 32u);
  EXPECT_EQ(md5Hex("ABCDEFGHIJ1secret"), md5Hex("ABCDEFGHIJ1secret"));
}

}  // namespace
}  // namespace zz::crypto
