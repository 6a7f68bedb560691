// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bots' draws, all from the runtime's one seeded source (`zz::random()`).

#include <cstddef>

#include "platform/runtime/Runtime.hpp"

namespace zz::sim::chance {

// Uniform in [low, high).
inline double between(double low, double high) { return low + (high - low) * random().next(); }

// True with probability `p`.
inline bool odds(double p) { return random().next() < p; }

// An index in [0, count); count must be positive.
inline std::size_t pick(std::size_t count) {
  return static_cast<std::size_t>(random().next() * static_cast<double>(count));
}

}  // namespace zz::sim::chance
