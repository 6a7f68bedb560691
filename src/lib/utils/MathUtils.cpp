// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/utils/MathUtils.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/ValueCast.hpp"
#include "platform/runtime/Runtime.hpp"

namespace zz::MathUtils {

// Clamps and range checks that settle NaN explicitly, and random integers whose arithmetic is
// split from the draw, so randomIntFor gives the same result for the same r.
double limit(double min, double value, double max) {
  if (std::isnan(min) || std::isnan(value) || std::isnan(max) || min > max)
    return std::numeric_limits<double>::quiet_NaN();
  return std::clamp(value, min, max);
}

bool inLimits(double min, double value, double max) { return min <= value && value <= max; }

std::int32_t randomInt(double a, double b) { return randomIntFor(random().next(), a, b); }

std::int32_t randomIntFor(double r, double a, double b) {
  if (std::isnan(a)) a = 0;
  if (std::isnan(b)) b = 0;
  // 64 bits, because hi - lo can reach 4294967295, too much for 32.
  const std::int64_t lo = toInt32(std::min(a, b));
  const std::int64_t hi = toInt32(std::max(a, b));
  // A span wider than 2147483646 is capped there, so the widest draws never reach hi.
  constexpr std::int64_t maxSpan = 2147483646;
  const auto choices = static_cast<double>(std::min(hi - lo, maxSpan) + 1);
  // For r = 0.5, a = 3, b = 1: lo is 1, choices is 3, floor(1.5) is 1, giving 2.
  return static_cast<std::int32_t>(lo + static_cast<std::int64_t>(std::floor(r * choices)));
}

}  // namespace zz::MathUtils
