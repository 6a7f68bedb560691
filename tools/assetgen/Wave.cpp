// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wave.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Assembles sounds by adding others into a silent buffer of interleaved samples. mix and mixLooped
// turn a time into a frame number and share one loop: the first lets the buffer grow, the second
// keeps its length and folds what overhangs back to the start. normalise and fadeEdges then scale
// the finished samples in place.
Wave Wave::silence(double seconds, int channels) {
  Wave w;
  w.channels = channels;
  w.samples.assign(static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE)) * channels, 0.0f);
  return w;
}

namespace {

void mixFrames(Wave& into, const Wave& from, long start, double gain, double pan, bool wrap) {
  std::size_t frames = into.frames();
  if (!wrap && start + static_cast<long>(from.frames()) > static_cast<long>(frames)) {
    into.samples.resize((start + from.frames()) * into.channels, 0.0f);
    frames = into.frames();
  }
  // Equal-power panning: pan 0 gives both sides the plain gain, pan 1 gives 0 and about 1.41 times
  // the gain. Outside -1 to 1 a root would be of a negative number.
  double left = gain * std::sqrt((1 - pan) / 2) * std::sqrt(2.0);
  double right = gain * std::sqrt((1 + pan) / 2) * std::sqrt(2.0);
  for (std::size_t i = 0; i < from.frames(); ++i) {
    long at = start + static_cast<long>(i);
    // % keeps the sign in C++, hence the second step: with 10 frames, -3 becomes 7.
    if (wrap)
      at = ((at % static_cast<long>(frames)) + static_cast<long>(frames)) %
           static_cast<long>(frames);
    if (at < 0) continue;
    float* out = &into.samples[static_cast<std::size_t>(at) * into.channels];
    if (into.channels == 1) {
      out[0] += static_cast<float>(from.samples[i * from.channels] * gain);
    } else if (from.channels == 1) {
      out[0] += static_cast<float>(from.samples[i] * left);
      out[1] += static_cast<float>(from.samples[i] * right);
    } else {
      out[0] += static_cast<float>(from.samples[i * 2] * gain);
      out[1] += static_cast<float>(from.samples[i * 2 + 1] * gain);
    }
  }
}

}  // namespace

void Wave::mix(const Wave& other, double atSeconds, double gain, double pan) {
  mixFrames(*this, other, std::lround(atSeconds * SAMPLE_RATE), gain, pan, false);
}

void Wave::mixLooped(const Wave& other, double atSeconds, double gain, double pan) {
  // The wrap divides by the frame count.
  if (frames() == 0) return;
  mixFrames(*this, other, std::lround(atSeconds * SAMPLE_RATE), gain, pan, true);
}

void Wave::normalise(double rms, double peak) {
  const std::size_t window = SAMPLE_RATE / 2 * channels;
  std::vector<double> levels;
  for (std::size_t at = 0; at < samples.size(); at += window) {
    double sum = 0;
    std::size_t end = std::min(samples.size(), at + window);
    for (std::size_t i = at; i < end; ++i) sum += double(samples[i]) * samples[i];
    levels.push_back(std::sqrt(sum / double(end - at)));
  }
  if (levels.empty()) return;
  std::sort(levels.begin(), levels.end());
  double loud = 0;  // the mean level of the louder half of the stretches
  std::size_t half = levels.size() / 2;
  // With five stretches half is 2, so the three loudest count.
  for (std::size_t i = half; i < levels.size(); ++i) loud += levels[i];
  loud /= double(levels.size() - half);
  if (loud <= 1e-9) return;
  double gain = rms / loud;
  double highest = 0;
  for (float s : samples) highest = std::max(highest, std::abs(double(s)));
  // With gain 2, a highest sample of 0.6 and peak 0.9, 1.2 is too much and the gain drops to 1.5.
  if (highest * gain > peak) gain = peak / highest;
  for (float& s : samples) s = static_cast<float>(s * gain);
}

void Wave::fadeEdges(double seconds) {
  // Capped at half the sound so that the two fades never overlap.
  std::size_t n = std::min(frames() / 2, static_cast<std::size_t>(seconds * SAMPLE_RATE));
  for (std::size_t i = 0; i < n; ++i) {
    float g = static_cast<float>(double(i) / double(n));
    for (int c = 0; c < channels; ++c) {
      samples[i * channels + c] *= g;
      samples[(frames() - 1 - i) * channels + c] *= g;
    }
  }
}

}  // namespace assetgen
