/*
 * Replaces the global operator new and delete so that each allocation through them adds one to a
 * shared counter. A measurement is the difference between two readings of it, taken around the
 * steps of a running fight.
 */
#include "bench/allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#include "driver/sparring.h"

namespace {

// Initialised at compile time, so it is ready for allocations made by static constructors.
std::atomic<std::int64_t> allocations{0};

void* Allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  // aligned_alloc wants a multiple of the alignment: 40 bytes at 32 become 64. Size 0 counts as 1,
  // so it too gets memory of its own.
  const std::size_t rounded = (std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment;
  void* memory = alignment <= alignof(std::max_align_t) ? std::malloc(rounded) : std::aligned_alloc(alignment, rounded);
  if (!memory) throw std::bad_alloc();
  return memory;
}

}  // namespace

// The array and nothrow forms of the standard library call these.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
// free takes memory from both malloc and aligned_alloc, so all the forms can share it.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t /*alignment*/) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/, std::align_val_t /*alignment*/) noexcept { std::free(memory); }

namespace ember::bench {
namespace {

constexpr float kSettleSeconds = 2;  // The opening's effects fade, and the pools hold what the fight uses.
constexpr int kCountedSteps = 600;

}  // namespace

std::int64_t AllocationsSoFar() { return allocations.load(std::memory_order_relaxed); }

std::int64_t IdleFightAllocations() {
  Driver game;
  Sparring(game).Begin({.heroLevel = 9});
  game.Wait(kSettleSeconds);
  // Read after the wait, which leaves the start-up's allocations out.
  const std::int64_t before = AllocationsSoFar();
  game.Step(kCountedSteps);
  return AllocationsSoFar() - before;
}

}  // namespace ember::bench
