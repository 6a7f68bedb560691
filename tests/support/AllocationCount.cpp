// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/AllocationCount.hpp"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> counted{0};
}  // namespace

// GCC takes the replaced pair for the library's and warns that free meets new.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
void* countedMalloc(std::size_t size) noexcept {
  counted.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

// Every plain form is replaced, not only the one the others call by default: under the address
// sanitizer each form is its own, and one of its news must not meet one of our deletes.
void* operator new(std::size_t size) {
  if (void* p = countedMalloc(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return countedMalloc(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return countedMalloc(size);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace zz::test {

std::size_t allocationCount() { return counted.load(std::memory_order_relaxed); }

}  // namespace zz::test
