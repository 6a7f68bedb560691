// SPDX-License-Identifier: GPL-3.0-or-later
#include "Speaker.hpp"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace assetgen {

namespace {

// The engine hands its samples to a callback without a context of its own; the one Speaker
// collects them here while it speaks.
std::vector<short>* collected = nullptr;

int collect(short* samples, int count, espeak_EVENT*) {
  if (samples && collected) collected->insert(collected->end(), samples, samples + count);
  return 0;
}

// Resampling by this much more than the rate change lifts the voice's pitch and formants
// together, the way a smaller throat would.
constexpr double CHILD_SHIFT = 1.22;

}  // namespace

Speaker::Speaker(const std::string& voice) {
  _rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
  if (_rate <= 0) throw std::runtime_error("cannot start the speech engine");
  espeak_SetSynthCallback(collect);
  setVoice(voice);
}

void Speaker::setVoice(const std::string& voice) {
  if (espeak_SetVoiceByName(voice.c_str()) != EE_OK)
    throw std::runtime_error("the speech engine has no voice " + voice);
}

Speaker::~Speaker() { espeak_Terminate(); }

Wave Speaker::say(std::string_view text, double excitement, int rate) {
  std::vector<short> raw;
  collected = &raw;
  espeak_SetParameter(espeakRATE, rate, 0);  // slowed here, since the lift speeds it up
  espeak_SetParameter(espeakPITCH, static_cast<int>(58 + 22 * excitement), 0);
  espeak_SetParameter(espeakRANGE, static_cast<int>(70 + 30 * excitement), 0);
  espeak_SetParameter(espeakWORDGAP, 0, 0);
  std::string line(text);
  espeak_ERROR status = espeak_Synth(line.c_str(), line.size() + 1, 0, POS_CHARACTER, 0,
                                     espeakCHARS_UTF8 | espeakPHONEMES, nullptr, nullptr);
  espeak_Synchronize();
  collected = nullptr;
  if (status != EE_OK || raw.empty()) throw std::runtime_error("cannot say \"" + line + "\"");

  // Trim the silence round the words.
  auto loud = [](short s) { return std::abs(s) > 300; };
  auto first = std::find_if(raw.begin(), raw.end(), loud);
  auto last = std::find_if(raw.rbegin(), raw.rend(), loud).base();
  if (first >= last) throw std::runtime_error("\"" + line + "\" came out silent");

  double step = double(_rate) * CHILD_SHIFT / SAMPLE_RATE;  // source samples per output sample
  std::size_t length = static_cast<std::size_t>(double(last - first) / step);
  Wave voice = Wave::silence(double(length) / SAMPLE_RATE + 0.06);
  for (std::size_t i = 0; i < length; ++i) {
    double at = double(i) * step;
    std::size_t k = static_cast<std::size_t>(at);
    double frac = at - double(k);
    double a = first[static_cast<long>(k)];
    double b = (first + static_cast<long>(k) + 1 < last) ? first[static_cast<long>(k) + 1] : a;
    voice.samples[i + SAMPLE_RATE / 100] = static_cast<float>((a + (b - a) * frac) / 32768.0);
  }
  return voice;
}

}  // namespace assetgen
