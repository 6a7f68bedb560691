#pragma once
// Limits and random integers.

#include <cstdint>
#include <functional>

namespace zz::MathUtils {

// value clamped into [min, max]; NaN when min > max or when any argument is NaN.
double limit(double min, double value, double max);

// min <= value <= max; false when any argument is NaN.
bool inLimits(double min, double value, double max);

// A source of numbers uniform in [0, 1).
using RandomSource = std::function<double()>;

// Installs the source randomInt draws from. The runtime installs the game's one random source
// at start-up; installing again replaces the source.
void setRandomSource(RandomSource source);

// A uniformly drawn integer between a and b, both included: a NaN argument counts as 0, the ends
// are cut to 32-bit integers, and the span is capped at 2147483646 (so the default draws from
// 0 .. 2147483646). One draw from the installed source; throws std::logic_error when none is
// installed.
std::int32_t randomInt(double a = 2147483647, double b = 0);

}  // namespace zz::MathUtils
