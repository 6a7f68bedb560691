// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/RealRuntime.hpp"

#include "platform/runtime/RealClock.hpp"

namespace zz {

// The clock is made here, so its zero is this runtime's construction.
RealRuntime::RealRuntime(std::uint64_t seed) : Runtime(std::make_unique<RealClock>(), seed) {}

}  // namespace zz
