// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/Renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/sdl/DrawList.hpp"
#include "platform/sdl/SurfaceBlender.hpp"
#include "platform/sdl/TextureCache.hpp"

namespace zz {

namespace {

std::uint8_t byte(double unit) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0, 1.0) * 255));
}

// The transform as scale, an optional horizontal flip, and a rotation about the origin.
void placeCopy(DrawCall& call, int texW, int texH, const Matrix& m) {
  bool flip = m.determinant() < 0;
  // With a flip the x axis is mirrored: take the rotation from the negated first column.
  double ax = flip ? -m.a : m.a, bx = flip ? -m.b : m.b;
  double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
  double angle = std::atan2(bx, ax) * 180 / std::numbers::pi;
  if (std::abs(angle) < 1e-9) angle = 0;
  double w = texW * sx, h = texH * sy;
  call.dst = {static_cast<float>(flip ? m.tx - w : m.tx), static_cast<float>(m.ty),
              static_cast<float>(w), static_cast<float>(h)};
  call.centre = {static_cast<float>(flip ? w : 0), 0};
  call.angle = static_cast<float>(angle);
  call.flip = flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
}

void placeGeometry(DrawCall& call, int texW, int texH, const Matrix& m) {
  call.geometry = true;
  const double u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    Point p = m.apply({u[i] * texW, v[i] * texH});
    call.corners[std::size_t(i)] = {static_cast<float>(p.x), static_cast<float>(p.y)};
  }
}

}  // namespace

struct Renderer::Impl {
  SDL_Renderer* sdl;
  SurfaceBlender blender;
  TextureCache textures;
  DrawList list;

  Impl(SDL_Renderer* renderer, SDL_Surface* target)
      : sdl(renderer),
        blender(renderer, target),
        textures(renderer, SPARE_BUDGET, screenFormat(renderer, target)) {}

  // The software surface's format, else the first the renderer takes for textures (its own).
  static std::uint32_t screenFormat(SDL_Renderer* renderer, SDL_Surface* target) {
    if (target) return target->format->format;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0)
      return info.texture_formats[0];
    return SDL_PIXELFORMAT_RGBA32;
  }

  void drawTree(DisplayObject& obj, double parentAlpha, const ColorTransform& parentColor) {
    if (!obj.visible()) return;
    double alpha = parentAlpha * obj.alpha();
    if (alpha <= 0) return;
    // Kept by the object until it or a parent moves: still art costs no product.
    const Matrix& m = obj.concatenatedMatrix();
    ColorTransform color = parentColor.concat(obj.colorTransform());
    DisplayObject::Content c = obj.content();
    if (c.image && !c.image->disposed()) drawImage(c, m, alpha, color);
    // Collecting runs no game code: the list cannot change under the walk.
    if (auto* box = dynamic_cast<DisplayObjectContainer*>(&obj))
      for (const auto& child : box->children()) drawTree(*child, alpha, color);
  }

  void drawImage(const DisplayObject::Content& c, const Matrix& m, double alpha,
                 const ColorTransform& color) {
    const Image& img = *c.image;
    // Image pixels onto the content rectangle, then into the screen.
    const double sx = c.rect.width / img.width(), sy = c.rect.height / img.height();
    Matrix toRect{sx, 0, 0, sy, c.rect.x, c.rect.y};
    Matrix full = m * toRect;
    // A position or scale gone bad (NaN, infinity) draws nothing rather than garbage.
    for (double v : {full.a, full.b, full.c, full.d, full.tx, full.ty})
      if (!std::isfinite(v)) return;
    const bool modulated = color.isPlainModulation();
    TextureSlot& slot = modulated ? textures.plain(img) : textures.tinted(img, color);
    if (!slot.texture) return;
    DrawCall call{};
    call.texture = slot.texture.get();
    call.imageId = img.id();
    call.imageVersion = img.version();
    call.r = call.g = call.b = 255;
    bool scaledOnce = false;
    int texW = img.width(), texH = img.height();
    double alphaMod = alpha;
    if (modulated) {
      if (SDL_Texture* once = textures.prescaled(slot, img, full, c.smoothing)) {
        // Already at its size and orientation on screen: the copy below maps it pixel for
        // pixel, from its left edge (a mirrored picture extends left of its origin).
        call.texture = once;
        scaledOnce = true;
        texW = slot.scaled.w;
        texH = slot.scaled.h;
        const double width = full.a * img.width();
        full = Matrix{std::abs(width) / texW,         0,      0, full.d * img.height() / texH,
                      full.tx + std::min(width, 0.0), full.ty};
      }
      call.r = byte(color.redMultiplier);
      call.g = byte(color.greenMultiplier);
      call.b = byte(color.blueMultiplier);
      alphaMod *= color.alphaMultiplier;
    }
    call.serial = slot.serial;
    call.a = byte(alphaMod);
    // Blending costs the software renderer most of its time; opaque art needs none.
    call.blend = slot.opaque && call.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    call.scale = c.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    if (full.shears()) {
      placeGeometry(call, texW, texH, full);
    } else {
      placeCopy(call, texW, texH, full);
    }
    if (blender.takes(call, texW, texH)) {
      call.pixels = textures.pixels(slot, img, scaledOnce);
      call.texW = texW;
      call.texH = texH;
    }
    list.add(call);
  }

  // The collected calls, straight to SDL.
  void replay(const std::vector<DrawCall>& calls) const {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    SDL_Surface* onto = blender.target();
    for (const DrawCall& call : calls) {
      if (call.pixels && onto) {
        blender.blend(onto, call);
        continue;
      }
      SDL_SetTextureColorMod(call.texture, call.r, call.g, call.b);
      SDL_SetTextureAlphaMod(call.texture, call.a);
      SDL_SetTextureBlendMode(call.texture, call.blend);
      SDL_SetTextureScaleMode(call.texture, call.scale);
      if (call.geometry) {
        drawGeometry(call);
      } else if (call.angle == 0 && call.flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(sdl, call.texture, nullptr, &call.dst);
      } else {
        SDL_RenderCopyExF(sdl, call.texture, nullptr, &call.dst, call.angle, &call.centre,
                          call.flip);
      }
    }
  }

  void drawGeometry(const DrawCall& call) const {
    const SDL_Color tint{call.r, call.g, call.b, call.a};
    const float u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
    SDL_Vertex corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = {call.corners[std::size_t(i)], tint, {u[i], v[i]}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(sdl, call.texture, corners, 4, idx, 6);
  }
};

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* target)
    : _impl(std::make_unique<Impl>(renderer, target)) {}

Renderer::~Renderer() = default;

bool Renderer::draw(Stage& stage, bool always) {
  Impl& r = *_impl;
  r.list.clear();
  r.drawTree(stage, 1, ColorTransform{});
  r.textures.sweep();
  if (!always && r.list.sameAsDrawn()) return false;
  r.replay(r.list.calls());
  r.list.markDrawn();
  return true;
}

void Renderer::replayLast() { _impl->replay(_impl->list.drawn()); }

std::size_t Renderer::spareBytes() const { return _impl->textures.spareBytes(); }

}  // namespace zz
