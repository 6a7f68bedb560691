// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mp3Writer.hpp"

#include <lame.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

namespace assetgen {

void writeMp3(const Wave& wave, const std::filesystem::path& file, int kbps) {
  auto fail = [&](const char* what) { return std::runtime_error(file.string() + ": " + what); };
  // The deleter closes the encoder on every way out, including the throws below.
  std::unique_ptr<lame_global_flags, int (*)(lame_global_flags*)> lame(lame_init(), lame_close);
  if (!lame) throw fail("cannot start the encoder");
  lame_set_in_samplerate(lame.get(), SAMPLE_RATE);
  lame_set_out_samplerate(lame.get(), SAMPLE_RATE);
  lame_set_num_channels(lame.get(), wave.channels);
  lame_set_mode(lame.get(), wave.channels == 1 ? MONO : JOINT_STEREO);
  lame_set_brate(lame.get(), kbps);
  lame_set_quality(lame.get(), 3);
  lame_set_bWriteVbrTag(lame.get(), 1);
  if (lame_init_params(lame.get()) < 0) throw fail("bad encoder settings");

  const int frames = static_cast<int>(wave.frames());
  // Room for the encoded sound and the flushed tail together: 44100 frames give 55125 + 16384 =
  // 71509 bytes.
  std::vector<unsigned char> mp3(static_cast<std::size_t>(frames) * 5 / 4 + 16384);
  int size =
      wave.channels == 1
          ? lame_encode_buffer_ieee_float(lame.get(), wave.samples.data(), nullptr, frames,
                                          mp3.data(), static_cast<int>(mp3.size()))
          : lame_encode_buffer_interleaved_ieee_float(lame.get(), wave.samples.data(), frames,
                                                      mp3.data(), static_cast<int>(mp3.size()));
  if (size < 0) throw fail("encoding failed");
  // The encoder holds back its last samples until flushed; they go right behind the first `size`
  // bytes.
  int tail = lame_encode_flush(lame.get(), mp3.data() + size, static_cast<int>(mp3.size()) - size);
  if (tail < 0) throw fail("encoding failed");
  mp3.resize(static_cast<std::size_t>(size + tail));

  // The encoder left an empty first frame for the info frame, which is known only now.
  std::vector<unsigned char> info(4096);
  std::size_t infoSize = lame_get_lametag_frame(lame.get(), info.data(), info.size());
  // A returned size larger than the buffer means that the frame did not fit and was not written.
  if (infoSize > info.size() || infoSize > mp3.size()) throw fail("no room for the info frame");
  // Overwrites the reserved frame in place, so the length of the file and the frames after it stay
  // unchanged.
  std::copy_n(info.begin(), infoSize, mp3.begin());

  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(mp3.data()), static_cast<std::streamsize>(mp3.size()));
  // A failed open or write leaves the stream in a failed state, so this one check after flushing
  // covers both.
  if (!out.flush()) throw fail("cannot write");
}

}  // namespace assetgen
