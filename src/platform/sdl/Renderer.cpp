#include "platform/sdl/Renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/sdl/SoftwareBlend.hpp"

namespace zz {

namespace {

// A colour transform as part of a key: its eight numbers.
using Tint = std::array<double, 8>;
Tint numbers(const ColorTransform& c) {
  return {c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier,
          c.redOffset,     c.greenOffset,     c.blueOffset,     c.alphaOffset};
}

// The texture of one image (a recoloured copy: of one image version and colour transform).
// A slot whose image a frame did not show is kept a while as a spare, with its texture and
// pixel room, for the next image to come in (art that leaves and comes back, a tint that
// changes): a steady frame allocates nothing.
struct Texture {
  std::uint64_t imageId = 0;  // 0: a spare
  std::uint64_t version = 0;
  Tint tint{};
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
  std::uint64_t serial = 0;  // new with every upload or stretch into it
  bool used = false;
  int idle = 0;  // frames since a spare was last shown: the longest unused goes first
  bool opaque = false;  // every pixel opaque: drawn without blending when not faded
  // The pixels uploaded, where the renderer blends the image itself: a recoloured copy's, or
  // the image's own taken when it is first blended here.
  std::vector<std::uint8_t> pixels;
  bool pixelsHeld = false;
  // The picture scaled (and mirrored) once to the size it is shown at in output pixels, kept
  // while the image and that size hold; made when one size is asked for twice running, so art
  // whose scale animates is not scaled twice each frame.
  SDL_Texture* scaled = nullptr;
  std::uint64_t scaledVersion = 0;
  std::vector<std::uint8_t> scaledPixels;  // read back from `scaled` for blending here
  bool scaledHeld = false;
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
  std::uint64_t imageId, imageVersion, serial;
  Uint8 r, g, b, a;
  SDL_BlendMode blend;
  SDL_ScaleMode scale;
  bool geometry;  // a shearing transform: the four corners in `corners`
  SDL_RendererFlip flip;
  float angle;
  SDL_FRect dst;
  SDL_FPoint centre;
  std::array<SDL_FPoint, 4> corners;
  // A blended copy that is not scaled: the texture's pixels (texW × texH), which the renderer
  // blends itself onto a software target.
  const std::uint8_t* pixels;
  int texW, texH;
  bool operator==(const DrawCall& o) const {
    auto same = [](SDL_FPoint p, SDL_FPoint q) { return p.x == q.x && p.y == q.y; };
    return texture == o.texture && imageId == o.imageId && imageVersion == o.imageVersion &&
           serial == o.serial && pixels == o.pixels && texW == o.texW && texH == o.texH &&
           r == o.r && g == o.g && b == o.b && a == o.a && blend == o.blend &&
           scale == o.scale && geometry == o.geometry && flip == o.flip && angle == o.angle &&
           dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w && dst.h == o.dst.h &&
           same(centre, o.centre) &&
           std::equal(corners.begin(), corners.end(), o.corners.begin(), same);
  }
};

std::uint8_t byte(double unit) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0, 1.0) * 255));
}

}  // namespace

struct Renderer::Impl {
  SDL_Renderer* sdl;
  // The software surface `sdl` draws on, when known: blended copies are blended onto it here.
  SDL_Surface* target = nullptr;
  // This frame's calls and the last frame's; kept, so a steady frame allocates nothing.
  std::vector<DrawCall> calls, drawn;
  bool anyDrawn = false;
  std::vector<Texture> plain;   // one per image id
  std::vector<Texture> tinted;  // one per image id, version and transform
  std::uint64_t serials = 0;

  static std::size_t bytes(const Image& img) { return std::size_t(img.width()) * img.height() * 4; }

  SDL_Texture* upload(const Image& img, const std::uint8_t* pixels, Texture& slot) {
    if (slot.texture && (slot.w != img.width() || slot.h != img.height())) {
      SDL_DestroyTexture(slot.texture);
      slot.texture = nullptr;
    }
    if (!slot.texture) {
      slot.texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       img.width(), img.height());
      if (!slot.texture) {
        trace(std::string("ERROR - texture: ") + SDL_GetError());
        return nullptr;
      }
      slot.w = img.width();
      slot.h = img.height();
    }
    SDL_UpdateTexture(slot.texture, nullptr, pixels, img.width() * 4);
    slot.serial = ++serials;
    slot.opaque = allOpaque(pixels, bytes(img));
    return slot.texture;
  }

  template <class Match>
  static Texture* find(std::vector<Texture>& slots, Match match) {
    auto it = std::find_if(slots.begin(), slots.end(), match);
    return it == slots.end() ? nullptr : &*it;
  }

  // A slot for an image not held yet: a spare of its size (its texture serves as it is), any
  // spare, or a new one.
  static Texture& take(std::vector<Texture>& slots, const Image& img) {
    Texture* slot = find(slots, [&](const Texture& t) {
      return t.imageId == 0 && t.w == img.width() && t.h == img.height();
    });
    if (!slot) slot = find(slots, [](const Texture& t) { return t.imageId == 0; });
    if (!slot) slot = &slots.emplace_back();
    slot->imageId = img.id();
    slot->serial = 0;  // nothing uploaded for this image yet
    slot->pixelsHeld = false;
    slot->askedW = slot->askedH = 0;
    return *slot;
  }

  SDL_Texture* plainTexture(const Image& img, Texture*& found) {
    Texture* slot = find(plain, [&](const Texture& t) { return t.imageId == img.id(); });
    if (!slot) slot = &take(plain, img);
    found = slot;
    slot->used = true;
    if (slot->serial && slot->version == img.version()) return slot->texture;
    slot->version = img.version();
    slot->pixelsHeld = false;
    return upload(img, img.data(), *slot);
  }

  // The image's pixels as its texture holds them, for blending here.
  const std::uint8_t* heldPixels(const Image& img, Texture& slot) {
    if (!slot.pixelsHeld) slot.pixels.assign(img.data(), img.data() + bytes(img));
    slot.pixelsHeld = true;
    return slot.pixels.data();
  }

  // The stretched copy's pixels, read back once from its target texture (null when SDL
  // cannot).
  const std::uint8_t* heldScaledPixels(Texture& slot) {
    if (slot.scaledHeld) return slot.scaledPixels.data();
    slot.scaledPixels.resize(std::size_t(slot.scaledW) * slot.scaledH * 4);
    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    slot.scaledHeld = SDL_SetRenderTarget(sdl, slot.scaled) == 0 &&
                      SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, slot.scaledPixels.data(),
                                           slot.scaledW * 4) == 0;
    SDL_SetRenderTarget(sdl, previous);
    return slot.scaledHeld ? slot.scaledPixels.data() : nullptr;
  }

  SDL_Texture* tintedTexture(const Image& img, const ColorTransform& ct, Texture*& found) {
    const Tint tint = numbers(ct);
    Texture* slot = find(tinted, [&](const Texture& t) {
      return t.imageId == img.id() && t.version == img.version() && t.tint == tint;
    });
    found = slot;
    if (slot) {
      slot->used = true;
      return slot->texture;
    }
    // A tint that changes from frame to frame recolours the last frame's copy in place.
    slot = find(tinted, [&](const Texture& t) { return t.imageId == img.id() && !t.used; });
    if (!slot) slot = &take(tinted, img);
    found = slot;
    slot->used = true;
    slot->version = img.version();
    slot->tint = tint;
    slot->pixels.assign(img.data(), img.data() + bytes(img));
    slot->pixelsHeld = true;
    for (std::size_t i = 0; i < slot->pixels.size(); i += 4) ct.apply(&slot->pixels[i]);
    return upload(img, slot->pixels.data(), *slot);
  }

  // After a frame: a slot it did not use becomes a spare (its stretched copy dropped). Spares
  // are kept within a budget of pixel room, the longest unused dropped first: art that comes
  // back now and then (the bubble's glow at each flash) finds its room again however long it
  // was away, and art gone for good holds no more than the budget.
  static std::size_t room(const Texture& t) { return std::size_t(t.w) * t.h * 4 + t.pixels.capacity(); }
  static void retire(std::vector<Texture>& slots) {
    for (Texture& t : slots) {
      if (t.used) {
        t.used = false;
        continue;
      }
      if (t.imageId != 0) {
        t.imageId = 0;
        t.idle = 0;
        if (t.scaled) SDL_DestroyTexture(t.scaled);
        t.scaled = nullptr;
      }
      ++t.idle;
    }
  }
  static std::size_t spareRoom(const std::vector<Texture>& slots) {
    std::size_t bytes = 0;
    for (const Texture& t : slots) bytes += t.imageId == 0 ? room(t) : 0;
    return bytes;
  }
  // The spare unused longest in `slots`, or null.
  static Texture* oldestSpare(std::vector<Texture>& slots) {
    Texture* oldest = nullptr;
    for (Texture& t : slots)
      if (t.imageId == 0 && (!oldest || t.idle > oldest->idle)) oldest = &t;
    return oldest;
  }
  static void drop(std::vector<Texture>& slots, Texture& t) {
    destroy(t);
    if (&t != &slots.back()) t = std::move(slots.back());
    slots.pop_back();
  }
  void sweep() {
    retire(plain);
    retire(tinted);
    std::size_t spare = spareRoom(plain) + spareRoom(tinted);
    while (spare > SPARE_BUDGET) {
      Texture* p = oldestSpare(plain);
      Texture* t = oldestSpare(tinted);
      const bool fromPlain = p && (!t || p->idle >= t->idle);
      Texture& oldest = fromPlain ? *p : *t;
      spare -= room(oldest);
      drop(fromPlain ? plain : tinted, oldest);
    }
  }

  // The software surface to blend onto, while SDL draws on it pixel for pixel (no scale, no
  // viewport or clip of its own, no target texture).
  SDL_Surface* blendTarget() const {
    if (!target || SDL_GetRenderTarget(sdl) || SDL_RenderIsClipEnabled(sdl)) return nullptr;
    float sx = 0, sy = 0;
    SDL_RenderGetScale(sdl, &sx, &sy);
    SDL_Rect view;
    SDL_RenderGetViewport(sdl, &view);
    const bool whole = view.x == 0 && view.y == 0 && view.w == target->w && view.h == target->h;
    return sx == 1 && sy == 1 && whole ? target : nullptr;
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
    slot.serial = ++serials;
    slot.scaledHeld = false;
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
    bool scaledOnce = false;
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
        scaledOnce = true;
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
    call.serial = slot->serial;
    call.a = byte(alphaMod);
    // Blending costs the software renderer most of its time; opaque art needs none.
    call.blend = slot->opaque && call.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    call.scale = c.smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    if (full.shears()) {
      placeGeometry(call, texW, texH, full);
    } else {
      placeCopy(call, texW, texH, full);
    }
    // A blended copy, neither scaled nor turned, onto a software target is blended here
    // (SoftwareBlend.hpp); SDL's own copy is unscaled when the truncated size of the
    // destination is the texture's.
    if (call.blend == SDL_BLENDMODE_BLEND && !call.geometry && call.angle == 0 &&
        call.flip == SDL_FLIP_NONE && static_cast<int>(call.dst.w) == texW &&
        static_cast<int>(call.dst.h) == texH && blendTarget()) {
      call.pixels = scaledOnce                     ? heldScaledPixels(*slot)
                    : color.isPlainModulation() ? heldPixels(img, *slot)
                                                : slot->pixels.data();
      call.texW = texW;
      call.texH = texH;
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
    SDL_Surface* onto = blendTarget();
    for (const DrawCall& call : list) {
      if (call.pixels && onto) {
        SDL_RenderFlush(sdl);  // what SDL holds queued goes below
        blendOnto(onto, static_cast<int>(call.dst.x), static_cast<int>(call.dst.y), call.pixels,
                      call.texW, call.texH, {call.r, call.g, call.b, call.a});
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

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* target) : _impl(std::make_unique<Impl>()) {
  _impl->sdl = renderer;
  if (target && !blendsAsSdl())
    trace("WARNING - this SDL blends otherwise than the renderer would: SDL blends every copy");
  _impl->target = target && blendsAsSdl() ? target : nullptr;
}

Renderer::~Renderer() {
  for (Texture& t : _impl->plain) Impl::destroy(t);
  for (Texture& t : _impl->tinted) Impl::destroy(t);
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

std::size_t Renderer::spareBytes() const { return Impl::spareRoom(_impl->plain) + Impl::spareRoom(_impl->tinted); }

}  // namespace zz
