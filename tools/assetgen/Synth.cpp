// SPDX-License-Identifier: GPL-3.0-or-later
#include "Synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen::synth {

namespace {
// Computes sounds sample by sample. tone runs oscillate along a gliding phase and noise draws
// random samples; the filters and envelopes then reshape such a wave in place, and the instruments
// layer the results with Wave::mix. Filter memory lasts for one call only, so a wave has to be
// filtered whole, not in pieces. Functions that share an Rng draw from it in turn, so adding,
// dropping or reordering draws changes the sounds made after them.
constexpr double TAU = 2 * std::numbers::pi;

double oscillate(Shape shape, double phase) {  // phase in turns, [0, 1)
  switch (shape) {
    case Shape::Sine:
      return std::sin(TAU * phase);
    case Shape::Triangle:
      // Starts at its peak: phase 0 gives 1, 0.25 gives 0 and 0.5 gives -1. The attack ramp in
      // tone hides that jump.
      return 4 * std::abs(phase - 0.5) - 1;
    // Softened edges keep the brighter shapes from buzzing harshly.
    case Shape::Square:
      return std::tanh(4 * std::sin(TAU * phase)) * 0.8;
    case Shape::Saw: {
      // Eight harmonics at 1/k of the strength add up to a peak of about 1.67, which 0.55 brings
      // down to about 0.92.
      double s = 0;
      for (int k = 1; k <= 8; ++k) s += std::sin(TAU * phase * k) / k;
      return s * 0.55;
    }
  }
  return 0;
}
}  // namespace

// Twelve semitones double the frequency, so note 81 is 880 Hz; fractions of a note work too.
double midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

Wave tone(double f0, double f1, double seconds, Shape shape, double attack, double release,
          double vibratoHz, double vibratoDepth) {
  Wave w = Wave::silence(seconds);
  std::size_t n = w.frames();
  double phase = 0;
  for (std::size_t i = 0; i < n; ++i) {
    double t = double(i) / SAMPLE_RATE;
    // Equal times give equal ratios: halfway from 150 to 45 Hz stands at about 82 Hz, not 97.5.
    // Both frequencies must be above zero for the ratio and its power to make sense.
    double f = f0 * std::pow(f1 / f0, double(i) / double(n));
    if (vibratoHz > 0) f *= std::pow(2.0, vibratoDepth * std::sin(TAU * vibratoHz * t) / 12);
    // The phase is summed step by step, so the wave stays unbroken while the frequency moves;
    // dropping whole turns keeps it in the range that oscillate expects.
    phase += f / SAMPLE_RATE;
    phase -= std::floor(phase);
    // The lowest of full level, attack and release wins, so a short tone may never reach 1: at the
    // default ramps one of 0.02 s peaks at 0.8, after 0.004 s. The 1e-4 floor avoids dividing by
    // zero.
    double level =
        std::min({1.0, t / std::max(attack, 1e-4), (seconds - t) / std::max(release, 1e-4)});
    w.samples[i] = static_cast<float>(oscillate(shape, phase) * std::max(level, 0.0));
  }
  return w;
}

Wave noise(double seconds, Rng& rng) {
  Wave w = Wave::silence(seconds);
  for (float& s : w.samples) s = static_cast<float>(rng.uniform(-1, 1));
  return w;
}

void lowpass(Wave& wave, double cutoffHz) {
  // `a` is the share of the remaining distance that y moves towards each sample; a higher cutoff
  // brings it nearer to 1 and lets more through.
  double a = 1 - std::exp(-TAU * cutoffHz / SAMPLE_RATE);
  double y = 0;
  for (float& s : wave.samples) s = static_cast<float>(y += a * (s - y));
}

void highpass(Wave& wave, double cutoffHz) {
  // Follows the slow part as lowpass does, then subtracts it and keeps the rest.
  double a = 1 - std::exp(-TAU * cutoffHz / SAMPLE_RATE);
  double low = 0;
  for (float& s : wave.samples) {
    low += a * (s - low);
    s = static_cast<float>(s - low);
  }
}

void bandpass(Wave& wave, double f0, double f1, double q) {
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  std::size_t n = wave.samples.size();
  for (std::size_t i = 0; i < n; ++i) {
    double f = f0 * std::pow(f1 / f0, double(i) / double(std::max<std::size_t>(n, 1)));
    // Worked out anew for each sample because the centre glides. The cap holds it below half the
    // sample rate, where sin(w0) would reach zero and then turn negative.
    double w0 = TAU * std::min(f, SAMPLE_RATE * 0.45) / SAMPLE_RATE;
    double alpha = std::sin(w0) / (2 * q);
    double a0 = 1 + alpha;
    double x = wave.samples[i];
    double y = (alpha * x - alpha * x2 + 2 * std::cos(w0) * y1 - (1 - alpha) * y2) / a0;
    // The older values must move first, or x2 and y2 would receive the new ones.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    wave.samples[i] = static_cast<float>(y);
  }
}

void decayEnvelope(Wave& wave, double attack, double decay) {
  for (std::size_t i = 0; i < wave.samples.size(); ++i) {
    double t = double(i) / SAMPLE_RATE;
    // Both branches meet at 1 when t equals attack. One `decay` later the level is about 0.37; an
    // attack of 0 skips the ramp and its division.
    double level = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    wave.samples[i] = static_cast<float>(wave.samples[i] * level);
  }
}

void tremolo(Wave& wave, double hz, double depth) {
  for (std::size_t i = 0; i < wave.samples.size(); ++i) {
    double t = double(i) / SAMPLE_RATE;
    wave.samples[i] =
        static_cast<float>(wave.samples[i] * (1 - depth * (0.5 + 0.5 * std::sin(TAU * hz * t))));
  }
}

Wave pluck(double freq, double seconds, Rng& rng) {
  // A delay line of one period, fed with noise and averaged: the plucked-string model.
  Wave w = Wave::silence(seconds);
  // At least two samples, so that the averaging below has two different neighbours to work on.
  std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(SAMPLE_RATE / freq));
  std::vector<double> line(period);
  for (double& s : line) s = rng.uniform(-1, 1);
  for (std::size_t i = 0; i < w.frames(); ++i) {
    std::size_t k = i % period;
    double next = line[(k + 1) % period];
    double out = line[k];
    // The two weights add up to 0.994, so every pass loses a little level, and the averaging wears
    // down high harmonics faster than low ones.
    line[k] = 0.497 * (out + next);
    w.samples[i] = static_cast<float>(out);
  }
  lowpass(w, 5000);
  w.fadeEdges(0.003);
  return w;
}

Wave bell(double freq, double seconds) {
  Wave w = Wave::silence(seconds);
  // Each row holds a frequency ratio, a mix level and a share of the decay. In a bell of 1 s the
  // first partial has a time constant of 0.5 s, the last one 0.075 s.
  const double partials[][3] = {
      {1, 1, 1.0}, {2.01, 0.5, 0.6}, {3.0, 0.3, 0.4}, {4.2, 0.2, 0.25}, {5.4, 0.1, 0.15}};
  for (const auto& p : partials) {
    Wave part = tone(freq * p[0], freq * p[0], seconds, Shape::Sine, 0.002, 0.01);
    decayEnvelope(part, 0.002, seconds * p[2] * 0.5);
    w.mix(part, 0, p[1]);
  }
  return w;
}

Wave marimba(double freq, double seconds) {
  Wave w = tone(freq, freq, seconds, Shape::Sine, 0.003, 0.02);
  Wave knock = tone(freq * 4, freq * 4, std::min(seconds, 0.08), Shape::Sine, 0.001, 0.01);
  // The knock gets its own, much faster decay before it is mixed in; shaped after the mix, it
  // would ring as long as the note.
  decayEnvelope(knock, 0.001, 0.012);
  decayEnvelope(w, 0.003, 0.22);
  w.mix(knock, 0, 0.35);
  return w;
}

Wave bass(double freq, double seconds) {
  Wave w = tone(freq, freq, seconds, Shape::Triangle, 0.006, 0.05);
  Wave sub = tone(freq, freq, seconds, Shape::Sine, 0.006, 0.05);
  // Mixed before the envelope and the filter, so both layers fade and darken as one note.
  w.mix(sub, 0, 0.8);
  decayEnvelope(w, 0.006, 0.5);
  lowpass(w, 900);
  return w;
}

Wave kick() {
  Wave w = tone(150, 45, 0.22, Shape::Sine, 0.001, 0.03);
  decayEnvelope(w, 0.001, 0.09);
  return w;
}

Wave snare(Rng& rng) {
  Wave body = tone(210, 170, 0.16, Shape::Triangle, 0.001, 0.02);
  decayEnvelope(body, 0.001, 0.04);
  Wave rattle = noise(0.18, rng);
  highpass(rattle, 1500);
  decayEnvelope(rattle, 0.001, 0.05);
  body.mix(rattle, 0, 0.7);
  return body;
}

Wave hat(Rng& rng, bool open) {
  Wave w = noise(open ? 0.25 : 0.06, rng);
  highpass(w, 7000);
  decayEnvelope(w, 0.001, open ? 0.08 : 0.015);
  return w;
}

Wave clap(Rng& rng) {
  Wave w = Wave::silence(0.2);
  // The bursts start at 0, 9 and 18 ms, and the last one rings longest. It ends at 0.168 s, inside
  // the 0.2 s of silence laid out for it.
  for (int k = 0; k < 3; ++k) {  // a few hands not quite together
    Wave burst = noise(0.15, rng);
    bandpass(burst, 1200, 1200, 1.2);
    decayEnvelope(burst, 0.001, k == 2 ? 0.04 : 0.008);
    w.mix(burst, k * 0.009);
  }
  return w;
}

}  // namespace assetgen::synth
