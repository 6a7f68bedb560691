#pragma once
// Keeps SDL's video, image and font libraries started while at least one holder lives; the
// window and the headless screen each hold one. `headless` asks for the dummy video driver
// (no window system needed) when the holder is the first.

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
