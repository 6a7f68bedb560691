// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Mp3Fixture.hpp"

#include <lame/lame.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace zz::test {

// Synthesises a sine tone as 16-bit mono samples, encodes them in a single call, then flushes the
// encoder so the last frames are not lost. Everything stays in memory, and the text form copies
// the same bytes into a string unchanged.
std::vector<std::uint8_t> mp3Tone(double ms, double hz) {
  constexpr int RATE = 44100;
  lame_t lame = lame_init();
  lame_set_in_samplerate(lame, RATE);
  lame_set_out_samplerate(lame, RATE);
  lame_set_num_channels(lame, 1);
  lame_set_mode(lame, MONO);
  lame_set_brate(lame, 64);
  lame_set_quality(lame, 7);
  if (lame_init_params(lame) < 0) throw std::runtime_error("lame_init_params");

  std::vector<short> pcm(static_cast<std::size_t>(ms * RATE / 1000));
  for (std::size_t i = 0; i < pcm.size(); ++i) {
    pcm[i] = static_cast<short>(
        8000 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / RATE));
  }
  // LAME's worst case for an encode call is 1.25 bytes per sample plus 7200; the second 7200
  // leaves room for the flush. For 100 ms, 4410 samples give 5512 + 14400 = 19912 bytes.
  std::vector<std::uint8_t> out(pcm.size() * 5 / 4 + 7200 + 7200);
  int n = lame_encode_buffer(lame, pcm.data(), pcm.data(), static_cast<int>(pcm.size()), out.data(),
                             static_cast<int>(out.size()));
  if (n < 0) throw std::runtime_error("lame_encode_buffer");
  int m = lame_encode_flush(lame, out.data() + n, static_cast<int>(out.size()) - n);
  if (m < 0) throw std::runtime_error("lame_encode_flush");
  out.resize(static_cast<std::size_t>(n + m));
  lame_close(lame);
  return out;
}

std::string mp3ToneText(double ms, double hz) {
  auto bytes = mp3Tone(ms, hz);
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace zz::test
