// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes given to the MP3 length reader, which walks frame headers without decoding.
// It may find no frame, but a length it gives must be a finite, non-negative number of
// milliseconds. A crash, a hang or a sanitizer report is a fault.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/audio/Mp3Length.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto length = zz::mp3LengthMs({data, size});
  if (length && !(std::isfinite(*length) && *length >= 0)) std::abort();
  return 0;
}
