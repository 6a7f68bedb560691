// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The playing length of MP3 data found by walking its frame headers, without decoding: what
// the recording device needs to end channels at the right virtual moment.

#include <cstdint>
#include <optional>
#include <span>

namespace zz {

// The length in milliseconds of the MPEG audio frames in `bytes` (after an ID3v2 tag, if
// any; a Xing/Info frame of the encoder counts as no audio). None unless the data begins, after
// its tag, with a whole frame: the window's decoder refuses anything else as not audio, so the
// simulator names the same damaged sounds.
std::optional<double> mp3LengthMs(std::span<const std::uint8_t> bytes);

}  // namespace zz
