// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a report server's reply, made into its line of the debug log: the line
// must hold printable ASCII only (no newline, no terminal escape) and stay short, whatever
// the server sent.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "store/ReplyLine.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line = zz::replyLine({reinterpret_cast<const char*>(data), size});
  for (char c : line) {
    if (c < 0x20 || c > 0x7e) std::abort();
  }
  if (line.size() > 4 * zz::MAX_REPLY_BYTES + 32) std::abort();
  return 0;
}
