// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include "Wave.hpp"

namespace assetgen {

// Encodes the wave as a constant-rate MP3 at `kbps` and writes it, with an info frame that
// gives decoders the encoder's delay and padding, so that a looping piece stays gapless.
// Throws std::runtime_error naming the file when encoding or writing fails.
void writeMp3(const Wave& wave, const std::filesystem::path& file, int kbps);

}  // namespace assetgen
