// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The textures of the images a renderer draws: one slot per image for its own pixels, uploaded
// again when the image's version changes, and one per image version and colour transform for
// a copy recoloured on the CPU. After each frame a slot it did not use becomes a spare (its
// scaled copy dropped), found again by the next image to come in, one of its size first.
// Spares are kept within a budget of pixel room, the longest unused dropped first: art that
// comes back now and then (the bubble's glow at each flash) finds its room again however long
// it was away, and art gone for good holds no more than the budget.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sdl/TextureSlot.hpp"

namespace zz {

class Image;
struct ColorTransform;
struct Matrix;

class TextureCache {
 public:
  // `screenFormat`: the pixel format of what `sdl` draws on, which opaque art (and its copy
  // scaled once) is kept in, so that its copy each frame converts nothing.
  TextureCache(SDL_Renderer* sdl, std::size_t spareBudget, std::uint32_t screenFormat)
      : _sdl(sdl), _spareBudget(spareBudget), _screenFormat(screenFormat) {}

  // The slot of the image's own pixels, used by this frame. Its texture is null where SDL
  // could make none (traced).
  TextureSlot& plain(const Image& img);
  // The slot of the image's pixels recoloured by `ct`, used by this frame; a tint that
  // changes from frame to frame recolours the last frame's copy in place.
  TextureSlot& tinted(const Image& img, const ColorTransform& ct);

  // For a copy of a plain slot's picture by `m` that only scales, mirrored or not: the picture
  // scaled once to its size and orientation on screen, or null when the direct copy is to be
  // drawn (the size is new or fractional, or targets fail).
  SDL_Texture* prescaled(TextureSlot& slot, const Image& img, const Matrix& m, bool smooth);

  // The pixels of the slot's texture (of its scaled copy, if `scaled`), kept for blending by
  // the CPU; null where SDL cannot read the scaled copy back.
  const std::uint8_t* pixels(TextureSlot& slot, const Image& img, bool scaled);

  // After a frame: the slots it did not use become spares, within the budget.
  void sweep();
  // The pixel room the spares hold.
  std::size_t spareBytes() const;

 private:
  void upload(const Image& img, const std::uint8_t* pixels, TextureSlot& slot);
  const std::uint8_t* readBack(ScaledCopy& copy);

  SDL_Renderer* _sdl;
  std::size_t _spareBudget;
  std::uint32_t _screenFormat;
  std::vector<TextureSlot> _plain;   // one per image id
  std::vector<TextureSlot> _tinted;  // one per image id, version and transform
  std::uint64_t _serials = 0;
  std::vector<std::uint8_t> _converted;  // opaque pixels in the screen's format, for upload
};

}  // namespace zz
