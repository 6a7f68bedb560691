// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display/ColorTransform.hpp"

#include <algorithm>
#include <cmath>

namespace zz {

namespace {
// Does the arithmetic of colour transforms: testing for plain multipliers, nesting two transforms
// into one, building a tint and changing a pixel in place. Transforms are kept as unclamped
// doubles, and rounding down and clamping happen only when a pixel is written.
bool unit(double m) { return m >= 0 && m <= 1; }
std::uint8_t channel(double v, double mul, double off) {
  // Clamping comes before the cast, because converting a double outside the byte's range is
  // undefined behaviour.
  return static_cast<std::uint8_t>(std::clamp(std::floor(v * mul + off), 0.0, 255.0));
}
}  // namespace

bool ColorTransform::isPlainModulation() const {
  return redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0 &&
         unit(redMultiplier) && unit(greenMultiplier) && unit(blueMultiplier) &&
         unit(alphaMultiplier);
}

ColorTransform ColorTransform::concat(const ColorTransform& in) const {
  ColorTransform r;
  r.redMultiplier = redMultiplier * in.redMultiplier;
  r.greenMultiplier = greenMultiplier * in.greenMultiplier;
  r.blueMultiplier = blueMultiplier * in.blueMultiplier;
  r.alphaMultiplier = alphaMultiplier * in.alphaMultiplier;
  // The inner offset passes through the outer multiplier: inner offset 100 under multiplier 0.5
  // and offset 10 gives 60.
  r.redOffset = redMultiplier * in.redOffset + redOffset;
  r.greenOffset = greenMultiplier * in.greenOffset + greenOffset;
  r.blueOffset = blueMultiplier * in.blueOffset + blueOffset;
  r.alphaOffset = alphaMultiplier * in.alphaOffset + alphaOffset;
  return r;
}

ColorTransform ColorTransform::tint(std::uint32_t rgb, double amount) {
  ColorTransform t;
  // Alpha keeps its defaults, so a tint never changes opacity. Half of 0xFF0000 takes a red of 100
  // to 50 + 127.5, stored as 177.
  t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 1 - amount;
  t.redOffset = amount * ((rgb >> 16) & 0xFF);
  t.greenOffset = amount * ((rgb >> 8) & 0xFF);
  t.blueOffset = amount * (rgb & 0xFF);
  return t;
}

void ColorTransform::apply(std::uint8_t p[4]) const {
  p[0] = channel(p[0], redMultiplier, redOffset);
  p[1] = channel(p[1], greenMultiplier, greenOffset);
  p[2] = channel(p[2], blueMultiplier, blueOffset);
  p[3] = channel(p[3], alphaMultiplier, alphaOffset);
}

}  // namespace zz
