// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/TextureCache.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "platform/display/ColorTransform.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Matrix.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

namespace {

Tint numbers(const ColorTransform& c) {
  return {c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier,
          c.redOffset,     c.greenOffset,     c.blueOffset,     c.alphaOffset};
}

std::size_t bytes(const Image& img) { return std::size_t(img.width()) * img.height() * 4; }

// The image's pixels, each row reversed.
void mirrorRows(const Image& img, std::vector<std::uint8_t>& out) {
  const std::size_t w = std::size_t(img.width()), h = std::size_t(img.height());
  out.resize(w * h * 4);
  const std::uint8_t* from = img.data();
  for (std::size_t y = 0; y < h; ++y) {
    const std::uint8_t* row = from + y * w * 4;
    std::uint8_t* to = out.data() + y * w * 4;
    for (std::size_t x = 0; x < w; ++x) std::memcpy(to + x * 4, row + (w - 1 - x) * 4, 4);
  }
}

bool allOpaque(const std::uint8_t* px, std::size_t bytes) {
  for (std::size_t i = 3; i < bytes; i += 4)
    if (px[i] != 255) return false;
  return true;
}

template <class Match>
TextureSlot* find(std::vector<TextureSlot>& slots, Match match) {
  auto it = std::find_if(slots.begin(), slots.end(), match);
  return it == slots.end() ? nullptr : &*it;
}

// A slot for an image not held yet: a spare of its size (its texture serves as it is), any
// spare, or a new one.
TextureSlot& take(std::vector<TextureSlot>& slots, const Image& img) {
  TextureSlot* slot = find(slots, [&](const TextureSlot& t) {
    return t.imageId == 0 && t.w == img.width() && t.h == img.height();
  });
  if (!slot) slot = find(slots, [](const TextureSlot& t) { return t.imageId == 0; });
  if (!slot) slot = &slots.emplace_back();
  slot->imageId = img.id();
  slot->serial = 0;  // nothing uploaded for this image yet
  slot->pixelsHeld = false;
  slot->scaled.askedW = slot->scaled.askedH = 0;
  return *slot;
}

void retire(std::vector<TextureSlot>& slots) {
  for (TextureSlot& t : slots) {
    if (t.used) {
      t.used = false;
      continue;
    }
    if (t.imageId != 0) {
      t.imageId = 0;
      t.idle = 0;
      t.scaled.texture.reset();
    }
    ++t.idle;
  }
}

std::size_t spareRoom(const std::vector<TextureSlot>& slots) {
  std::size_t bytes = 0;
  for (const TextureSlot& t : slots) bytes += t.imageId == 0 ? t.room() : 0;
  return bytes;
}

// The spare unused longest in `slots`, or null.
TextureSlot* oldestSpare(std::vector<TextureSlot>& slots) {
  TextureSlot* oldest = nullptr;
  for (TextureSlot& t : slots)
    if (t.imageId == 0 && (!oldest || t.idle > oldest->idle)) oldest = &t;
  return oldest;
}

// The last slot takes the place of `t`, whose textures go with it.
void drop(std::vector<TextureSlot>& slots, TextureSlot& t) {
  if (&t != &slots.back()) t = std::move(slots.back());
  slots.pop_back();
}

}  // namespace

void TextureCache::upload(const Image& img, const std::uint8_t* pixels, TextureSlot& slot) {
  const int w = img.width(), h = img.height();
  slot.opaque = allOpaque(pixels, bytes(img));
  // Opaque art is kept in the screen's own format, so that each copy of it converts nothing;
  // with every alpha 255 the conversion loses nothing.
  const bool screen = slot.opaque && SDL_BYTESPERPIXEL(_screenFormat) == 4;
  const std::uint32_t format =
      screen ? _screenFormat : static_cast<std::uint32_t>(SDL_PIXELFORMAT_RGBA32);
  if (slot.texture && (slot.w != w || slot.h != h || slot.format != format)) slot.texture.reset();
  if (!slot.texture) {
    slot.texture = makeTexture(_sdl, SDL_TEXTUREACCESS_STATIC, w, h, format);
    if (!slot.texture) {
      trace(std::string("ERROR - texture: ") + SDL_GetError());
      return;
    }
    slot.w = w;
    slot.h = h;
    slot.format = format;
  }
  if (format != SDL_PIXELFORMAT_RGBA32) {
    _converted.resize(bytes(img));
    SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_RGBA32, pixels, w * 4, format, _converted.data(),
                      w * 4);
    pixels = _converted.data();
  }
  SDL_UpdateTexture(slot.texture.get(), nullptr, pixels, w * 4);
  slot.serial = ++_serials;
}

TextureSlot& TextureCache::plain(const Image& img) {
  TextureSlot* slot = find(_plain, [&](const TextureSlot& t) { return t.imageId == img.id(); });
  if (!slot) slot = &take(_plain, img);
  slot->used = true;
  if (slot->serial && slot->version == img.version()) return *slot;
  slot->version = img.version();
  slot->pixelsHeld = false;
  upload(img, img.data(), *slot);
  return *slot;
}

TextureSlot& TextureCache::tinted(const Image& img, const ColorTransform& ct) {
  const Tint tint = numbers(ct);
  TextureSlot* slot = find(_tinted, [&](const TextureSlot& t) {
    return t.imageId == img.id() && t.version == img.version() && t.tint == tint;
  });
  if (slot) {
    slot->used = true;
    return *slot;
  }
  slot = find(_tinted, [&](const TextureSlot& t) { return t.imageId == img.id() && !t.used; });
  if (!slot) slot = &take(_tinted, img);
  slot->used = true;
  slot->version = img.version();
  slot->tint = tint;
  slot->pixels.assign(img.data(), img.data() + bytes(img));
  slot->pixelsHeld = true;
  for (std::size_t i = 0; i < slot->pixels.size(); i += 4) ct.apply(&slot->pixels[i]);
  upload(img, slot->pixels.data(), *slot);
  return *slot;
}

SDL_Texture* TextureCache::prescaled(TextureSlot& slot, const Image& img, const Matrix& m,
                                     bool smooth) {
  if (m.b != 0 || m.c != 0 || m.a == 0 || m.d <= 0 || (m.a == 1 && m.d == 1)) return nullptr;
  const bool mirror = m.a < 0;
  float outX = 1, outY = 1;
  SDL_RenderGetScale(_sdl, &outX, &outY);
  const double w = img.width() * std::abs(m.a) * outX, h = img.height() * m.d * outY;
  const int iw = static_cast<int>(std::lround(w)), ih = static_cast<int>(std::lround(h));
  if (std::abs(w - iw) > 1e-6 || std::abs(h - ih) > 1e-6 || iw < 1 || ih < 1) return nullptr;
  ScaledCopy& copy = slot.scaled;
  const bool again = copy.askedW == iw && copy.askedH == ih && copy.askedMirror == mirror;
  copy.askedW = iw;
  copy.askedH = ih;
  copy.askedMirror = mirror;
  if (!again) return nullptr;
  const std::uint32_t format =
      slot.opaque ? _screenFormat : static_cast<std::uint32_t>(SDL_PIXELFORMAT_RGBA32);
  if (copy.texture && copy.version == slot.version && copy.smooth == smooth &&
      copy.mirror == mirror && copy.w == iw && copy.h == ih && copy.format == format)
    return copy.texture.get();
  if (copy.texture && (copy.w != iw || copy.h != ih || copy.format != format)) copy.texture.reset();
  if (!copy.texture) {
    copy.texture = makeTexture(_sdl, SDL_TEXTUREACCESS_TARGET, iw, ih, format);
    if (!copy.texture) return nullptr;
    copy.w = iw;
    copy.h = ih;
    copy.format = format;
  }
  slot.serial = ++_serials;
  copy.version = slot.version;
  copy.smooth = smooth;
  copy.mirror = mirror;
  // Mirrored at its own size, with nothing to stretch (the creature swapped to the left, whose
  // picture changes as it moves): its rows reversed here, pixel for pixel as SDL's flip does,
  // rather than a render into the target and a read back at every change.
  if (mirror && iw == img.width() && ih == img.height() && format == SDL_PIXELFORMAT_RGBA32) {
    mirrorRows(img, copy.pixels);
    SDL_UpdateTexture(copy.texture.get(), nullptr, copy.pixels.data(), iw * 4);
    copy.held = true;
    return copy.texture.get();
  }
  // The very stretch and mirroring a direct copy makes, into the texture, without blending
  // or tint.
  SDL_Texture* source = slot.texture.get();
  SDL_Texture* previous = SDL_GetRenderTarget(_sdl);
  if (SDL_SetRenderTarget(_sdl, copy.texture.get()) != 0) return nullptr;
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(source, 255, 255, 255);
  SDL_SetTextureAlphaMod(source, 255);
  SDL_SetTextureScaleMode(source, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  if (mirror) {
    SDL_RenderCopyEx(_sdl, source, nullptr, nullptr, 0, nullptr, SDL_FLIP_HORIZONTAL);
  } else {
    SDL_RenderCopy(_sdl, source, nullptr, nullptr);
  }
  SDL_SetRenderTarget(_sdl, previous);
  copy.held = false;
  return copy.texture.get();
}

const std::uint8_t* TextureCache::pixels(TextureSlot& slot, const Image& img, bool scaled) {
  if (scaled) return readBack(slot.scaled);
  // A recoloured copy holds its pixels from the start; an image's own are taken once.
  if (!slot.pixelsHeld) slot.pixels.assign(img.data(), img.data() + bytes(img));
  slot.pixelsHeld = true;
  return slot.pixels.data();
}

// The scaled copy's pixels, read back once from its target texture.
const std::uint8_t* TextureCache::readBack(ScaledCopy& copy) {
  if (copy.held) return copy.pixels.data();
  copy.pixels.resize(std::size_t(copy.w) * copy.h * 4);
  SDL_Texture* previous = SDL_GetRenderTarget(_sdl);
  copy.held = SDL_SetRenderTarget(_sdl, copy.texture.get()) == 0 &&
              SDL_RenderReadPixels(_sdl, nullptr, SDL_PIXELFORMAT_RGBA32, copy.pixels.data(),
                                   copy.w * 4) == 0;
  SDL_SetRenderTarget(_sdl, previous);
  return copy.held ? copy.pixels.data() : nullptr;
}

void TextureCache::sweep() {
  retire(_plain);
  retire(_tinted);
  std::size_t spare = spareBytes();
  while (spare > _spareBudget) {
    TextureSlot* p = oldestSpare(_plain);
    TextureSlot* t = oldestSpare(_tinted);
    const bool fromPlain = p && (!t || p->idle >= t->idle);
    TextureSlot& oldest = fromPlain ? *p : *t;
    spare -= oldest.room();
    drop(fromPlain ? _plain : _tinted, oldest);
  }
}

std::size_t TextureCache::spareBytes() const { return spareRoom(_plain) + spareRoom(_tinted); }

}  // namespace zz
