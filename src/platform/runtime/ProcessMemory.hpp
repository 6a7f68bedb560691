#pragma once
// The memory the process holds for itself alone, for the diagnostics in the debug log.

#include <cstdint>

namespace zz {

// Bytes of private resident memory; 0 when the system does not tell.
std::uint64_t processMemoryBytes();

}  // namespace zz
