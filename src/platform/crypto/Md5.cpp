// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/crypto/Md5.hpp"

#include <md5.h>

#include <cstdint>

namespace zz::crypto {

// Hashes the text in one pass and writes each digest byte as two digits, high half first, so byte
// 0x0a becomes "0a" and the length stays 32.
std::string md5Hex(std::string_view text) {
  MD5_CTX context;
  MD5Init(&context);
  MD5Update(&context, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  std::uint8_t digest[MD5_DIGEST_LENGTH];
  MD5Final(digest, &context);
  static constexpr char HEX[] = "0123456789abcdef";
  std::string out;
  out.reserve(2 * MD5_DIGEST_LENGTH);
  for (std::uint8_t byte : digest) {
    out += HEX[byte >> 4];
    out += HEX[byte & 0x0f];
  }
  return out;
}

}  // namespace zz::crypto
