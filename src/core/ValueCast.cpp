// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ValueCast.hpp"

namespace zz {

// Wraps doubles into 32 bits, reducing them first because casting an out-of-range double is
// undefined.
std::uint32_t toUint32(double n) {
  if (!std::isfinite(n)) return 0;
  double t = std::fmod(std::trunc(n), 4294967296.0);
  // fmod keeps the sign: -1 becomes 4294967295 here, which toInt32 turns back into -1.
  if (t < 0) t += 4294967296.0;
  return static_cast<std::uint32_t>(t);
}

std::int32_t toInt32(double n) { return static_cast<std::int32_t>(toUint32(n)); }

}  // namespace zz
