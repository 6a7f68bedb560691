// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A colour transform: each channel becomes channel × multiplier + offset, clamped to 0 … 255.
// Offsets are in channel units (−255 … 255 typically); multipliers may be negative.

#include <cstdint>

namespace zz {

struct ColorTransform {
  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

  bool operator==(const ColorTransform&) const = default;
  bool isIdentity() const { return *this == ColorTransform{}; }
  // True when the transform is only multipliers in [0, 1]: a renderer may then modulate
  // instead of recolouring pixels.
  bool isPlainModulation() const;

  // The transform that applies `inner` first, then this one (a parent's transform over a
  // child's).
  ColorTransform concat(const ColorTransform& inner) const;

  // The colour of a solid tint: multipliers 1 − amount, offsets amount × the colour's
  // channels (0xRRGGBB).
  static ColorTransform tint(std::uint32_t rgb, double amount = 1);

  // Applies the transform to one straight-alpha RGBA pixel.
  void apply(std::uint8_t rgba[4]) const;
};

}  // namespace zz
