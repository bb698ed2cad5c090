#include "asn1/pool.h"

#include <cstdlib>
#include <cstring>

#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(address, size) ((void)(address), (void)(size))
#endif

namespace {

constexpr uintptr_t kSlotInUse = 0xFFFFFFFF;

static_assert(offsetof(Nolix_PoolMark, magic) + sizeof(uint32_t) == sizeof(Nolix_PoolMark));
static_assert(offsetof(Nolix_PoolSlot, mark) + sizeof(Nolix_PoolMark) == offsetof(Nolix_PoolSlot, data));
static_assert(offsetof(Nolix_PoolBlock, mark) + sizeof(Nolix_PoolMark) == sizeof(Nolix_PoolBlock));

void pushSlot(Nolix_Pool* pool, Nolix_PoolSlot* slot) {
  slot->link = reinterpret_cast<uintptr_t>(pool->freeSlots);
  pool->freeSlots = slot;
  ASAN_POISON_MEMORY_REGION(slot->data, kPoolSlotSize);
}

// The lowest address ends up first in the free list.
void pushSlots(Nolix_Pool* pool, Nolix_PoolSlot* slots, int count) {
  for (int i = count - 1; i >= 0; --i) pushSlot(pool, &slots[i]);
}

Nolix_PoolSlot* takeSlotOfNewChunk(Nolix_Pool* pool) {
  auto* chunk = static_cast<Nolix_PoolChunk*>(std::malloc(sizeof(Nolix_PoolChunk)));
  if (!chunk) return nullptr;
  chunk->previous = pool->lastChunk;
  pool->lastChunk = chunk;
  ++pool->chunkCount;
  pushSlots(pool, chunk->slots, kPoolSlotsPerChunk - 1);
  return &chunk->slots[kPoolSlotsPerChunk - 1];
}

void* takeSlot(Nolix_Pool* pool, uint32_t size) {
  Nolix_PoolSlot* slot = pool->freeSlots;
  if (slot) {
    pool->freeSlots = reinterpret_cast<Nolix_PoolSlot*>(slot->link);  // NOLINT(performance-no-int-to-ptr)
  } else {
    slot = takeSlotOfNewChunk(pool);
    if (!slot) return nullptr;
  }
  slot->link = kSlotInUse;
  slot->mark.magic = kPoolSlotMagic;
  ASAN_UNPOISON_MEMORY_REGION(slot->data, kPoolSlotSize);
  std::memset(slot->data, 0, kPoolSlotSize);
  ASAN_POISON_MEMORY_REGION(slot->data + size, kPoolSlotSize - size);
  return slot->data;
}

// The octets of the block are left unwritten.
void* takeBlock(Nolix_Pool* pool, size_t size) {
  if (size > PTRDIFF_MAX - sizeof(Nolix_PoolBlock)) return nullptr;
  auto* block = static_cast<Nolix_PoolBlock*>(std::malloc(sizeof(Nolix_PoolBlock) + size));
  if (!block) return nullptr;
  block->next = nullptr;
  block->prev = pool->lastBlock;
  block->mark.magic = kPoolBlockMagic;
  (pool->lastBlock ? pool->lastBlock->next : pool->firstBlock) = block;
  pool->lastBlock = block;
  ++pool->blockCount;
  return block + 1;
}

Nolix_Result take(Nolix_Pool* pool, uint32_t size, void** out) {
  NOLIX_TRY(Nolix_Pool_Check(pool));
  void* data = size <= kPoolSlotSize ? takeSlot(pool, size) : takeBlock(pool, size);
  if (!data) return Nolix_ErrNoMemory;
  *out = data;
  return Nolix_OK;
}

Nolix_Result releaseBlock(Nolix_Pool* pool, Nolix_PoolBlock* block) {
  Nolix_PoolBlock*& fromBefore = block->prev ? block->prev->next : pool->firstBlock;
  Nolix_PoolBlock*& fromBehind = block->next ? block->next->prev : pool->lastBlock;
  if (fromBefore != block || fromBehind != block) return Nolix_ErrInvalid;
  if (pool->blockCount <= 1 && pool->firstBlock != block) return Nolix_ErrInvalid;
  fromBefore = block->next;
  fromBehind = block->prev;
  --pool->blockCount;
  std::free(block);
  return Nolix_OK;
}

template <typename Node>
void releaseChain(Node* node, Node* Node::*link, uint32_t count) {
  for (; node && count > 0; --count) {
    Node* following = node->*link;
    std::free(node);
    node = following;
  }
}

}  // namespace

Nolix_Result Nolix_Pool_Create(Nolix_Pool** out) {
  auto* pool = static_cast<Nolix_Pool*>(std::malloc(sizeof(Nolix_Pool)));
  if (!pool) return Nolix_ErrNoMemory;
  std::memset(pool, 0, sizeof *pool);
  pool->magic = kPoolMagic;
  pushSlots(pool, pool->slots, kPoolSlotsPerChunk);
  *out = pool;
  return Nolix_OK;
}

Nolix_Result Nolix_Pool_Destroy(Nolix_Pool* pool) {
  NOLIX_TRY(Nolix_Pool_Check(pool));
  releaseChain(pool->firstBlock, &Nolix_PoolBlock::next, pool->blockCount);
  releaseChain(pool->lastChunk, &Nolix_PoolChunk::previous, pool->chunkCount);
  std::free(pool);
  return Nolix_OK;
}

Nolix_Result Nolix_Pool_Check(const Nolix_Pool* pool) { return validIf(pool && pool->magic == kPoolMagic); }

Nolix_Result Nolix_Pool_Alloc(Nolix_Pool* pool, uint32_t size, void** out) {
  NOLIX_TRY(take(pool, size, out));
  if (size > kPoolSlotSize) std::memset(*out, 0, size);
  return Nolix_OK;
}

Nolix_Result duplicateOctets(Nolix_Pool* pool, const void* source, uint32_t size, void** out) {
  NOLIX_TRY(take(pool, size, out));
  if (size > 0) std::memcpy(*out, source, size);
  return Nolix_OK;
}

Nolix_Result Nolix_Pool_Free(Nolix_Pool* pool, const void* block) {
  NOLIX_TRY(Nolix_Pool_Check(pool));
  if (!block) return Nolix_ErrInvalid;
  auto* data = static_cast<uint8_t*>(const_cast<void*>(block));
  uint32_t magic;
  std::memcpy(&magic, data - sizeof magic, sizeof magic);
  if (magic == kPoolBlockMagic) return releaseBlock(pool, reinterpret_cast<Nolix_PoolBlock*>(data) - 1);
  if (magic != kPoolSlotMagic) return Nolix_ErrInvalid;
  pushSlot(pool, reinterpret_cast<Nolix_PoolSlot*>(data - offsetof(Nolix_PoolSlot, data)));
  return Nolix_OK;
}
