// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Alpha blending of an RGBA picture onto a 32-bit ARGB surface by the CPU, with the very
// arithmetic of SDL's software blitter: the same pixels to the bit, in a fraction of the time
// (SDL's blitter converts each pixel between the two layouts on its own, and takes a generic
// path for colour- and alpha-modulated copies, the software renderer's slowest step). SDL
// rounds a plain blend and a modulated one differently; both are followed.

#include <cstdint>

struct SDL_Surface;

namespace zz {

struct Modulation {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  bool none() const { return (r & g & b & a) == 255; }
};

// `rgba` is w × h pixels of 4 bytes (red, green, blue, alpha), copied unscaled with its top
// left corner at (x, y) of `target` (ARGB8888), clipped to the target's clip rectangle.
void blendOnto(SDL_Surface* target, int x, int y, const std::uint8_t* rgba, int w, int h,
               Modulation mod);

// Whether the SDL at hand blends as `blendOnto` does, found once by drawing a probe both ways
// (another version of SDL may round otherwise, and then SDL is to blend).
bool blendsAsSdl();

}  // namespace zz
