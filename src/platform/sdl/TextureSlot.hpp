// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texture of one image in the texture cache (a recoloured copy: of one image version and
// colour transform). A slot whose image a frame did not show is kept a while as a spare, with
// its texture and pixel room, for the next image to come in (art that leaves and comes back, a
// tint that changes): a steady frame allocates nothing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sdl/SdlTexture.hpp"

namespace zz {

// A colour transform as part of a key: its eight numbers.
using Tint = std::array<double, 8>;

// The picture scaled (and mirrored) once to the size it is shown at in output pixels, kept
// while the image and that size hold; made when one size is asked for twice running, so art
// whose scale animates is not scaled twice each frame.
struct ScaledCopy {
  SdlTexture texture;
  std::uint64_t version = 0;         // the image version scaled
  std::vector<std::uint8_t> pixels;  // read back from `texture` for blending by the CPU
  bool held = false;                 // `pixels` read back since the last scaling
  bool smooth = false, mirror = false;
  int w = 0, h = 0;            // the size of `texture`
  std::uint32_t format = 0;    // of `texture`: the screen's own for opaque art
  int askedW = 0, askedH = 0;  // the size asked for at the last draw
  bool askedMirror = false;
};

struct TextureSlot {
  std::uint64_t imageId = 0;  // 0: a spare
  std::uint64_t version = 0;
  Tint tint{};
  SdlTexture texture;
  int w = 0, h = 0;
  std::uint32_t format = 0;  // of `texture`: the screen's own for opaque art
  std::uint64_t serial = 0;  // new with every upload or scaling into it
  bool used = false;
  int idle = 0;         // frames since a spare was last shown: the longest unused goes first
  bool opaque = false;  // every pixel opaque: drawn without blending when not faded
  // The pixels uploaded, where the CPU blends the image: a recoloured copy's, or the image's
  // own taken when it is first blended so.
  std::vector<std::uint8_t> pixels;
  bool pixelsHeld = false;
  ScaledCopy scaled;

  // The pixel room the slot holds, counted against the spares' budget.
  std::size_t room() const { return std::size_t(w) * h * 4 + pixels.capacity(); }
};

}  // namespace zz
