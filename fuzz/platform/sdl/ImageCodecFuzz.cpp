// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes found as a picture file. Decoding either refuses with a reason or gives an
// image whose every pixel can be read. A crash, a hang or a sanitizer report is a fault.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sdl/ImageCodec.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string why;
  zz::ImagePtr image =
      zz::ImageCodec::decode(std::string_view(reinterpret_cast<const char*>(data), size), why);
  if (!image) {
    if (why.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  const std::uint8_t* pixels = image->data();
  unsigned sum = 0;
  for (std::size_t i = 0; i < std::size_t(image->width()) * image->height() * 4; ++i)
    sum += pixels[i];
  volatile unsigned kept = sum;
  (void)kept;
  return 0;
}
