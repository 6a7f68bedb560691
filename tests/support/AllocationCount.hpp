// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counts every heap allocation of the process, for tests that hold a count of allocations and
// benchmarks that report them per frame: link the target zz_allocation_count into the
// executable (it replaces malloc, calloc and realloc, and the global new and delete on top of
// them) and compare `allocationCount()` before and after the work.

#include <cstddef>

namespace zz::test {

// Every call to malloc, calloc, realloc and the aligned forms, C++'s new included.
std::size_t allocationCount();
// C++'s new alone: what the game's own code allocates, for the few places where a library
// below it still allocates by itself (said where it is used).
std::size_t newCount();

}  // namespace zz::test
