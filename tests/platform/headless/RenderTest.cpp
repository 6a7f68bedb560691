// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/display/Bitmap.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "platform/sdl/Renderer.hpp"
#include "platform/sdl/SoftwareBlend.hpp"
#include "support/AllocationCount.hpp"

namespace zz {
namespace {

constexpr std::uint32_t BLACK = 0xFF000000, RED = 0xFFFF0000, BLUE = 0xFF0000FF;

// 40 × 20: red on the left half, blue on the right, so mirroring and rotation show.
ImagePtr halves() {
  auto img = Image::make(40, 20, RED);
  img->fillRect({20, 0, 20, 20}, BLUE);
  return img;
}

struct Probe {
  int x, y;
  std::uint32_t colour;
};

void expectProbes(HeadlessPlatform& p, std::initializer_list<Probe> probes) {
  for (const auto& pr : probes)
    EXPECT_EQ(p.pixel(pr.x, pr.y), pr.colour) << "at " << pr.x << "," << pr.y;
}

TEST(Render, TransformsComposeThroughNestedContainers) {
  HeadlessPlatform p;
  auto outer = std::make_shared<Sprite>();
  auto inner = std::make_shared<Sprite>();
  outer->setX(200);
  outer->setY(100);
  outer->setRotation(90);
  inner->setScaleX(-1);  // mirrored
  inner->setScaleY(2);   // and stretched
  inner->addChild(std::make_shared<Bitmap>(halves()));
  outer->addChild(inner);
  p.stage().addChild(outer);
  // (u, v) of the bitmap lands on (200 − 2v, 100 − u): red for u < 20 at y 80 … 100.
  expectProbes(p, {{190, 95, RED},
                   {165, 85, RED},
                   {190, 65, BLUE},
                   {165, 62, BLUE},
                   {150, 90, BLACK},
                   {205, 90, BLACK},
                   {190, 55, BLACK}});
}

TEST(Render, AShearingTransformStillCoversItsParallelogram) {
  HeadlessPlatform p;
  auto outer = std::make_shared<Sprite>();
  auto bmp = std::make_shared<Bitmap>(Image::make(40, 40, RED));
  outer->setX(300);
  outer->setY(300);
  outer->setScaleX(3);  // a stretched parent of a rotated child shears it
  bmp->setRotation(45);
  outer->addChild(bmp);
  p.stage().addChild(outer);
  // A rhombus: corners (300, 300), (384.9, 328.3), (300, 356.6), (215.1, 328.3).
  Point right = bmp->localToGlobal({40, 0});
  EXPECT_NEAR(right.x, 384.85, 0.01);
  expectProbes(p, {{300, 328, RED},
                   {375, 328, RED},
                   {225, 328, RED},
                   {300, 298, BLACK},
                   {210, 328, BLACK},
                   {340, 305, BLACK}});
}

TEST(Render, AlphaAndColourTransformsWithOffsetsAndNegativeMultipliers) {
  HeadlessPlatform p;
  auto place = [&](std::uint32_t argb, double x) {
    auto b = std::make_shared<Bitmap>(Image::make(20, 20, argb));
    b->setX(x);
    p.stage().addChild(b);
    return b;
  };
  auto half = place(0xFFFFFFFF, 0);
  half->setAlpha(0.5);
  auto dimmed = place(0xFFC86432, 40);  // (200, 100, 50)
  ColorTransform mod;
  mod.redMultiplier = 0.5;
  dimmed->setColorTransform(mod);
  auto inverted = place(0xFFC86432, 80);
  ColorTransform inv;
  inv.redMultiplier = inv.greenMultiplier = inv.blueMultiplier = -1;
  inv.redOffset = inv.greenOffset = inv.blueOffset = 255;
  inverted->setColorTransform(inv);
  auto nested = std::make_shared<Sprite>();
  ColorTransform lift;
  lift.blueOffset = 100;
  nested->setColorTransform(lift);
  nested->setAlpha(0.5);
  auto inside = std::make_shared<Bitmap>(Image::make(20, 20, 0xFF000000));
  nested->addChild(inside);
  nested->setX(120);
  p.stage().addChild(nested);

  auto near = [](std::uint32_t got, std::uint32_t want) {
    for (int shift : {0, 8, 16}) {
      int g = (got >> shift) & 0xFF, w = (want >> shift) & 0xFF;
      if (std::abs(g - w) > 2) return false;
    }
    return true;
  };
  EXPECT_PRED2(near, p.pixel(10, 10), 0xFF808080u) << "white at half alpha over black";
  EXPECT_PRED2(near, p.pixel(50, 10), 0xFF646432u) << "red halved by modulation";
  EXPECT_PRED2(near, p.pixel(90, 10), 0xFF379BCDu) << "inverted by negative multipliers";
  EXPECT_PRED2(near, p.pixel(130, 10), 0xFF000032u)
      << "a parent's offset and alpha reach the child";
}

TEST(Render, TexturesFollowPixelChanges) {
  HeadlessPlatform p;
  auto img = Image::make(10, 10, RED);
  p.stage().addChild(std::make_shared<Bitmap>(img));
  EXPECT_EQ(p.pixel(5, 5), RED);
  img->fillRect({0, 0, 10, 10}, BLUE);
  EXPECT_EQ(p.pixel(5, 5), BLUE) << "a changed image is uploaded again";
}

// Pixels that differ from their neighbours, so that any change in the stretch shows.
ImagePtr gradient(int w, int h, std::uint32_t alpha) {
  auto img = Image::make(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img->setPixel32(x, y,
                      alpha << 24 | std::uint32_t(x * 7 % 256) << 16 |
                          std::uint32_t(y * 13 % 256) << 8 | std::uint32_t((x ^ y) % 256));
  return img;
}

std::vector<std::uint8_t> frame(HeadlessPlatform& p) {
  p.screen().render(p.stage());
  ImagePtr shot = p.screen().snapshot();
  return {shot->data(), shot->data() + std::size_t(shot->width()) * shot->height() * 4};
}

// Art shown scaled or mirrored at one size frame after frame is stretched once and then
// copied: the screen must not see the difference, nor miss a change of the art.
TEST(Render, ArtScaledOnceLooksAsStretchedEveryFrame) {
  struct Case {
    const char* what;
    std::uint32_t alpha;
    bool smooth;
    double scaleX, scaleY, x, fade;
  };
  for (const Case& c : {Case{"opaque, smoothed, doubled", 255, true, 2, 2, 0, 1},
                        Case{"translucent, faded, shrunk", 180, true, 0.5, 0.75, 37, 0.6},
                        Case{"blocky, stretched wide", 255, false, 3, 1, 11, 1},
                        Case{"mirrored, as the creature on the left", 200, true, -1, 1, 400, 1},
                        Case{"mirrored and shrunk", 255, true, -0.5, 0.5, 300, 0.8}}) {
    HeadlessPlatform p;
    auto img = gradient(200, 120, c.alpha);
    auto shown = std::make_shared<Bitmap>(img, c.smooth);
    shown->setScaleX(c.scaleX);
    shown->setScaleY(c.scaleY);
    shown->setX(c.x);
    shown->setAlpha(c.fade);
    p.stage().addChild(shown);
    const auto stretched = frame(p);
    EXPECT_EQ(frame(p), stretched) << c.what << ": the first frame scaled once";
    EXPECT_EQ(frame(p), stretched) << c.what << ": the scaled copy reused";
    img->fillRect({0, 0, 50, 50}, BLUE);
    const auto changedStretched = frame(p);
    EXPECT_NE(changedStretched, stretched) << c.what << ": the change shows";
    EXPECT_EQ(frame(p), changedStretched) << c.what;
  }
}

// The window's renderer draws a frame only when the picture changed: each kind of change
// draws once, then the picture at rest is not drawn again.
TEST(Render, APictureAtRestIsNotDrawnAgain) {
  HeadlessPlatform p;  // the libraries and the fonts
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
  ASSERT_TRUE(surface);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(sdl);
  {
    Renderer renderer(sdl);
    Stage& stage = p.stage();
    auto img = halves();
    auto shown = std::make_shared<Bitmap>(img);
    auto box = std::make_shared<Sprite>();
    auto text = std::make_shared<TextField>();
    text->setWidth(100);
    text->setHeight(30);
    text->setText("one");
    box->addChild(shown);
    box->addChild(text);
    stage.addChild(box);
    EXPECT_TRUE(renderer.draw(stage, false)) << "the first picture";
    EXPECT_FALSE(renderer.draw(stage, false)) << "nothing changed";
    EXPECT_TRUE(renderer.draw(stage, true)) << "drawn when asked to (the window uncovered)";
    struct Change {
      const char* what;
      std::function<void()> make;
    };
    const std::vector<Change> changes{
        {"moved", [&] { shown->setX(3); }},
        {"a container turned", [&] { box->setRotation(10); }},
        {"faded", [&] { box->setAlpha(0.5); }},
        {"tinted",
         [&] {
           shown->setColorTransform({1, 0.5, 1, 1, 0, 0, 0, 0});
         }},
        {"pixels changed",
         [&] {
           img->fillRect({0, 0, 5, 5}, BLUE);
         }},
        {"text changed", [&] { text->setText("two"); }},
        {"a child added", [&] { box->addChild(std::make_shared<Bitmap>(Image::make(4, 4, RED))); }},
        {"a child removed", [&] { box->removeChild(*shown); }},
    };
    for (const auto& change : changes) {
      change.make();
      EXPECT_TRUE(renderer.draw(stage, false)) << change.what;
      EXPECT_FALSE(renderer.draw(stage, false)) << change.what << ", then at rest";
    }
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

// A software surface with its own renderer; `blendsHere` gives the renderer the surface, so
// that it blends faded copies itself.
struct Surface {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, Stage::WIDTH, Stage::HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<Renderer> renderer;
  explicit Surface(bool blendsHere)
      : renderer(std::make_unique<Renderer>(sdl, blendsHere ? surface : nullptr)) {}
  ~Surface() {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  std::vector<std::uint8_t> draw(Stage& stage) {
    renderer->draw(stage);
    SDL_RenderPresent(sdl);
    const auto* px = static_cast<const std::uint8_t*>(surface->pixels);
    return {px, px + std::size_t(surface->pitch) * surface->h};
  }
};

// Clear corners, edges fading in and a solid middle with colours that differ from pixel to
// pixel, as the game's trimmed art.
ImagePtr softEdged(int w, int h) {
  auto img = gradient(w, h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int edge = std::min({x, y, w - 1 - x, h - 1 - y}) * 9 - 20;
      const auto alpha = static_cast<std::uint32_t>(std::clamp(edge, 0, 255));
      img->setPixel32(x, y, alpha << 24 | (img->getPixel32(x, y) & 0xFFFFFF));
    }
  return img;
}

// Copies blended by the renderer itself come out as SDL's own blending makes them, to the bit
// (alpha channel too): plain, faded, tinted, stretched once, text, wherever they land
// (fractional, negative, past the edge) over pixels of every colour.
TEST(Render, CopiesBlendedHereAreSdlsPixelsToTheBit) {
  HeadlessPlatform p;  // the libraries and the fonts
  Stage& stage = p.stage();
  stage.addChild(std::make_shared<Bitmap>(gradient(1024, 600, 255)));
  const auto art = softEdged(157, 93);
  auto solid = gradient(61, 37, 255);  // solid but for one pixel: blended, widths not of four
  solid->setPixel32(0, 0, 0);
  struct Case {
    double x, y, alpha, scaleX;
    ColorTransform colour;
    ImagePtr image;
  };
  const ColorTransform none, reddish{1, 0.4, 0.7, 1, 0, 0, 0, 0},
      offsets{-0.6, 0.8, -0.2, 0.8, 200, -40, 180, 0};
  auto box = std::make_shared<Sprite>();  // a parent's fade reaches its children
  box->setAlpha(0.75);
  for (const Case& c : {Case{10, 20, 1, 1, none, art}, Case{200.7, 30.2, 0.5, 1, none, art},
                        Case{-40.5, -7.9, 1, 1, none, art}, Case{950.25, 550.75, 0.9, 1, none, art},
                        Case{400, 300, 1, 1, reddish, art}, Case{600.5, 100, 0.6, 1, reddish, art},
                        Case{300, 420, 1, 1, offsets, art}, Case{700, 400, 0.02, 1, none, art},
                        Case{-200, 100, 0.5, 1, none, art}, Case{900.5, 200, 1, -1, none, art},
                        Case{500, 20, 0.8, -1, none, art}, Case{800, 480, 1, 1, none, solid},
                        Case{-3, 300, 0.7, 1, none, solid}, Case{1000, 10, 1, 1, reddish, solid}}) {
    auto b = std::make_shared<Bitmap>(c.image, true);
    b->setX(c.x);
    b->setY(c.y);
    b->setAlpha(c.alpha);
    b->setScaleX(c.scaleX);  // mirrored: stretched once after two frames
    b->setColorTransform(c.colour);
    DisplayObjectContainer& parent = c.x < 0 ? static_cast<DisplayObjectContainer&>(*box) : stage;
    parent.addChild(b);
  }
  stage.addChild(box);
  auto text = std::make_shared<TextField>();
  text->setFormat({"Comic Neue", 30, 0xFFEE00, true, TextAlign::Center});
  text->setText("+250");
  text->setWidth(141);
  text->setHeight(45);
  text->setX(33.3);
  text->setY(500.5);
  stage.addChild(text);
  ASSERT_TRUE(blendsAsSdl()) << "this SDL blends as the renderer does, so that it blends here";
  Surface bySdl(false), blendedHere(true);
  for (int frame = 0; frame < 3; ++frame)
    EXPECT_TRUE(bySdl.draw(stage) == blendedHere.draw(stage)) << "frame " << frame;
}

// Opaque art is kept in the screen's own format: every way SDL copies it (tinted, faded,
// turned, stretched, mirrored) must come out as the same copy of the art's RGBA pixels.
TEST(Render, OpaqueArtInTheScreensFormatLooksAsFromItsOwnPixels) {
  HeadlessPlatform p;  // the libraries
  const auto img = gradient(61, 37, 255);
  struct Case {
    const char* what;
    double alpha, scale, rotation;
    bool mirrored;
    ColorTransform colour;
  };
  const ColorTransform none, reddish{1, 0.4, 0.7, 1, 0, 0, 0, 0};
  for (const Case& c :
       {Case{"unscaled, tinted", 1, 1, 0, false, reddish}, Case{"turned", 1, 1, 30, false, none},
        Case{"turned, faded and tinted", 0.6, 1, -50, false, reddish},
        Case{"stretched, faded", 0.7, 1.5, 0, false, none},
        Case{"mirrored, turned", 1, 1, 20, true, none}}) {
    Stage stage;
    auto b = std::make_shared<Bitmap>(img, true);
    b->setX(300);
    b->setY(200);
    b->setScale(c.scale);
    b->setRotation(c.rotation);
    if (c.mirrored) b->setScaleX(-c.scale);
    b->setAlpha(c.alpha);
    b->setColorTransform(c.colour);
    stage.addChild(b);
    Surface drawn(false), bySdl(false);
    const auto shown = drawn.draw(stage);
    // The same copy straight to SDL, from an RGBA texture of the art's pixels.
    SDL_Texture* own = SDL_CreateTexture(bySdl.sdl, SDL_PIXELFORMAT_RGBA32,
                                         SDL_TEXTUREACCESS_STATIC, img->width(), img->height());
    ASSERT_TRUE(own);
    SDL_UpdateTexture(own, nullptr, img->data(), img->width() * 4);
    const auto byte = [](double unit) {
      return static_cast<std::uint8_t>(std::lround(unit * 255));
    };
    SDL_SetTextureColorMod(own, byte(c.colour.redMultiplier), byte(c.colour.greenMultiplier),
                           byte(c.colour.blueMultiplier));
    SDL_SetTextureAlphaMod(own, byte(c.alpha));
    SDL_SetTextureBlendMode(own, c.alpha < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(own, SDL_ScaleModeLinear);
    const float w = static_cast<float>(img->width() * c.scale),
                h = static_cast<float>(img->height() * c.scale);
    const SDL_FRect dst{c.mirrored ? 300 - w : 300, 200, w, h};
    const SDL_FPoint centre{c.mirrored ? w : 0, 0};
    SDL_SetRenderDrawColor(bySdl.sdl, 0, 0, 0, 255);
    SDL_RenderClear(bySdl.sdl);
    SDL_RenderCopyExF(bySdl.sdl, own, nullptr, &dst, c.rotation, &centre,
                      c.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    SDL_RenderPresent(bySdl.sdl);
    SDL_DestroyTexture(own);
    const auto* px = static_cast<const std::uint8_t*>(bySdl.surface->pixels);
    const std::vector<std::uint8_t> expected(
        px, px + std::size_t(bySdl.surface->pitch) * bySdl.surface->h);
    EXPECT_TRUE(shown == expected) << c.what;
  }
}

// A busy frame drawn again and again while its art moves, fades, changes tint, leaves and
// comes back allocates nothing once its textures are made.
TEST(Render, ABusyFrameDrawsWithoutAllocating) {
  HeadlessPlatform p;
  Stage& stage = p.stage();
  auto background = std::make_shared<Bitmap>(Image::make(512, 300, 0xFF3060C0), true);
  background->setScale(2);
  stage.addChild(background);
  const auto art = gradient(120, 90, 220);
  std::vector<std::shared_ptr<Bitmap>> items;
  for (int i = 0; i < 6; ++i) {
    items.push_back(std::make_shared<Bitmap>(art, true));
    stage.addChild(items.back());
  }
  auto creature = std::make_shared<Bitmap>(gradient(200, 210, 240), true);
  creature->setScaleX(-1);
  stage.addChild(creature);
  auto score = std::make_shared<TextField>();
  score->setWidth(120);
  score->setHeight(40);
  score->setText("+10");
  stage.addChild(score);
  auto meter = std::make_shared<Shape>();
  meter->drawRect(0, 0, 95, 600, 0x40C040);
  stage.addChild(meter);
  auto frame = [&](int f) {
    for (std::size_t i = 0; i < items.size(); ++i) {
      items[i]->setX(100 + 120 * double(i) + f * 0.7);
      items[i]->setY(200 + (f % 7) * 3.3);
      items[i]->setAlpha(i % 2 ? 0.9 : 1);
    }
    const double phase = (f % 50) / 50.0;
    items[1]->setColorTransform(
        {-0.6, 0.8, -0.2, 1, 200 * phase, -40, 180, 0});  // a tint that moves
    items[4]->setVisible(f % 20 < 10);                    // leaves and comes back
    creature->setX(700 + f % 5);
    p.screen().render(stage);
  };
  for (int f = 0; f < 30; ++f) frame(f);
  const std::size_t before = test::allocationCount();
  for (int f = 30; f < 130; ++f) frame(f);
  EXPECT_EQ(test::allocationCount() - before, 0u);
}

// Art away for long (the bubble's glow between two flashes) finds its texture and pixel room
// again when it comes back, while art gone for good holds no more than the spares' budget.
TEST(Render, SparesWaitForArtWithinTheirBudget) {
  Surface screen(true);
  Renderer& renderer = *screen.renderer;
  Stage stage;
  auto glow = std::make_shared<Bitmap>(softEdged(300, 120), true);
  glow->setAlpha(0.8);
  stage.addChild(glow);
  for (int f = 0; f < 3; ++f) renderer.draw(stage);
  glow->setVisible(false);
  for (int f = 0; f < 600; ++f) renderer.draw(stage);
  glow->setVisible(true);
  const std::size_t before = test::allocationCount();
  renderer.draw(stage);
  EXPECT_EQ(test::allocationCount() - before, 0u) << "the glow back after 600 frames";

  for (int i = 0; i < 20; ++i)  // full screens of 2.4 MB each, shown once and gone
    stage.addChild(std::make_shared<Bitmap>(softEdged(Stage::WIDTH, Stage::HEIGHT), true));
  renderer.draw(stage);
  stage.removeChildren();
  renderer.draw(stage);
  EXPECT_LE(renderer.spareBytes(), Renderer::SPARE_BUDGET);
  EXPECT_GE(renderer.spareBytes(), Renderer::SPARE_BUDGET / 2)
      << "spares up to the budget are kept";
}

TEST(Render, TextFieldsMeasureAndDrawTheirText) {
  HeadlessPlatform p;
  auto text = std::make_shared<TextField>();
  text->setFormat({"Comic Neue", 40, 0xFFFF00, true, TextAlign::Center});
  text->setWidth(400);
  text->setHeight(60);
  text->setText("Yummy!");
  p.stage().addChild(text);
  double w = text->textWidth();
  EXPECT_GT(w, 60);
  EXPECT_LT(w, 300);
  int yellow = 0, outside = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 400; ++x) {
      std::uint32_t c = p.pixel(x, y);
      if (c != BLACK && (x < 200 - w / 2 - 2 || x > 200 + w / 2 + 2)) ++outside;
      if (c == 0xFFFFFF00) ++yellow;
    }
  }
  EXPECT_GT(yellow, 100) << "glyphs drawn in the field's colour";
  EXPECT_EQ(outside, 0) << "centred in its box";
}

TEST(Render, InvisibleAndTransparentThingsDrawNothing) {
  HeadlessPlatform p;
  auto hidden = std::make_shared<Bitmap>(Image::make(10, 10, RED));
  hidden->setVisible(false);
  auto clear = std::make_shared<Shape>();
  clear->drawEllipse(0, 0, 30, 30, 0xFFFFFF, 0);
  auto lost = std::make_shared<Bitmap>(Image::make(10, 10, RED));
  lost->setX(std::nan(""));  // e.g. a tween that went wrong
  p.stage().addChild(hidden);
  p.stage().addChild(clear);
  p.stage().addChild(lost);
  EXPECT_EQ(p.pixel(5, 5), BLACK);
  EXPECT_EQ(p.pixel(15, 15), BLACK);
}

}  // namespace
}  // namespace zz
