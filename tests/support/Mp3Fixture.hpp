// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small MP3 files made at test time: a sine tone of a given length, encoded with libmp3lame
// (mono, 44.1 kHz), as sound tests need before the game's own sounds exist.

#include <cstdint>
#include <string>
#include <vector>

namespace zz::test {

std::vector<std::uint8_t> mp3Tone(double ms, double hz = 440);
// The same as the text a packaged file holds.
std::string mp3ToneText(double ms, double hz = 440);
// The length in milliseconds that an MP3 of `ms` really plays: whole frames of 1152 samples,
// with the encoder's delay and padding. Tests allow for it with this bound.
constexpr double MP3_SLACK_MS = 3 * 1152 * 1000.0 / 44100;

}  // namespace zz::test
