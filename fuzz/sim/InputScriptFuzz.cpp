// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes read as the simulator's input script. A script that reads must hold only
// events within the script's bounds, so that scheduling them converts and queues nothing
// beyond reason; a refusal must name its line. Anything else is a fault.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "sim/InputScript.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto result = zz::sim::parseInputScript(text);
  if (!result.events) {
    if (!result.error.starts_with("line ")) std::abort();
    return 0;
  }
  for (const auto& e : *result.events) {
    const bool sane = e.seconds >= 0 && e.seconds <= 1e9 && e.id >= 0 && e.id <= 1000 &&
                      std::abs(e.x) <= 1e5 && std::abs(e.y) <= 1e5 && std::abs(e.x2) <= 1e5 &&
                      std::abs(e.y2) <= 1e5 && e.duration >= 0 && e.duration <= 600;
    if (!sane) std::abort();
  }
  return 0;
}
