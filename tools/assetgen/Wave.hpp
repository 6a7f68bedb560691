// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <vector>

namespace assetgen {

constexpr int SAMPLE_RATE = 44100;

// A sound being made: mono or stereo (interleaved) samples in [-1, 1] at SAMPLE_RATE.
struct Wave {
  int channels = 1;
  std::vector<float> samples;

  static Wave silence(double seconds, int channels = 1);
  std::size_t frames() const { return samples.size() / channels; }
  double seconds() const { return static_cast<double>(frames()) / SAMPLE_RATE; }

  // Adds `other` (mono or of the same channel count) from `atSeconds` on, scaled by `gain`
  // and, for a mono source in a stereo wave, panned (-1 left to 1 right). Grows as needed.
  void mix(const Wave& other, double atSeconds, double gain = 1.0, double pan = 0.0);
  // The same, wrapping past the end to the start: for pieces that must loop seamlessly.
  void mixLooped(const Wave& other, double atSeconds, double gain = 1.0, double pan = 0.0);

  // Scales to the loudness `rms` (of the louder half-second stretches, so that pauses do not
  // count) and then down, if need be, so that no peak passes `peak`.
  void normalise(double rms, double peak);
  // Short fades at both ends, so that no sound starts or stops with a click.
  void fadeEdges(double seconds = 0.004);
};

}  // namespace assetgen
