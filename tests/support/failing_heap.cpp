/*
 * Stands in for the C allocation functions through the linker's wrap option, where `__wrap_`
 * receives the call and `__real_` reaches the heap. One shared `count` decides which allocation
 * fails and balances blocks against frees.
 */
#include "tests/support/failing_heap.h"

#include <cstddef>

extern "C" {
void* __real_malloc(size_t size);
void* __real_calloc(size_t count, size_t size);
void* __real_realloc(void* block, size_t size);
void __real_free(void* block);
}

namespace {

struct Count {
  bool armed = false;
  long victim = 0;
  long allocations = 0;
  long frees = 0;
  bool reached = false;
  bool relieved = false;
};
Count count;

// Whether the allocation that is being made must fail.
bool strikes() {
  if (!count.armed) return false;
  // A victim of 0 never matches, as the count is raised before the comparison.
  if (++count.allocations != count.victim || count.relieved) return false;
  count.reached = true;
  // Taking the failed attempt back makes the next one meet the victim's number again, so failures
  // go on until `relieve`.
  --count.allocations;
  return true;
}

void* counted(void* block) {
  if (!block && count.armed) --count.allocations;
  return block;
}

}  // namespace

extern "C" {

void* __wrap_malloc(size_t size) { return strikes() ? nullptr : counted(__real_malloc(size)); }

void* __wrap_calloc(size_t number, size_t size) { return strikes() ? nullptr : counted(__real_calloc(number, size)); }

void* __wrap_realloc(void* block, size_t size) {
  // Resizing a block is neither counted nor made to fail.
  if (block) return __real_realloc(block, size);
  return strikes() ? nullptr : counted(__real_realloc(nullptr, size));
}

void __wrap_free(void* block) {
  if (block && count.armed) ++count.frees;
  __real_free(block);
}
}

namespace failing_heap {

void arm(long victim) { count = {true, victim}; }

void relieve() { count.relieved = true; }

bool disarm() {
  // The counts stay for `outstanding` to read.
  count.armed = false;
  return count.reached;
}

long outstanding() { return count.allocations - count.frees; }

}  // namespace failing_heap
