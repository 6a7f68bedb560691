// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/display/ColorTransform.hpp"
#include "platform/display/Image.hpp"

namespace zz {
namespace {

TEST(Image, CopyPixelsReplacesAlphaIncludedAndClips) {
  Image sheet(4, 2, 0xFF00FF00);
  sheet.setPixel32(1, 0, 0x00000000);  // a transparent pixel in the source
  Image canvas(3, 3, 0xFFFF0000);
  auto before = canvas.version();
  canvas.copyPixels(sheet, {0, 0, 2, 2}, 2, 2);  // only (2, 2) lands inside
  EXPECT_EQ(canvas.getPixel32(2, 2), 0xFF00FF00u);
  EXPECT_EQ(canvas.getPixel32(1, 1), 0xFFFF0000u);
  EXPECT_GT(canvas.version(), before) << "renderers must see the change";
  canvas.copyPixels(sheet, {-1, 0, 3, 1}, 0, 0);  // source clipped on the left: lands at x 1
  EXPECT_EQ(canvas.getPixel32(0, 0), 0xFFFF0000u);
  EXPECT_EQ(canvas.getPixel32(1, 0), 0xFF00FF00u);
  EXPECT_EQ(canvas.getPixel32(2, 0), 0x00000000u) << "a transparent pixel replaces, not blends";
}

// A deferred drawing is made once, by whatever touches the pixels first, before that touch;
// one replaced before anyone looked is never made; a disposed image makes none.
TEST(Image, DeferredDrawingIsMadeOnceBeforeThePixelsAreUsed) {
  int made = 0;
  auto paintRed = [&made](Image& img) {
    ++made;
    img.fillRect({0, 0, 2, 2}, 0xFFFF0000);
  };
  Image canvas(2, 2, 0xFF0000FF);
  auto before = canvas.version();
  canvas.paintLater([&made](Image&) { made += 100; });
  canvas.paintLater(paintRed);
  EXPECT_GT(canvas.version(), before) << "renderers see the change before it is made";
  EXPECT_EQ(made, 0);
  canvas.setPixel32(1, 1, 0xFF00FF00);  // a write lands on top of the drawing
  EXPECT_EQ(made, 1) << "only the newest drawing is made";
  EXPECT_EQ(canvas.getPixel32(0, 0), 0xFFFF0000u);
  EXPECT_EQ(canvas.getPixel32(1, 1), 0xFF00FF00u);

  Image target(2, 2);
  canvas.paintLater(paintRed);
  target.copyPixels(canvas, {0, 0, 2, 2}, 0, 0);  // reading as a source makes it too
  EXPECT_EQ(made, 2);
  EXPECT_EQ(target.getPixel32(1, 1), 0xFFFF0000u);
  canvas.paintLater(paintRed);
  EXPECT_EQ(canvas.clone()->getPixel32(0, 0), 0xFFFF0000u);
  EXPECT_EQ(made, 3);
  canvas.paintLater(paintRed);
  canvas.dispose();
  canvas.settle();
  EXPECT_EQ(made, 3) << "nothing is drawn into a disposed image";
}

TEST(Image, CopyWithinOneImageReadsBeforeItWrites) {
  Image img(1, 3);
  img.setPixel32(0, 0, 0xFF000001);
  img.setPixel32(0, 1, 0xFF000002);
  img.copyPixels(img, {0, 0, 1, 2}, 0, 1);
  EXPECT_EQ(img.getPixel32(0, 1), 0xFF000001u);
  EXPECT_EQ(img.getPixel32(0, 2), 0xFF000002u);
}

TEST(Image, CloneIsIndependentAndDisposeFreesThePixels) {
  auto a = Image::make(2, 2, 0xFF123456);
  auto b = a->clone();
  b->setPixel32(0, 0, 0);
  EXPECT_EQ(a->getPixel32(0, 0), 0xFF123456u);
  a->dispose();
  EXPECT_TRUE(a->disposed());
  EXPECT_EQ(a->width(), 0);
  b->copyPixels(*a, {0, 0, 2, 2}, 0, 0);  // nothing to copy from a disposed image
  EXPECT_EQ(b->getPixel32(1, 1), 0xFF123456u);
  EXPECT_THROW(Image(0, 5), std::invalid_argument);
}

// A decoder's buffer is kept as it is, not copied, and freed by the function that goes with
// it, once, when the image is disposed.
int buffersFreed = 0;

TEST(Image, ATakenOverBufferIsKeptAndFreedByItsOwnFunction) {
  auto* raw = static_cast<std::uint8_t*>(std::malloc(2 * 1 * 4));
  const std::uint8_t pixels[8] = {0x12, 0x34, 0x56, 0xFF, 0, 0, 0, 0};
  std::memcpy(raw, pixels, sizeof pixels);
  buffersFreed = 0;
  {
    Image img(2, 1,
              Image::Pixels(
                  raw, +[](void* p) {
                    ++buffersFreed;
                    std::free(p);
                  }));
    EXPECT_EQ(img.data(), raw);
    EXPECT_EQ(img.getPixel32(0, 0), 0xFF123456u);
    EXPECT_EQ(img.getPixel32(1, 0), 0u);
    img.dispose();
    EXPECT_EQ(buffersFreed, 1);
  }
  EXPECT_EQ(buffersFreed, 1);
  EXPECT_THROW(Image(2, 1, Image::Pixels(nullptr, std::free)), std::invalid_argument);
}

TEST(ColorTransform, OffsetsNegativeMultipliersAndConcatenation) {
  std::uint8_t px[4] = {200, 100, 50, 255};
  ColorTransform t;
  t.redMultiplier = -1;
  t.redOffset = 255;    // inverts red
  t.greenOffset = 200;  // clamps at 255
  t.alphaMultiplier = 0.5;
  t.apply(px);
  EXPECT_EQ(px[0], 55);
  EXPECT_EQ(px[1], 255);
  EXPECT_EQ(px[2], 50);
  EXPECT_EQ(px[3], 127);
  EXPECT_FALSE(t.isPlainModulation());

  ColorTransform half;
  half.redMultiplier = 0.5;
  EXPECT_TRUE(half.isPlainModulation());
  ColorTransform both = half.concat(t);  // t first, then half
  EXPECT_DOUBLE_EQ(both.redMultiplier, -0.5);
  EXPECT_DOUBLE_EQ(both.redOffset, 127.5);
  ColorTransform red = ColorTransform::tint(0xFF0000);
  EXPECT_DOUBLE_EQ(red.redOffset, 255);
  EXPECT_DOUBLE_EQ(red.greenMultiplier, 0);
}

}  // namespace
}  // namespace zz
