/*
 * Replaces the C allocation functions with ones that pass each call on to glibc and, between
 * `start` and `stop`, keep a running total of the heap held and the highest value it reached.
 * Blocks enter the total through `added` and leave it through `removed`, on whichever thread makes
 * the call, so the totals are atomic. Both measure a block by its usable size, so an unchanged
 * block takes away just what it brought.
 */
#include "benchmarks/heap_peak.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

// glibc's own allocator, under the names that it exports for those who replace malloc.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<bool> counting{false};
std::atomic<long> held{0};
std::atomic<long> most{0};

void* added(void* block) {
  if (block && counting.load(std::memory_order_relaxed)) {
    const long now = held += static_cast<long>(malloc_usable_size(block));
    long seen = most.load();
    // A failed exchange reloads `seen`, so the loop ends once this total is stored or another
    // thread has stored one at least as high.
    while (now > seen && !most.compare_exchange_weak(seen, now)) {
    }
  }
  return block;
}

void removed(void* block) {
  if (block && counting.load(std::memory_order_relaxed)) held -= static_cast<long>(malloc_usable_size(block));
}

}  // namespace

extern "C" {

void* malloc(size_t size) { return added(__libc_malloc(size)); }
void* calloc(size_t count, size_t size) { return added(__libc_calloc(count, size)); }
void* memalign(size_t alignment, size_t size) { return added(__libc_memalign(alignment, size)); }
void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }

int posix_memalign(void** out, size_t alignment, size_t size) {
  *out = memalign(alignment, size);
  return *out ? 0 : ENOMEM;
}

void* realloc(void* block, size_t size) {
  // The size has to be read now, as the block may be gone after the call.
  removed(block);
  void* moved = __libc_realloc(block, size);
  if (!moved && size) {
    added(block);  // it is still there
    return nullptr;
  }
  return added(moved);
}

void free(void* block) {
  removed(block);
  __libc_free(block);
}
}

namespace heap_peak {

void start() {
  held = 0;
  most = 0;
  counting = true;
}

size_t stop() {
  counting = false;
  return static_cast<size_t>(std::max(0L, most.load()));
}

}  // namespace heap_peak
