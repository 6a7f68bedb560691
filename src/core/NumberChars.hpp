// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading and writing decimal floating-point text the same way on every target, whatever its
// standard library offers: `readDouble` follows std::from_chars in its general format, and
// `shortestScientific` gives the shortest digits that read back to the same double.

#include <string>
#include <system_error>

namespace zz {

struct DoubleRead {
  const char* ptr;  // just past the number read; `first` when none was
  std::errc ec;     // invalid_argument without a number, result_out_of_range past a double
};

// Reads "[-]digits[.digits][e[+-]digits]", "inf", "infinity" or "nan" (any case) at the
// start of [first, last). No leading space or '+'. `value` is left as it was unless a number
// in range was read.
DoubleRead readDouble(const char* first, const char* last, double& value);

// `value` (finite) as "d[.ddd]e±xx" with the fewest significant digits that read back exactly.
std::string shortestScientific(double value);

}  // namespace zz
