// SPDX-License-Identifier: GPL-3.0-or-later
// A scene with every kind of drawing the display offers, written to display-test-scene.png in
// the working folder for a person to look at (a copy lives in docs/screenshots/).

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/display/Bitmap.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "platform/tween/Tween.hpp"

namespace zz {
namespace {

// A 64 × 64 face: yellow disc, two eyes on the left half, so that turns and mirrors show.
ImagePtr face() {
  Shape s;
  s.drawEllipse(0, 0, 64, 64, 0xFFD21E);
  s.drawEllipse(12, 16, 12, 14, 0x202020);
  s.drawEllipse(12, 40, 12, 10, 0xE04040);
  auto img = Image::make(64, 64);
  auto c = s.content();
  img->copyPixels(*c.image, {0, 0, 64, 64}, static_cast<int>(c.rect.x), static_cast<int>(c.rect.y));
  return img;
}

std::shared_ptr<TextField> label(const std::string& text, double x, double y) {
  auto t = std::make_shared<TextField>();
  t->setFormat({"Comic Neue", 18, 0xFFFFFF, true, TextAlign::Center});
  t->setText(text);
  t->setWidth(150);
  t->setHeight(30);
  t->setX(x);
  t->setY(y);
  return t;
}

TEST(SceneScreenshot, EveryKindOfDrawingInOnePicture) {
  HeadlessPlatform p;
  Stage& stage = p.stage();

  // A half-size sky scaled up to the full screen with smoothing.
  auto sky = Image::make(512, 300);
  for (int y = 0; y < 300; ++y)
    sky->fillRect({0, double(y), 512, 1},
                  0xFF000000 | (40 + y / 3) << 16 | (90 + y / 4) << 8 | 200);
  auto bg = std::make_shared<Bitmap>(sky, true);
  bg->setScale(2);
  stage.addChild(bg);

  auto img = face();
  struct Pose {
    const char* name;
    double x, y, sx, sy, rot, alpha;
  } poses[] = {{"plain", 60, 60, 1, 1, 0, 1},         {"mirrored", 290, 60, -1, 1, 0, 1},
               {"turned 90", 390, 60, 1, 1, 90, 1},   {"stretched", 440, 60, 2, 1, 0, 1},
               {"half alpha", 610, 60, 1, 1, 0, 0.5}, {"flipped", 760, 124, 1, -1, 0, 1}};
  for (const auto& pose : poses) {
    auto b = std::make_shared<Bitmap>(img, true);
    b->setX(pose.x);
    b->setY(pose.y);
    b->setScaleX(pose.sx);
    b->setScaleY(pose.sy);
    b->setRotation(pose.rot);
    b->setAlpha(pose.alpha);
    stage.addChild(b);
  }
  // Nested: a stretched, turned parent shears its turned child (the geometry path).
  auto nest = std::make_shared<Sprite>();
  nest->setX(900);
  nest->setY(60);
  nest->setScaleX(1.6);
  nest->setRotation(20);
  auto child = std::make_shared<Bitmap>(img, true);
  child->setRotation(45);
  nest->addChild(child);
  stage.addChild(nest);

  // Colour transforms: plain modulation, a full tint, inversion, a random-looking psychedelic one.
  ColorTransform halfRed;
  halfRed.redMultiplier = 0.3;
  ColorTransform inv;
  inv.redMultiplier = inv.greenMultiplier = inv.blueMultiplier = -1;
  inv.redOffset = inv.greenOffset = inv.blueOffset = 255;
  ColorTransform psycho{-0.6, 0.8, -0.2, 0.8, 200, -40, 180, 0};
  ColorTransform tints[] = {halfRed, ColorTransform::tint(0xFF2020), inv, psycho};
  for (int i = 0; i < 4; ++i) {
    auto b = std::make_shared<Bitmap>(img, true);
    b->setX(60 + i * 150);
    b->setY(240);
    b->setColorTransform(tints[i]);
    stage.addChild(b);
  }
  const char* tintNames[] = {"modulated", "tinted red", "inverted", "psychedelic"};
  for (int i = 0; i < 4; ++i) stage.addChild(label(tintNames[i], 17 + i * 150, 310));
  double labelX[] = {17, 185, 285, 440, 565, 717};  // under each face of the first row
  for (int i = 0; i < 6; ++i) stage.addChild(label(poses[i].name, labelX[i], 150));

  // Shapes: an opaque ellipse, a translucent rectangle over it, an invisible tap ellipse.
  auto shapes = std::make_shared<Shape>();
  shapes->drawEllipse(660, 220, 160, 100, 0x30C060);
  shapes->drawRect(740, 260, 140, 80, 0xFFFFFF, 0.5);
  shapes->drawEllipse(880, 220, 100, 60, 0x000000, 0);
  stage.addChild(shapes);

  // A clip half way through its timeline: a dot sliding and fading across frames 1 to 11.
  auto timeline = std::make_shared<ClipTimeline>();
  timeline->totalFrames = 11;
  timeline->labels = {{"slide", 1}};
  ClipTrack dot{"dot",
                [] {
                  auto s = std::make_shared<Shape>();
                  s->drawEllipse(-20, -20, 40, 40, 0xFF8000);
                  return s;
                },
                1,
                11,
                {{1, {0, 0, 1, 1, 0, 1}, true}, {11, {400, 0, 2, 2, 0, 0.2}, false}}};
  timeline->tracks = {dot};
  auto clip = std::make_shared<MovieClip>(timeline);
  clip->setX(80);
  clip->setY(420);
  stage.addChild(clip);
  auto trail = std::make_shared<MovieClip>(timeline);  // a second copy, stopped at frame 1
  trail->gotoAndStop(1);
  trail->setX(80);
  trail->setY(420);
  trail->setAlpha(0.4);
  stage.addChild(trail);

  // Two fingers dragging two faces, and a tween on the way.
  auto left = std::make_shared<Bitmap>(img, true);
  auto right = std::make_shared<Bitmap>(img, true);
  left->setX(700);
  left->setY(400);
  right->setX(850);
  right->setY(400);
  stage.addChild(left);
  stage.addChild(right);
  p.press({710, 410}, 1);
  p.press({860, 410}, 2);
  left->startTouchDrag(1);
  right->startTouchDrag(2);
  auto flyer = std::make_shared<Bitmap>(img, true);
  flyer->setX(560);
  flyer->setY(540);
  stage.addChild(flyer);
  Tween::to(
      flyer, 0.4,
      Record{{"x", 620},
             {"bezier", Value::list({Value::record({{"y", 380}}), Value::record({{"y", 540}})})}});
  for (int i = 1; i <= 5; ++i) {
    p.advance(40);
    p.moveTo({710.0 - i * 10, 410.0 + i * 16}, 1);
    p.moveTo({860.0 + i * 6, 410.0 + i * 20}, 2);
  }

  // A 95-pixel strip at the left edge, with the frame count in it.
  auto strip = std::make_shared<Shape>();
  strip->drawRect(0, 0, 95, 600, 0x402060, 0.7);
  stage.addChildAt(strip, 1);
  auto caption = label("frame " + std::to_string(clip->currentFrame()), 60, 560);
  caption->setFormat({"Comic Neue", 22, 0xFFE800, true, TextAlign::Left});
  stage.addChild(caption);

  EXPECT_EQ(clip->currentFrame(), 6) << "five display frames advance the clip from 1 to 6";
  EXPECT_DOUBLE_EQ(left->x(), 650);
  EXPECT_DOUBLE_EQ(right->y(), 500);
  ASSERT_TRUE(p.screenshot("display-test-scene.png"));
  EXPECT_GT(std::filesystem::file_size("display-test-scene.png"), 10000u);
}

}  // namespace
}  // namespace zz
