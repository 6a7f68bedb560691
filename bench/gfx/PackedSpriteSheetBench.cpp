// SPDX-License-Identifier: GPL-3.0-or-later
// Redrawing one trimmed creature frame (a 329 × 301 picture inside its 360 × 382 frame, as the
// generated sheets have them) with drawTileOutSide, against the floor: one plain copy of a
// whole 360 × 382 image.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "gfx/PackedSpriteSheet.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "support/ScopedGlobals.hpp"

namespace zz {
namespace {

constexpr int FRAME_W = 360, FRAME_H = 382;

ImagePtr packedImage() {
  auto image = Image::make(1024, 1024);
  image->fillRect({0, 0, 1024, 1024}, 0xFF40A0E0);
  return image;
}

// A sheet over a one-frame description written into a scratch package folder.
std::shared_ptr<PackedSpriteSheet> trimmedSheet(HeadlessRuntime& rt) {
  const auto folder = std::filesystem::temp_directory_path() / "zz-bench-packed";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "sheet.xml")
      << R"(<TextureAtlas><SubTexture name="yellow_0001_idle" x="665" y="300" width="329" )"
         R"(height="301" frameX="-14" frameY="-69" frameWidth="360" frameHeight="382"/></TextureAtlas>)";
  const test::ScopedPackageFolder package(folder);
  auto sheet = std::make_shared<PackedSpriteSheet>(packedImage(), "sheet.xml");
  rt.advance(0);
  return sheet;
}

void BM_DrawTrimmedFrame(benchmark::State& state) {
  HeadlessRuntime rt;
  auto sheet = trimmedSheet(rt);
  auto target = Image::make(FRAME_W, FRAME_H);
  if (sheet->length() != 1) state.SkipWithError("the description did not load");
  for (auto _ : state) {
    benchmark::DoNotOptimize(sheet->drawTileOutSide(0, *target));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawTrimmedFrame);

void BM_CopyWholeFrame(benchmark::State& state) {
  auto source = Image::make(FRAME_W, FRAME_H, 0xFF40A0E0);
  auto target = Image::make(FRAME_W, FRAME_H);
  for (auto _ : state) {
    target->copyPixels(*source, {0, 0, FRAME_W, FRAME_H}, 0, 0);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyWholeFrame);

}  // namespace
}  // namespace zz
