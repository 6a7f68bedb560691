// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one source of chance: xoshiro256** seeded through splitmix64. Both are defined
// on 64-bit unsigned arithmetic alone, so one seed gives the same sequence on every machine
// and compiler. Not for secrets.

#include <array>
#include <cstdint>

namespace zz {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) { this->seed(seed); }

  // Restarts the sequence: the same seed always gives the same numbers.
  void seed(std::uint64_t seed);

  // Uniform in [0, 1), with 53 random bits: 0 can come out, 1 never does.
  double next() { return static_cast<double>(nextBits() >> 11) * 0x1.0p-53; }

  // The next 64 raw bits of the sequence.
  std::uint64_t nextBits();

 private:
  std::array<std::uint64_t, 4> _state{};
};

}  // namespace zz
