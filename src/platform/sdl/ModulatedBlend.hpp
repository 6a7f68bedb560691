#pragma once
// A faded or tinted picture blended onto a 32-bit ARGB surface by the CPU, with the very
// arithmetic of SDL's software blitter for a colour- and alpha-modulated, alpha-blended copy:
// the same pixels to the bit, in a fraction of the time (SDL takes a generic per-pixel path
// for modulated copies, the software renderer's slowest step).

#include <cstdint>

struct SDL_Surface;

namespace zz {

struct Modulation {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// `rgba` is w × h pixels of 4 bytes (red, green, blue, alpha), copied unscaled with its top
// left corner at (x, y) of `target`, clipped to the target's clip rectangle.
void blendModulated(const std::uint8_t* rgba, int w, int h, Modulation mod, SDL_Surface* target, int x, int y);

}  // namespace zz
