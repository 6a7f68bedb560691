// SPDX-License-Identifier: GPL-3.0-or-later
// The game's effects and bonus jingles, each made from the synthesizer's parts.
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "SoundRecipes.hpp"
#include "Synth.hpp"

namespace assetgen {

namespace {

using namespace synth;

// Builds a sound effect from its clip name. effectFor looks the whole name up in a table of
// recipes first, and only if that fails splits off the trailing number that numberOf reads and
// tries the numbered groups. Recipes layer tones and noise: each part is filtered and shaped, then
// mixed in at a start time in seconds. Random parts draw from one generator that effectFor
// constructs from the clip name and passes down. A name without trailing digits counts as number
// 0, which no group accepts.
int numberOf(std::string_view clip) {
  std::size_t digits = clip.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(clip[digits - 1]))) --digits;
  return digits < clip.size() ? std::stoi(std::string(clip.substr(digits))) : 0;
}

// Notes played one after another: (MIDI note, start in beats, length in beats).
struct Note {
  double pitch, start, length;
};
// Turns beats into seconds and MIDI notes into frequencies before calling the voice. With a beat
// of 0.12, the note {95, 1, 1} starts at 0.12 s and is asked to last 0.12 s. Notes with the same
// start sound together as a chord.
Wave melody(const std::vector<Note>& notes, double beat,
            const std::function<Wave(double, double)>& voice) {
  Wave w;
  for (const Note& n : notes) w.mix(voice(midi(n.pitch), n.length * beat), n.start * beat);
  return w;
}

Wave munch(Rng& rng, int number) {
  Wave w = Wave::silence(0.1);
  // Gives 2 to 4 bites: number 4 has 2 + 4 % 3 = 3.
  int bites = 2 + number % 3;
  double at = 0;
  for (int i = 0; i < bites; ++i) {
    Wave crunch = noise(rng.uniform(0.06, 0.1), rng);
    double centre = rng.uniform(900, 2400);
    bandpass(crunch, centre, centre * 0.7, 1.4);
    decayEnvelope(crunch, 0.003, rng.uniform(0.015, 0.03));
    w.mix(crunch, at, 1.6);
    // Steps are longer than the longest crunch, 0.1 s, so bites stay apart.
    at += rng.uniform(0.11, 0.17);
  }
  double hum = 150 + number * 9;  // a contented "mmm"
  // Uses `at` after the loop, so the hum outlasts the bites however many there were. Number 4 hums
  // from 186 Hz up to about 208 Hz.
  Wave mmm = tone(hum, hum * 1.12, at + 0.15, Shape::Saw, 0.03, 0.1, 5, 0.4);
  lowpass(mmm, 500);
  w.mix(mmm, 0.02, 0.5);
  return w;
}

// Three overlapping layers: a short pop, then noise from 0.02 s and a falling whistle from 0.05 s.
// The number raises only the starting pitches: for 2 the noise sweeps from 3200 down to 500 and
// the whistle falls from 1060 to 300.
Wave spit(Rng& rng, int number) {
  Wave pop = tone(420, 90, 0.05, Shape::Sine, 0.001, 0.01);
  Wave burst = noise(0.3, rng);
  bandpass(burst, 2600 + number * 300, 500, 1.5);
  decayEnvelope(burst, 0.01, 0.08);
  Wave w = pop;
  w.mix(burst, 0.02, 2.0);
  Wave whistle = tone(900 + number * 80, 300, 0.25, Shape::Sine, 0.01, 0.05);
  w.mix(whistle, 0.05, 0.25);
  return w;
}

// The second tone runs an octave lower, at half the frequency and half the level, to give the
// bounce some weight. Both follow the same glide, so they stay in tune throughout.
Wave boing(double from, double to, double seconds) {
  Wave w = tone(from, to, seconds, Shape::Sine, 0.004, seconds * 0.4, 12, 0.6);
  Wave body = tone(from * 0.5, to * 0.5, seconds, Shape::Triangle, 0.004, seconds * 0.4, 12, 0.6);
  w.mix(body, 0, 0.5);
  return w;
}

Wave swoosh(Rng& rng, double seconds, double from, double to) {
  Wave w = noise(seconds, rng);
  bandpass(w, from, to, 2.2);
  for (std::size_t i = 0; i < w.samples.size(); ++i) {  // swells and fades
    // t runs from 0 to just under 1, so the sine is 0 at the start, 1 halfway and almost 0 at the
    // end. The middle is thus raised 2.5 times while both ends stay quiet.
    double t = double(i) / double(w.samples.size());
    w.samples[i] = static_cast<float>(w.samples[i] * std::sin(3.14159265 * t) * 2.5);
  }
  return w;
}

// High, airy noise: shimmer, frost, a cymbal.
Wave air(Rng& rng, double seconds, double cutoff, double attack, double decay) {
  Wave w = noise(seconds, rng);
  highpass(w, cutoff);
  decayEnvelope(w, attack, decay);
  return w;
}

// The voice ignores a note's length; `ring` alone sets how long each bell sounds.
Wave bells(const std::vector<Note>& notes, double beat, double ring) {
  return melody(notes, beat, [ring](double f, double) { return bell(f, ring); });
}

// Short notes are held for at least 0.35 s so that quick tunes still ring: one beat of 0.07 s
// becomes 0.35 s, while two beats of 0.3 s stay at 0.6 s.
Wave mallets(const std::vector<Note>& notes, double beat) {
  return melody(notes, beat, [](double f, double len) { return marimba(f, std::max(len, 0.35)); });
}

Wave crowd(Rng& rng) {
  // Leaves room for the latest voice, which can start at 0.4 s and last 2.1 s, ending at 2.5 s.
  Wave w = Wave::silence(2.6);
  for (int v = 0; v < 36; ++v) {  // voices cheering "aah", each its own pitch and timing
    double f = rng.uniform(170, 420), start = rng.uniform(0, 0.4);
    Wave voice = tone(f, f * rng.uniform(0.9, 1.2), rng.uniform(1.4, 2.1), Shape::Saw, 0.2, 0.6,
                      rng.uniform(4, 7), 0.5);
    bandpass(voice, rng.uniform(700, 1100), rng.uniform(800, 1300), 3);
    w.mix(voice, start, 0.5);
  }
  for (int c = 0; c < 40; ++c) w.mix(clap(rng), rng.uniform(0.1, 2.2), 0.5);
  return w;
}

Wave clockRing(Rng& rng) {
  Wave ring = Wave::silence(1.4);
  // Strikes come 0.04 s apart, 25 a second, the same figure the tremolo is given. The last one
  // starts at 29 * 0.04 = 1.16 s.
  for (int k = 0; k < 30; ++k) ring.mix(bell(2100 + rng.uniform(-20, 20), 0.25), k * 0.04, 0.5);
  tremolo(ring, 25, 0.4);
  for (std::size_t i = 0; i < ring.samples.size(); ++i) {
    double t = double(i) / SAMPLE_RATE;
    // The factor is 1 at 1.1 s, so the fade begins without a jump; by 1.4 s it is down to about
    // 0.03.
    if (t > 1.1) ring.samples[i] = static_cast<float>(ring.samples[i] * std::exp(-(t - 1.1) * 12));
  }
  return ring;
}

Wave alarm() {  // two soft beeps a second, made to loop without a seam
  Wave w = Wave::silence(1.0);
  // Each half second holds an 880 Hz beep at 0 and a 660 Hz beep at 0.22 s. The last one starts at
  // 0.72 s and lasts 0.18 s, which leaves a pause before the loop point.
  for (double at : {0.0, 0.5}) {
    Wave beep = tone(880, 880, 0.18, Shape::Square, 0.01, 0.03);
    Wave low = tone(660, 660, 0.18, Shape::Square, 0.01, 0.03);
    lowpass(beep, 3000);
    lowpass(low, 3000);
    w.mixLooped(beep, at);
    w.mixLooped(low, at + 0.22);
  }
  return w;
}

// Built on the first call and kept for later ones. Keys must equal the clip name exactly. Recipes
// that need no randomness still take the generator, so that all fit one function type.
const std::map<std::string, std::function<Wave(Rng&)>>& namedEffects() {
  static const std::map<std::string, std::function<Wave(Rng&)>> EFFECTS = {
      {"hint",
       [](Rng&) {
         return bells({{88, 0, 1}, {95, 1, 1}}, 0.12, 0.8);
       }},
      {"click",
       [](Rng&) {
         Wave w = marimba(1760, 0.06);
         // The note is only 0.06 s long, so its edges are faded to avoid a hard step.
         w.fadeEdges(0.002);
         return w;
       }},
      {"colorChange",
       [](Rng& rng) {
         Wave w = bells({{84, 0, 1},
                         {86, 1, 1},
                         {88, 2, 1},
                         {91, 3, 1},
                         {93, 4, 1},
                         {96, 5, 1},
                         {98, 6, 1},
                         {100, 7, 2}},
                        0.055, 0.5);
         w.mix(air(rng, 0.6, 8000, 0.2, 0.15), 0, 0.3);
         return w;
       }},
      {"flyOut",
       [](Rng& rng) {
         Wave w = swoosh(rng, 0.4, 3500, 400);
         w.mix(tone(1200, 300, 0.35, Shape::Sine, 0.01, 0.1), 0, 0.3);
         return w;
       }},
      {"highscore",
       [](Rng& rng) {
         Wave w = melody({{72, 0, 1}, {76, 1, 1}, {79, 2, 1}, {84, 3, 4}}, 0.11,
                         [&](double f, double len) {
                           // The extra 0.15 s lets each note run into the next: a one-beat note
                           // lasts 0.26 s while the next starts after 0.11 s.
                           Wave n = tone(f, f, len + 0.15, Shape::Saw, 0.01, 0.12, 5, 0.1);
                           lowpass(n, 3000);
                           return n;
                         });
         // The bell chord on beat 3 starts at 3 * 0.11 = 0.33 s, together with the long last note
         // and the burst of air below. A change of beat must also change that 0.33.
         w.mix(bells({{84, 3, 1}, {88, 3, 1}, {91, 3, 1}}, 0.11, 1.2), 0, 0.6);
         w.mix(air(rng, 1.0, 6000, 0.002, 0.3), 0.33, 0.4);
         return w;
       }},
      {"crowd", crowd},
      {"poing",
       [](Rng&) {
         Wave w = tone(260, 780, 0.55, Shape::Triangle, 0.003, 0.25, 18, 1.5);
         decayEnvelope(w, 0.003, 0.25);
         return w;
       }},
      {"clockRing", clockRing},
      {"bgSwap", [](Rng& rng) { return swoosh(rng, 0.7, 300, 4000); }},
      {"comboTune",
       [](Rng&) {
         return mallets({{72, 0, 1}, {76, 1, 1}, {79, 2, 1}, {84, 3, 1}, {88, 4, 3}}, 0.07);
       }},
      {"bonus",
       [](Rng&) {  // a present: "ta-da"
         Wave w = bells({{79, 0, 1}, {84, 1, 3}, {88, 1, 3}, {91, 1, 3}}, 0.14, 1.0);
         w.mix(mallets({{79, 0, 1}, {84, 1, 3}}, 0.14), 0, 0.6);
         return w;
       }},
      {"freeze",
       [](Rng& rng) {
         Wave w = bells({{100, 0, 1}, {96, 1, 1}, {93, 2, 1}, {89, 3, 1}, {84, 4, 3}}, 0.09, 0.9);
         w.mix(air(rng, 1.0, 9000, 0.05, 0.3), 0, 0.4);
         return w;
       }},
      {"chaos",
       [](Rng& rng) {
         Wave w;
         for (int i = 0; i < 10; ++i) {
           double f = midi(60 + rng.below(24));
           // Notes start 0.08 s apart but last 0.12 s, so neighbours overlap.
           w.mix(tone(f, f * rng.uniform(0.7, 1.4), 0.12, Shape::Square, 0.005, 0.03), i * 0.08,
                 0.6);
         }
         lowpass(w, 2500);
         return w;
       }},
      {"mono",
       [](Rng&) {
         Wave w = tone(midi(67), midi(67), 0.6, Shape::Sine, 0.01, 0.3, 6, 0.3);
         // Twelve semitones higher, a quiet octave over the main tone.
         w.mix(tone(midi(79), midi(79), 0.6, Shape::Sine, 0.01, 0.3, 6, 0.3), 0, 0.3);
         return w;
       }},
      {"poison",
       [](Rng&) {  // "uh-oh"
         Wave w = tone(midi(67), midi(66), 0.22, Shape::Square, 0.01, 0.05);
         // The second syllable starts at 0.26 s, just after the first ends at 0.22 s.
         w.mix(tone(midi(63), midi(60), 0.45, Shape::Square, 0.01, 0.2, 5, 0.3), 0.26);
         lowpass(w, 1400);
         return w;
       }},
      {"promotion",
       [](Rng&) {
         Wave w = mallets({{72, 0, 1}, {76, 1, 1}, {79, 2, 1}, {84, 3, 1}, {88, 4, 1}, {91, 5, 4}},
                          0.08);
         // Beat 5 puts this chord at 0.4 s, on the last mallet note.
         w.mix(bells({{84, 5, 1}, {88, 5, 1}, {91, 5, 1}, {96, 5, 1}}, 0.08, 1.2), 0, 0.6);
         return w;
       }},
      {"psycho",
       [](Rng&) {
         Wave w = tone(220, 330, 1.1, Shape::Saw, 0.02, 0.3, 3, 2.0);
         bandpass(w, 400, 3000, 4);
         tremolo(w, 7, 0.5);
         return w;
       }},
      {"rainbow",
       [](Rng&) {
         std::vector<Note> up;
         const int SCALE[] = {0, 2, 4, 5, 7, 9, 11};
         for (int i = 0; i < 14; ++i)
           up.push_back({72.0 + (i / 7) * 12 + SCALE[i % 7], double(i), i == 13 ? 4.0 : 1.0});
         return bells(up, 0.05, 0.7);
       }},
      {"birthday",
       [](Rng&) {  // the start of the birthday song
         return mallets(
             {{67, 0, 0.75}, {67, 0.75, 0.25}, {69, 1, 1}, {67, 2, 1}, {72, 3, 1}, {71, 4, 2}},
             0.3);
       }},
      {"alarm", [](Rng&) { return alarm(); }},
  };
  return EFFECTS;
}

}  // namespace

// Returns nullopt for a name that is neither in the table nor a known group followed by a number
// above 0.
std::optional<Wave> effectFor(std::string_view clip) {
  Rng rng(clip);
  auto found = namedEffects().find(std::string(clip));
  if (found != namedEffects().end()) return found->second(rng);
  int number = numberOf(clip);
  // Cuts off as many characters as the number has when printed: "jump12" loses two and leaves
  // "jump". A padded "yum05" loses only one and leaves "yum0", which matches no group.
  std::string_view group =
      clip.substr(0, clip.size() - (number > 0 ? std::to_string(number).size() : 0));
  if (number <= 0) return std::nullopt;
  if (group == "yum") return munch(rng, number);
  if (group == "spit") return spit(rng, number);
  // Higher numbers jump higher and longer: 3 glides from 250 to 700 Hz in 0.28 s.
  if (group == "jump") return boing(160 + number * 30, 520 + number * 60, 0.22 + number * 0.02);
  return std::nullopt;
}

}  // namespace assetgen
