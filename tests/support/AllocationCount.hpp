#pragma once
// Counts every heap allocation of the test executable, for tests that hold a count of
// allocations: link AllocationCount.cpp into the executable (it replaces the global new and
// delete) and compare `allocationCount()` before and after the work.

#include <cstddef>

namespace zz::test {

std::size_t allocationCount();

}  // namespace zz::test
