// The allocator that owns everything an object decodes, copies or encodes. Destroying a pool releases all of it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "asn1/result.h"

inline constexpr uint32_t kPoolMagic = 0x01100000;
inline constexpr uint32_t kPoolBlockMagic = 0x01100001;
inline constexpr uint32_t kPoolSlotMagic = 0x01100002;
inline constexpr uint32_t kPoolSlotSize = 24;
inline constexpr int kPoolSlotsPerChunk = 8;

// Ends where the caller's octets begin: they are aligned like a pointer, and the magic is the word before them.
struct alignas(void*) Nolix_PoolMark {
#if UINTPTR_MAX > UINT32_MAX
  uint32_t padding;
#endif
  uint32_t magic;
};

struct Nolix_PoolSlot {
  uintptr_t link;  // the next free slot, or 0xFFFFFFFF while handed out
  Nolix_PoolMark mark;
  uint8_t data[kPoolSlotSize];
};

struct Nolix_PoolChunk {
  Nolix_PoolChunk* previous;
  Nolix_PoolSlot slots[kPoolSlotsPerChunk];
};

// The head of a heap block; the caller's octets follow it.
struct Nolix_PoolBlock {
  Nolix_PoolBlock* next;
  Nolix_PoolBlock* prev;
  Nolix_PoolMark mark;
};

struct Nolix_Pool {
  uint32_t magic;
  Nolix_PoolBlock* firstBlock;
  Nolix_PoolBlock* lastBlock;
  uint32_t blockCount;
  Nolix_PoolSlot* freeSlots;
  Nolix_PoolChunk* lastChunk;
  uint32_t chunkCount;
  Nolix_PoolSlot slots[kPoolSlotsPerChunk];
};

Nolix_Result Nolix_Pool_Create(Nolix_Pool** out);
Nolix_Result Nolix_Pool_Destroy(Nolix_Pool* pool);
Nolix_Result Nolix_Pool_Check(const Nolix_Pool* pool);

// A zero-filled block. Up to 24 octets come from a slot, more from the heap.
Nolix_Result Nolix_Pool_Alloc(Nolix_Pool* pool, uint32_t size, void** out);

// Returns a block early. It must come from this pool and be returned only once.
Nolix_Result Nolix_Pool_Free(Nolix_Pool* pool, const void* block);

// A block that holds a copy of `size` octets.
Nolix_Result duplicateOctets(Nolix_Pool* pool, const void* source, uint32_t size, void** out);

template <typename T>
constexpr bool fitsOneBlock(size_t count) {
  static_assert(alignof(T) <= alignof(Nolix_PoolMark));
  return count <= UINT32_MAX / sizeof(T);
}

// `count` zero-filled records.
template <typename T>
Nolix_Result allocate(Nolix_Pool* pool, size_t count, T** out) {
  if (!fitsOneBlock<T>(count)) return Nolix_ErrNoMemory;
  void* block;
  NOLIX_TRY(Nolix_Pool_Alloc(pool, static_cast<uint32_t>(count * sizeof(T)), &block));
  *out = static_cast<T*>(block);
  return Nolix_OK;
}

template <typename T>
Nolix_Result allocate(Nolix_Pool* pool, T** out) {
  return allocate(pool, 1, out);
}

// A shallow copy of `count` records.
template <typename T>
Nolix_Result duplicate(Nolix_Pool* pool, const T* source, size_t count, T** out) {
  if (!fitsOneBlock<T>(count)) return Nolix_ErrNoMemory;
  void* block;
  NOLIX_TRY(duplicateOctets(pool, source, static_cast<uint32_t>(count * sizeof(T)), &block));
  *out = static_cast<T*>(block);
  return Nolix_OK;
}

template <typename T>
Nolix_Result duplicate(Nolix_Pool* pool, const T& source, T** out) {
  return duplicate(pool, &source, 1, out);
}
