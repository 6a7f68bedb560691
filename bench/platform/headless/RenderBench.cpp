// SPDX-License-Identifier: GPL-3.0-or-later
// The game's busiest frame on the headless software renderer, against its two floors: the
// same draw calls replayed straight to SDL, and one plain copy of a full 1024 × 600 picture
// through the same renderer.

#include <benchmark/benchmark.h>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "support/AgainstFloor.hpp"

namespace zz {
namespace {

// An image with soft edges: opaque in the middle, fading to transparent at the border, like
// the game's trimmed art.
ImagePtr sprite(int w, int h, std::uint32_t rgb) {
  auto img = Image::make(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int edge = std::min({x, y, w - 1 - x, h - 1 - y});
      auto a = static_cast<std::uint32_t>(std::min(255, edge * 16));
      img->setPixel32(x, y, a << 24 | rgb);
    }
  return img;
}

std::shared_ptr<Bitmap> place(Stage& stage, ImagePtr img, double x, double y, bool smooth = true) {
  auto b = std::make_shared<Bitmap>(std::move(img), smooth);
  b->setX(x);
  b->setY(y);
  stage.addChild(b);
  return b;
}

// Round 15 on screen: the background, seven items (one tinted), the creature, the bubble,
// ten popups and the meter.
void busyScene(Stage& stage) {
  place(stage, Image::make(512, 300, 0xFF3060C0), 0, 0)->setScale(2);  // background, smoothed
  auto food = sprite(158, 143, 0xE04020);
  for (int i = 0; i < 7; ++i) {
    auto b = place(stage, food, 180 + i * 100, 120 + (i % 3) * 110);
    b->setAlpha(0.9);
  }
  ColorTransform psycho{-0.6, 0.8, -0.2, 0.8, 200, -40, 180, 0};
  stage.getChildAt(3)->setColorTransform(psycho);  // the mushroom's tint on one item
  auto zib = place(stage, sprite(360, 382, 0xF0D020), 487, 215);
  zib->setScaleX(-1);                                  // the creature, swapped to the left
  place(stage, sprite(288, 120, 0xFFFFFF), 415, 406);  // the speech bubble
  for (int i = 0; i < 10; ++i) {
    auto t = std::make_shared<TextField>();
    t->setFormat({"Comic Neue", 24, 0xFFFFFF, true, TextAlign::Center});
    t->setText("+" + std::to_string(10 * (i + 1)));
    t->setX(100 + (i % 5) * 180);
    t->setY(20 + (i / 5) * 520);
    t->setWidth(120);
    t->setHeight(40);
    stage.addChild(t);
  }
  auto meter = std::make_shared<Shape>();  // the 95-pixel strip at the left
  meter->drawRect(0, 0, 95, 600, 0x40C040);
  stage.addChild(meter);
}

// Textures, the tinted copy and the background scaled once, made before the measure.
void warm(HeadlessPlatform& p) {
  for (int i = 0; i < 2; ++i) p.screen().render(p.stage());
}

void BM_BusyFrameAgainstSameCallsToSdl(benchmark::State& state) {
  HeadlessPlatform p;
  busyScene(p.stage());
  warm(p);
  bench::againstFloor(
      state, [&] { p.screen().render(p.stage()); }, [&] { p.screen().replayLast(); });
}
BENCHMARK(BM_BusyFrameAgainstSameCallsToSdl)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_BusyFrameAgainstOneFullCopy(benchmark::State& state) {
  HeadlessPlatform p;
  busyScene(p.stage());
  warm(p);
  Stage plain;
  place(plain, Image::make(1024, 600, 0xFF3060C0), 0, 0, false);
  HeadlessScreen plainScreen;
  plainScreen.render(plain);
  bench::againstFloor(
      state, [&] { p.screen().render(p.stage()); }, [&] { plainScreen.render(plain); });
}
BENCHMARK(BM_BusyFrameAgainstOneFullCopy)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace zz
