// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "Wave.hpp"

namespace assetgen {

// The creatures' voice: speech synthesis tuned bright and quick, then lifted in pitch and
// formants so that it sounds like a small child. The speech engine is one per process and
// not thread-safe: make one Speaker and use it from one thread only.
class Speaker {
 public:
  // The engine's speaking rate in words a minute, before the lift.
  static constexpr int RATE = 150;

  // `voice`: the engine's voice with its variant ("en-us+f4", "fr+f4").
  explicit Speaker(const std::string& voice);
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // Says `text` (UTF-8, in the voice's language) and returns the clip, trimmed of its leading
  // and trailing silence. `excitement` from 0 to 1 raises the pitch and widens the melody;
  // `rate` speeds the voice up or slows it down. A word in [[ ]] is read as the engine's
  // phonemes (where the engine stresses a word wrongly). Throws on engine failure.
  Wave say(std::string_view text, double excitement = 0.5, int rate = RATE);
  // Speaks in another voice from now on.
  void setVoice(const std::string& voice);

 private:
  int _rate = 0;
};

}  // namespace assetgen
