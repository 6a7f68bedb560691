// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes read as a packed-sheet description, through the loader the game uses, and
// every frame of a description that reads redrawn into a target smaller than the frame and
// into one larger. A sheet that fails with its error event is fine; a crash, a hang or a
// sanitizer report is a fault.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "gfx/PackedSpriteSheet.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "platform/runtime/PackagedFiles.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A folder of this process's own: fuzzers run side by side must not write one another's file.
  static const std::filesystem::path folder = [] {
    auto f =
        std::filesystem::temp_directory_path() / ("zz-fuzz-packed-" + std::to_string(getpid()));
    std::filesystem::create_directories(f);
    zz::PackagedFiles::setFolder(f);
    return f;
  }();
  std::ofstream(folder / "sheet.xml", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  zz::HeadlessRuntime rt;
  auto sheet =
      std::make_shared<zz::PackedSpriteSheet>(zz::Image::make(64, 48, 0xFF00FF00), "sheet.xml");
  rt.advance(0);
  auto small = zz::Image::make(7, 5);
  auto large = zz::Image::make(100, 90);
  for (int i = 0; i < sheet->length() && i < 64; ++i) {
    sheet->drawTileOutSide(i, *small);
    sheet->drawTileOutSide(i, *large);
  }
  sheet->gotoAndPlay(1, sheet->length());
  sheet->next();
  return 0;
}
