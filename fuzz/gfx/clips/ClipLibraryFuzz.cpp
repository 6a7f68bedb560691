// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes read as a clip library, every image path answered with a small image, and
// every symbol of a library that reads made into a clip and played a few frames. Refusing the
// input with zz::Error is fine; anything else escaping, a crash or a sanitizer report is a fault.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Error.hpp"
#include "gfx/clips/ClipLibrary.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  auto images = [](const std::string& path, std::string& why) -> zz::ImagePtr {
    if (path.size() % 2) {
      why = "no such file";
      return nullptr;
    }
    return zz::Image::make(3, 2, 0xFF00FF00);
  };
  try {
    auto lib = zz::ClipLibrary::read(text, "fuzz.xml", images);
    for (const auto& name : lib->symbols()) {
      auto clip = lib->create(name);
      clip->gotoAndPlay(clip->totalFrames());
      for (int i = 0; i < 3; ++i) zz::MovieClip::advanceAll();
    }
  } catch (const zz::Error&) {
  }
  return 0;
}
