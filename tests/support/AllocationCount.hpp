// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counts every heap allocation of the process, for tests that hold a count of allocations and
// benchmarks that report them per frame: link the target zz_allocation_count into the
// executable (it replaces the global new and delete) and compare `allocationCount()` before and
// after the work.

#include <cstddef>

namespace zz::test {

std::size_t allocationCount();

}  // namespace zz::test
