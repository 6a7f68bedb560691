// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Limits and random integers.

#include <cstdint>

namespace zz::MathUtils {

// value clamped into [min, max]; NaN when min > max or when any argument is NaN.
double limit(double min, double value, double max);

// min <= value <= max; false when any argument is NaN.
bool inLimits(double min, double value, double max);

// A uniformly drawn integer between a and b, both included: a NaN argument counts as 0, the ends
// are cut to 32-bit integers, and the span is capped at 2147483646 (so the default draws from
// 0 .. 2147483646). One draw from the runtime's random source.
std::int32_t randomInt(double a = 2147483647, double b = 0);

// The integer randomInt gives for the draw r (uniform in [0, 1)).
std::int32_t randomIntFor(double r, double a, double b);

}  // namespace zz::MathUtils
