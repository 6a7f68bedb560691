#pragma once

#include <string_view>

#include "Wave.hpp"

namespace assetgen {

// The creatures' voice: speech synthesis tuned bright and quick, then lifted in pitch and
// formants so that it sounds like a small child. The speech engine is one per process and
// not thread-safe: make one Speaker and use it from one thread only.
class Speaker {
 public:
  Speaker();
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // Says `text` (English) and returns the clip, trimmed of its leading and trailing silence.
  // `excitement` from 0 to 1 raises the pitch and widens the melody. Throws on engine failure.
  Wave say(std::string_view text, double excitement = 0.5);

 private:
  int _rate = 0;
};

}  // namespace assetgen
