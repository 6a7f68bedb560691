#pragma once
// Counts every heap allocation of the process, for benchmarks that report allocations per
// frame: link AllocationCount.cpp into the benchmark (it replaces the global new and delete)
// and read the difference of `allocationCount()` over the measured loop.

#include <cstddef>

namespace zz::bench {

std::size_t allocationCount();

}  // namespace zz::bench
