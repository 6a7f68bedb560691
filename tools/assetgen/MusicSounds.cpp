// SPDX-License-Identifier: GPL-3.0-or-later
// The two music pieces: a cheerful main theme that loops without a seam, and the game-over
// tune.
#include <cmath>
#include <vector>

#include "SoundRecipes.hpp"
#include "Synth.hpp"

namespace assetgen {

namespace {

using namespace synth;

// One beat lasts a whole number of samples, so that the 48 bars of the loop end exactly on a
// sample and the loop body plus the 0.998 s intro lasts a little over the 88.25 s the sound
// configuration gives as the loop's end.
constexpr int BEAT_SAMPLES = 20050;  // 131.97 beats a minute
constexpr int BARS = 48;
constexpr double BEAT = double(BEAT_SAMPLES) / SAMPLE_RATE;
constexpr int INTRO_SAMPLES = 44012;  // 0.998 s

struct Note {
  double start, length, pitch;  // in beats from the section's start; MIDI pitch
};

// Three eight-bar sections, played A B A C B A; their chords (MIDI roots) and tunes.
struct Section {
  std::vector<std::vector<int>> chords;  // one triad per bar
  std::vector<Note> tune;
};

const std::vector<int> C = {60, 64, 67}, G = {55, 59, 62}, Am = {57, 60, 64}, F = {53, 57, 60},
                       Em = {52, 55, 59};

const Section SECTION_A = {
    {C, G, Am, F, C, G, F, G},
    {{0, 1, 76},  {1, 1, 79},  {2, 1, 84},    {3, 1, 79},      {4, 1, 79},      {5, 1, 74},
     {6, 2, 71},  {8, 1, 72},  {9, 1, 76},    {10, 1.5, 81},   {11.5, 0.5, 79}, {12, 1, 77},
     {13, 1, 76}, {14, 2, 74}, {16, 0.5, 76}, {16.5, 0.5, 77}, {17, 1, 79},     {18, 1, 84},
     {19, 1, 79}, {20, 1, 81}, {21, 1, 79},   {22, 2, 74},     {24, 1, 77},     {25, 1, 81},
     {26, 1, 79}, {27, 1, 77}, {28, 1, 74},   {29, 1, 76},     {30, 1, 74},     {31, 1, 71}}};
const Section SECTION_B = {{F, G, Em, Am, F, G, C, C},
                           {{0, 1.5, 81},   {1.5, 0.5, 79}, {2, 1, 77},  {3, 1, 72},  {4, 1.5, 79},
                            {5.5, 0.5, 77}, {6, 2, 74},     {8, 1, 76},  {9, 1, 79},  {10, 2, 83},
                            {12, 1, 84},    {13, 1, 83},    {14, 2, 81}, {16, 1, 77}, {17, 1, 81},
                            {18, 1, 84},    {19, 1, 81},    {20, 1, 83}, {21, 1, 79}, {22, 1, 74},
                            {23, 1, 79},    {24, 3, 84},    {28, 1, 79}, {29, 1, 76}, {30, 2, 72}}};
const Section SECTION_C = {
    {Am, F, C, G, Am, F, G, G},
    {{0, 1, 69},  {1, 1, 72},  {2, 2, 76},  {4, 1, 77},  {5, 1, 76},  {6, 2, 72},
     {8, 1, 67},  {9, 1, 72},  {10, 2, 76}, {12, 3, 74}, {16, 1, 76}, {17, 1, 77},
     {18, 2, 79}, {20, 1, 81}, {21, 1, 79}, {22, 2, 77}, {24, 1, 79}, {25, 1, 81},
     {26, 2, 83}, {28, 1, 86}, {29, 1, 83}, {30, 1, 79}, {31, 1, 74}}};

Wave lead(double freq, double seconds) {
  Wave w = marimba(freq, seconds + 0.3);
  Wave sing = tone(freq, freq, seconds * 0.95, Shape::Square, 0.01, 0.06, 5.5, 0.12);
  lowpass(sing, 2400);
  w.mix(sing, 0, 0.22);
  return w;
}

// Lays one section into the looped body from bar `firstBar`, the tune an octave up or not.
void playSection(Wave& body, const Section& s, int firstBar, int transpose, Rng& rng,
                 bool turnaround) {
  double at0 = firstBar * 4 * BEAT;
  for (const Note& n : s.tune)
    body.mixLooped(lead(midi(n.pitch + transpose), n.length * BEAT), at0 + n.start * BEAT, 0.5,
                   0.15);
  for (int bar = 0; bar < 8; ++bar) {
    const std::vector<int>& chord = s.chords[bar];
    double barAt = at0 + bar * 4 * BEAT;
    const int ARPEGGIO[] = {0, 1, 2, 3, 2, 1, 2, 3};  // 3 is the root an octave up
    for (int e = 0; e < 8; ++e) {
      int step = ARPEGGIO[e];
      int pitch = step == 3 ? chord[0] + 12 : chord[step];
      body.mixLooped(pluck(midi(pitch), 0.5, rng), barAt + e * BEAT / 2, 0.28, -0.35);
    }
    int root = chord[0] - 24 + (chord[0] < 57 ? 12 : 0);
    for (const Note& b : {Note{0, 1.5, 0}, Note{1.5, 0.5, 12}, Note{2, 1.5, 0}, Note{3.5, 0.5, 12}})
      body.mixLooped(bass(midi(root + b.pitch), b.length * BEAT), barAt + b.start * BEAT, 0.55, 0);

    bool fill = turnaround && bar == 7;
    body.mixLooped(kick(), barAt, 0.8);
    body.mixLooped(kick(), barAt + 2 * BEAT, 0.8);
    if (bar % 2 == 1) body.mixLooped(kick(), barAt + 2.5 * BEAT, 0.5);
    body.mixLooped(snare(rng), barAt + BEAT, 0.45, 0.1);
    if (!fill) body.mixLooped(snare(rng), barAt + 3 * BEAT, 0.45, 0.1);
    for (int e = 0; e < 8; ++e)
      body.mixLooped(hat(rng, e == 7 && bar % 4 == 3), barAt + e * BEAT / 2, e % 2 ? 0.12 : 0.2,
                     0.3);
    if (fill)  // a snare run back into the top
      for (double beat : {2.5, 3.0, 3.25, 3.5, 3.75})
        body.mixLooped(snare(rng), barAt + beat * BEAT, 0.3 + (beat - 2.5) * 0.2, 0.1);
    if (bar % 4 == 0)  // a sparkle at the start of every phrase
      body.mixLooped(bell(midi(chord[2] + 24), 1.2), barAt, 0.12, 0.5);
  }
}

}  // namespace

Wave mainTheme() {
  Rng rng("mainLoop");
  Wave body;
  body.channels = 2;
  body.samples.assign(static_cast<std::size_t>(BARS) * 4 * BEAT_SAMPLES * 2, 0.0f);
  const Section* order[] = {&SECTION_A, &SECTION_B, &SECTION_A, &SECTION_C, &SECTION_B, &SECTION_A};
  for (int i = 0; i < 6; ++i) playSection(body, *order[i], i * 8, (i == 2) ? 12 : 0, rng, i == 5);

  // The intro is the loop's own last 0.998 s, so the file starts with the turnaround, and its
  // end runs into the loop start exactly as the loop's end does.
  Wave piece;
  piece.channels = 2;
  piece.samples.assign(body.samples.end() - INTRO_SAMPLES * 2, body.samples.end());
  piece.samples.insert(piece.samples.end(), body.samples.begin(), body.samples.end());
  piece.normalise(0.16, 0.89);
  for (int i = 0; i < SAMPLE_RATE / 100; ++i)  // only the very start fades in
    for (int c = 0; c < 2; ++c) piece.samples[i * 2 + c] *= float(i) / (SAMPLE_RATE / 100);
  return piece;
}

Wave gameOverTheme() {
  Rng rng("die");
  const double beat = 0.5;
  Wave w = Wave::silence(4.6, 2);
  const Note sad[] = {{0, 1, 67}, {1, 1, 66}, {2, 1, 65}, {3, 2.5, 64}};
  for (const Note& n : sad) {
    Wave voice = tone(midi(n.pitch), midi(n.pitch - (n.length > 2 ? 0.6 : 0.2)), n.length * beat,
                      Shape::Square, 0.02, 0.15, n.length > 2 ? 5 : 0, n.length > 2 ? 0.35 : 0);
    lowpass(voice, 1300);
    w.mix(voice, n.start * beat, 0.5, 0.1);
    w.mix(bass(midi(n.pitch - 24), n.length * beat), n.start * beat, 0.5, 0);
  }
  // ...and a hopeful little "plink" to say: try again!
  w.mix(marimba(midi(72), 0.6), 6.0 * beat, 0.6, -0.2);
  w.mix(marimba(midi(79), 0.8), 6.5 * beat, 0.6, 0.2);
  w.mix(bell(midi(84), 1.2), 6.5 * beat, 0.2, 0.3);
  w.normalise(0.16, 0.89);
  w.fadeEdges(0.01);
  return w;
}

}  // namespace assetgen
