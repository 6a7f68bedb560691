// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps SDL's video, image and font libraries started while at least one holder lives; the
// window and the headless screen each hold one. `headless` asks for the dummy video driver
// (no window system needed) when the holder is the first. A first holder that is not
// headless needs a display: with no window system to talk to, SDL falls back to a driver
// that draws nowhere and the game would run unseen, so that is refused (std::runtime_error)
// unless SDL's own video driver setting asked for such a driver.

namespace zz {

class SdlLibraries {
 public:
  explicit SdlLibraries(bool headless);
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;

 private:
  static inline int _holders = 0;
};

}  // namespace zz
