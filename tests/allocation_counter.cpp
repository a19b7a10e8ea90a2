/*
 * Replaces the global operator new and delete so that a test can count heap allocations and see
 * where they come from. The replaced forms of new pass through noteAllocation, which adds to a
 * running total and, while watching is on, to a second count with the call stacks of the first
 * few. A test resets the watched count, switches watching on around the code in question, switches
 * it off, then reads the count or prints the stacks.
 */
#include "allocation_counter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

long allocations = 0;
bool watching = false;
// Goes on counting past kKeptStacks, so it can exceed the number of stacks held.
long watched = 0;

constexpr int kKeptStacks = 4;
constexpr int kStackDepth = 24;
void* stacks[kKeptStacks][kStackDepth];
int stackDepths[kKeptStacks];

void noteAllocation() {
  ++allocations;
  if (!watching) return;
  if (watched < kKeptStacks) {
    watching = false;  // backtrace may allocate: it must not count itself
    stackDepths[watched] = backtrace(stacks[watched], kStackDepth);
    watching = true;
  }
  ++watched;
}

void* allocate(std::size_t size) {
  noteAllocation();
  // malloc(0) may return null, which would pass for exhaustion here, so an empty request takes one
  // byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
  noteAllocation();
  const auto align = static_cast<std::size_t>(alignment);
  // The size is rounded up to a multiple of the alignment, as aligned_alloc expects: 20 bytes at
  // 16 become 35 / 16 * 16 = 32.
  if (void* p = std::aligned_alloc(align, (size + align - 1) / align * align)) return p;
  throw std::bad_alloc();
}

}  // namespace

namespace galilean::test {

long allocationCount() { return allocations; }

void watchAllocations(bool on) {
  if (on) {
    // backtrace loads its unwinder on first use; do that before watching.
    void* warm[2];
    backtrace(warm, 2);
  }
  watching = on;
}

bool watchingAllocations() { return watching; }
long watchedAllocations() { return watched; }
// The next watched allocation then overwrites the stacks from slot 0.
void resetWatchedAllocations() { watched = 0; }

void printWatchedAllocationStacks() {
  for (int i = 0; i < kKeptStacks && i < watched; ++i) {
    std::fprintf(stderr, "allocation %d:\n", i + 1);
    backtrace_symbols_fd(stacks[i], stackDepths[i], STDERR_FILENO);
  }
}

}  // namespace galilean::test

// The replacements allocate with malloc and free with free, a pairing the
// compiler's check for mismatched new and delete cannot see.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
// Failure comes back as null, since this form must not throw.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  noteAllocation();
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  noteAllocation();
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return allocateAligned(size, alignment); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
