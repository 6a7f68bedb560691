// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MD5 digests (RFC 1321), as the analytics server expects them to sign usage reports.

#include <string>
#include <string_view>

namespace zz::crypto {

// The MD5 digest of `text` (its bytes as given) in 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view text);

}  // namespace zz::crypto
