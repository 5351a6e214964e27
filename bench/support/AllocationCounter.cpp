/*
 * Replaces the global operator new and delete so that allocations made through them raise one
 * atomic counter, and a caller gets the cost of a stretch of code as the difference of two
 * AllocationCount readings. Plain and over-aligned requests take separate paths, but both count
 * first and then draw from the C heap, which is why every delete form can end in the same free.
 * Direct malloc calls go uncounted.
 */
#include "bench/support/AllocationCounter.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long long> allocations{0};
std::atomic<bool> watching{false};

// Runs before the memory is obtained, so a request that ends in bad_alloc is counted too. Relaxed
// order is enough, as the total orders no other data.
void Count(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (watching.load(std::memory_order_relaxed)) {
    bench::WatchedAllocation(size);
  }
}

void* Allocate(std::size_t size) {
  Count(size);
  // malloc(0) may return null, which would read as failure here, so zero bytes become one.
  if (void* p = std::malloc(size != 0 ? size : 1)) {
    return p;
  }
  throw std::bad_alloc();
}

// With alignment 64, 70 bytes round up to 128, and 0 bytes count as 1 and become 64.
void* AllocateAligned(std::size_t size, std::align_val_t align) {
  Count(size);
  const auto alignment = static_cast<std::size_t>(align);
  // aligned_alloc wants a size that is a multiple of the alignment.
  const std::size_t rounded =
      (std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment;
  if (void* p = std::aligned_alloc(alignment, rounded)) {
    return p;
  }
  throw std::bad_alloc();
}
}  // namespace

namespace bench {
long long AllocationCount() {
  return allocations.load(std::memory_order_relaxed);
}

void WatchAllocations(bool watch) {
  watching.store(watch, std::memory_order_relaxed);
}

// Kept out of line and with a side effect the optimiser must keep, so a breakpoint holds.
__attribute__((noinline)) void WatchedAllocation(std::size_t size) {
  asm volatile("" : : "r"(size) : "memory");
}
}  // namespace bench

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
  return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return AllocateAligned(size, align);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
