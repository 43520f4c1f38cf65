/*
 * Replaces the global allocation operators so that each new bumps one atomic counter, which
 * AllocationCount reads; sanitizer builds keep their own operators and report themselves
 * uncounted.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> gAllocations{0};
}

// ThreadSanitizer's runtime defines the allocation operators itself: its builds count nothing.
#ifndef VERDA_UNCOUNTED_ALLOCATIONS
void* operator new(std::size_t n) {
  ++gAllocations;
  // A zero-byte request asks malloc for one byte, so a null result always means failure.
  if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#endif

namespace verda::test {

long AllocationCount() { return gAllocations; }

bool AllocationsCounted() {
#ifdef VERDA_UNCOUNTED_ALLOCATIONS
  return false;
#else
  return true;
#endif
}

}  // namespace verda::test
