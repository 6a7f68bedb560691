// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Rng.hpp"
#include "Wave.hpp"

// The small synthesizer that plays the game's music and makes its effects: oscillators, a few
// filters and envelopes, and the instruments built from them. Every function returns a mono
// wave; chance comes only from the Rng passed in.
namespace assetgen::synth {

enum class Shape { Sine, Triangle, Square, Saw };

// The frequency of a MIDI note number (69 = A 440 Hz).
double midi(double note);

// A tone gliding exponentially from f0 to f1, with an attack and release ramp and an optional
// vibrato (rate in Hz, depth in semitones).
Wave tone(double f0, double f1, double seconds, Shape shape, double attack = 0.005,
          double release = 0.02, double vibratoHz = 0, double vibratoDepth = 0);
Wave noise(double seconds, Rng& rng);

// Filters, in place.
void lowpass(Wave& wave, double cutoffHz);
void highpass(Wave& wave, double cutoffHz);
// A resonant band-pass whose centre glides exponentially from f0 to f1.
void bandpass(Wave& wave, double f0, double f1, double q);

// Shapes the level over the whole wave: exponential decay with time constant `decay`
// seconds after an attack ramp.
void decayEnvelope(Wave& wave, double attack, double decay);
// Multiplies by a tremolo of `hz` between 1 - depth and 1.
void tremolo(Wave& wave, double hz, double depth);

// Instruments.
Wave pluck(double freq, double seconds, Rng& rng);  // a plucked string
Wave bell(double freq, double seconds);             // a bright bell
Wave marimba(double freq, double seconds);          // a soft mallet
Wave bass(double freq, double seconds);             // a round bass note
Wave kick();
Wave snare(Rng& rng);
Wave hat(Rng& rng, bool open);
Wave clap(Rng& rng);

}  // namespace assetgen::synth
