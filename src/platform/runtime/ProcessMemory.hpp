// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The memory the process holds for itself alone, for the diagnostics in the debug log.

#include <cstdint>
#include <functional>

#include "platform/runtime/ScopedGlobal.hpp"

namespace zz {

// Bytes of private resident memory; 0 when the system does not tell. A reader set with
// setProcessMemoryReader answers instead.
std::uint64_t processMemoryBytes();

// Replaces what processMemoryBytes reads, for a run whose log must not depend on the machine
// (the simulator reports a fixed figure); an empty reader restores the system's reading.
// Returns the reader it replaces (empty for the system's).
using ProcessMemoryReader = std::function<std::uint64_t()>;
ProcessMemoryReader setProcessMemoryReader(ProcessMemoryReader reader);
// A reader in place while it lives, then the one before.
using ScopedProcessMemoryReader = ScopedGlobal<ProcessMemoryReader, &setProcessMemoryReader>;

}  // namespace zz
