#include "platform/sdl/Renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>
#include <tuple>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

namespace {

struct Texture {
  SDL_Texture* texture = nullptr;
  std::uint64_t version = 0;
  bool used = false;
  bool opaque = false;  // every pixel opaque: drawn without blending when not faded
  // The picture scaled (and mirrored) once to the size it is shown at in output pixels, kept
  // while the image and that size hold; made when one size is asked for twice running, so art
  // whose scale animates is not scaled twice each frame.
  SDL_Texture* scaled = nullptr;
  std::uint64_t scaledVersion = 0;
  bool scaledSmooth = false, scaledMirror = false;
  int scaledW = 0, scaledH = 0;  // the size of `scaled`
  int askedW = 0, askedH = 0;    // the size asked for at the last draw
  bool askedMirror = false;
};

bool allOpaque(const std::uint8_t* px, std::size_t bytes) {
  for (std::size_t i = 3; i < bytes; i += 4)
    if (px[i] != 255) return false;
  return true;
}

// One draw call of a frame, with what it depends on: the same list twice running is the same
// picture.
struct DrawCall {
  SDL_Texture* texture;
  std::uint64_t imageId, imageVersion;
  Uint8 r, g, b, a;
  SDL_BlendMode blend;
  SDL_ScaleMode scale;
  bool geometry;  // a shearing transform: the four corners in `corners`
  SDL_RendererFlip flip;
  float angle;
  SDL_FRect dst;
  SDL_FPoint centre;
  std::array<SDL_FPoint, 4> corners;
  bool operator==(const DrawCall& o) const {
    auto same = [](SDL_FPoint p, SDL_FPoint q) { return p.x == q.x && p.y == q.y; };
    return texture == o.texture && imageId == o.imageId && imageVersion == o.imageVersion &&
           r == o.r && g == o.g && b == o.b && a == o.a && blend == o.blend &&
           scale == o.scale && geometry == o.geometry && flip == o.flip && angle == o.angle &&
           dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w && dst.h == o.dst.h &&
           same(centre, o.centre) &&
           std::equal(corners.begin(), corners.end(), o.corners.begin(), same);
  }
};

// A colour transform as a key: its eight numbers.
using TintKey = std::tuple<std::uint64_t, std::uint64_t, std::array<double, 8>>;
std::array<double, 8> numbers(const ColorTransform& c) {
  return {c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier,
          c.redOffset,     c.greenOffset,     c.blueOffset,     c.alphaOffset};
}

std::uint8_t byte(double unit) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0, 1.0) * 255));
}

}  // namespace

struct Renderer::Impl {
  SDL_Renderer* sdl;
  // This frame's calls and the last frame's; kept, so a steady frame allocates nothing.
  std::vector<DrawCall> calls, drawn;
  bool anyDrawn = false;
  std::map<std::uint64_t, Texture> plain;  // by image id
  std::map<TintKey, Texture> tinted;       // by image id, version and transform

  SDL_Texture* upload(const Image& img, const std::uint8_t* pixels, Texture& slot) {
    if (!slot.texture) {
      slot.texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       img.width(), img.height());
      if (!slot.texture) {
        trace(std::string("ERROR - texture: ") + SDL_GetError());
        return nullptr;
      }
    }
    SDL_UpdateTexture(slot.texture, nullptr, pixels, img.width() * 4);
    slot.opaque = allOpaque(pixels, std::size_t(img.width()) * img.height() * 4);
    return slot.texture;
  }

  SDL_Texture* plainTexture(const Image& img, Texture*& found) {
    Texture& slot = plain[img.id()];
    found = &slot;
    slot.used = true;
    if (slot.texture && slot.version == img.version()) return slot.texture;
    int w = 0, h = 0;
    if (slot.texture) SDL_QueryTexture(slot.texture, nullptr, nullptr, &w, &h);
    if (slot.texture && (w != img.width() || h != img.height())) {
      SDL_DestroyTexture(slot.texture);
      slot.texture = nullptr;
    }
    slot.version = img.version();
    return upload(img, img.data(), slot);
  }

  SDL_Texture* tintedTexture(const Image& img, const ColorTransform& ct, Texture*& found) {
    Texture& slot = tinted[{img.id(), img.version(), numbers(ct)}];
    found = &slot;
    slot.used = true;
    if (slot.texture) return slot.texture;
    std::vector<std::uint8_t> px(img.data(), img.data() + std::size_t(img.width()) * img.height() * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) ct.apply(&px[i]);
    return upload(img, px.data(), slot);
  }

  template <class Cache>
  static void sweep(Cache& cache) {
    for (auto it = cache.begin(); it != cache.end();) it = release(it->second) ? cache.erase(it) : std::next(it);
  }
  void sweep() {
    sweep(plain);
    sweep(tinted);
  }
  static bool release(Texture& t) {
    if (t.used) {
      t.used = false;
      return false;
    }
    destroy(t);
    return true;
  }
  static void destroy(Texture& t) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    if (t.scaled) SDL_DestroyTexture(t.scaled);
  }

  // For a copy that only scales, mirrored or not: the texture scaled once to its on-screen
  // size and orientation, or null when the direct copy is to be drawn (the size is new or
  // fractional, or targets fail).
  SDL_Texture* prescaled(SDL_Texture* tex, Texture& slot, const Image& img, const Matrix& m,
                         bool smooth) {
    if (m.b != 0 || m.c != 0 || m.a == 0 || m.d <= 0 || (m.a == 1 && m.d == 1)) return nullptr;
    const bool mirror = m.a < 0;
    float outX = 1, outY = 1;
    SDL_RenderGetScale(sdl, &outX, &outY);
    const double w = img.width() * std::abs(m.a) * outX, h = img.height() * m.d * outY;
    const int iw = static_cast<int>(std::lround(w)), ih = static_cast<int>(std::lround(h));
    if (std::abs(w - iw) > 1e-6 || std::abs(h - ih) > 1e-6 || iw < 1 || ih < 1) return nullptr;
    const bool again = slot.askedW == iw && slot.askedH == ih && slot.askedMirror == mirror;
    slot.askedW = iw;
    slot.askedH = ih;
    slot.askedMirror = mirror;
    if (!again) return nullptr;
    if (slot.scaled && slot.scaledVersion == slot.version && slot.scaledSmooth == smooth &&
        slot.scaledMirror == mirror && slot.scaledW == iw && slot.scaledH == ih)
      return slot.scaled;
    if (slot.scaled && (slot.scaledW != iw || slot.scaledH != ih)) {
      SDL_DestroyTexture(slot.scaled);
      slot.scaled = nullptr;
    }
    if (!slot.scaled) {
      slot.scaled =
          SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, iw, ih);
      if (!slot.scaled) return nullptr;
      slot.scaledW = iw;
      slot.scaledH = ih;
    }
    // The very stretch and mirroring a direct copy makes, into the texture, without blending
    // or tint.
    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    if (SDL_SetRenderTarget(sdl, slot.scaled) != 0) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureScaleMode(tex, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    if (mirror) {
      SDL_RenderCopyEx(sdl, tex, nullptr, nullptr, 0, nullptr, SDL_FLIP_HORIZONTAL);
    } else {
      SDL_RenderCopy(sdl, tex, nullptr, nullptr);
    }
    SDL_SetRenderTarget(sdl, previous);
    slot.scaledVersion = slot.version;
    slot.scaledSmooth = smooth;
    slot.scaledMirror = mirror;
    return slot.scaled;
  }

  void drawTree(DisplayObject& obj, const Matrix& parent, double parentAlpha,
                const ColorTransform& parentColor) {
    if (!obj.visible()) return;
    double alpha = parentAlpha * obj.alpha();
    if (alpha <= 0) return;
    Matrix m = parent * obj.localMatrix();
    ColorTransform color = parentColor.concat(obj.colorTransform());
    DisplayObject::Content c = obj.content();
    if (c.image && !c.image->disposed()) drawImage(c, m, alpha, color);
    // Collecting runs no game code: the list cannot change under the walk.
    if (auto* box = dynamic_cast<DisplayObjectContainer*>(&obj))
      for (const auto& child : box->children()) drawTree(*child, m, alpha, color);
  }

  void drawImage(const DisplayObject::Content& c, const Matrix& m, double alpha,
                 const ColorTransform& color) {
    const Image& img = *c.image;
    // Image pixels onto the content rectangle, then into the screen.
    Matrix toRect{c.rect.width / img.width(), 0, 0, c.rect.height / img.height(), c.rect.x, c.rect.y};
    Matrix full = m * toRect;
    // A position or scale gone bad (NaN, infinity) draws nothing rather than garbage.
    for (double v : {full.a, full.b, full.c, full.d, full.tx, full.ty})
      if (!std::isfinite(v)) return;
    DrawCall call{};
    Texture* slot;
    int texW = img.width(), texH = img.height();
    double alphaMod = alpha;
    call.imageId = img.id();
    call.imageVersion = img.version();
    call.r = call.g = call.b = 255;
    if (color.isPlainModulation()) {
      call.texture = plainTexture(img, slot);
      if (!call.texture) return;
      if (SDL_Texture* once = prescaled(call.texture, *slot, img, full, c.smoothing)) {
        // Already at its size and orientation on screen: the copy below maps it pixel for
        // pixel, from its left edge (a mirrored picture extends left of its origin).
        call.texture = once;
        texW = slot->scaledW;
        texH = slot->scaledH;
        const double width = full.a * img.width();
        full = Matrix{std::abs(width) / texW, 0, 0, full.d * img.height() / texH,
                      full.tx + std::min(width, 0.0), full.ty};
      }
      call.r = byte(color.redMultiplier);
      call.g = byte(color.greenMultiplier);
      call.b = byte(color.blueMultiplier);
      alphaMod *= color.alphaMultiplier;
    } else {
      call.texture = tintedTexture(img, color, slot);
      if (!call.texture) return;
    }
    call.a = byte(alphaMod);
    // Blending costs the software renderer most of its time; opaque art needs none.
    call.blend = slot->opaque && call.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    call.scale = c.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    if (full.shears()) {
      placeGeometry(call, texW, texH, full);
    } else {
      placeCopy(call, texW, texH, full);
    }
    calls.push_back(call);
  }

  // The transform as scale, an optional horizontal flip, and a rotation about the origin.
  static void placeCopy(DrawCall& call, int texW, int texH, const Matrix& m) {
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

  static void placeGeometry(DrawCall& call, int texW, int texH, const Matrix& m) {
    call.geometry = true;
    const double u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
      Point p = m.apply({u[i] * texW, v[i] * texH});
      call.corners[std::size_t(i)] = {static_cast<float>(p.x), static_cast<float>(p.y)};
    }
  }

  // The collected calls, straight to SDL.
  void replay(const std::vector<DrawCall>& list) const {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    for (const DrawCall& call : list) {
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

Renderer::Renderer(SDL_Renderer* renderer) : _impl(std::make_unique<Impl>()) { _impl->sdl = renderer; }

Renderer::~Renderer() {
  for (auto& [id, t] : _impl->plain) Impl::destroy(t);
  for (auto& [key, t] : _impl->tinted) Impl::destroy(t);
}

bool Renderer::draw(Stage& stage, bool always) {
  Impl& r = *_impl;
  r.calls.clear();
  r.drawTree(stage, Matrix{}, 1, ColorTransform{});
  r.sweep();
  if (!always && r.anyDrawn && r.calls == r.drawn) return false;
  r.replay(r.calls);
  std::swap(r.calls, r.drawn);
  r.anyDrawn = true;
  return true;
}

void Renderer::replayLast() { _impl->replay(_impl->drawn); }

std::size_t Renderer::textureCount() const { return _impl->plain.size(); }
std::size_t Renderer::tintedCount() const { return _impl->tinted.size(); }

}  // namespace zz
