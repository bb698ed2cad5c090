/*
 * Exercises the pool through real allocations, then reads its fields and the memory around the
 * blocks to see that they agree. Requests of up to 24 bytes come from slots, the built-in ones
 * before those of a chunk, while a larger request gets its own block in a doubly linked list. The
 * helpers carry expectations too, so a test that merely takes a block or lists the blocks also
 * checks the status, the links and the count.
 */
#include "tests/support/pool.h"

#include <cstring>

namespace {

uint8_t* take(Nolix_Pool* pool, size_t size) {
  uint8_t* block = nullptr;
  EXPECT_EQ(allocate(pool, size, &block), Nolix_OK);
  return block;
}

// The mark is the four bytes right before the data.
uint32_t magicOf(const uint8_t* block) {
  uint32_t magic;
  std::memcpy(&magic, block - sizeof magic, sizeof magic);
  return magic;
}

// Data addresses in list order. A header ends where its data begins, so block + 1 is the address
// the caller was given.
std::vector<const void*> blocksOf(const Nolix_Pool* pool) {
  std::vector<const void*> blocks;
  const Nolix_PoolBlock* previous = nullptr;
  for (const Nolix_PoolBlock* block = pool->firstBlock; block; previous = block, block = block->next) {
    EXPECT_EQ(block->prev, previous);
    blocks.push_back(block + 1);
  }
  EXPECT_EQ(pool->lastBlock, previous);
  EXPECT_EQ(pool->blockCount, blocks.size());
  return blocks;
}

#if UINTPTR_MAX == UINT32_MAX
static_assert(sizeof(Nolix_PoolSlot) == 32 && sizeof(Nolix_PoolBlock) == 12 && sizeof(Nolix_Pool) == 284);
#endif

TEST(Pool, BlocksAreMarkedAlignedAndZeroEvenWhenReused) {
  const TestPool pool;
  for (const size_t size : {0, 1, 24, 25, 4000}) {
    uint8_t* dirty = take(pool, size);
    // Dirtied before it is freed, so that a reused slot shows whether the next allocation clears
    // it.
    std::memset(dirty, 0xAA, size);
    ASSERT_EQ(Nolix_Pool_Free(pool, dirty), Nolix_OK);

    const uint8_t* block = take(pool, size);
    EXPECT_EQ(magicOf(block), size <= 24 ? 0x01100002U : 0x01100001U) << size;
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(void*), 0U) << size;
    EXPECT_EQ(Bytes(block, block + size), Bytes(size)) << size;
    EXPECT_TRUE(size > 24 || block == dirty) << size;
  }
}

TEST(Pool, BuiltInSlotsGoFirstAndThenAChunkFromItsLastSlot) {
  const TestPool pool;
  for (const Nolix_PoolSlot& slot : pool->slots) EXPECT_EQ(take(pool, 8), slot.data);
  EXPECT_EQ(pool->chunkCount, 0U);
  // The request that adds the chunk gets slot 7, and the following seven take slots 0 to 6.
  for (const int index : {7, 0, 1, 2, 3, 4, 5, 6}) {
    const uint8_t* block = take(pool, 8);
    EXPECT_EQ(block, pool->lastChunk->slots[index].data);
  }
  EXPECT_EQ(pool->chunkCount, 1U);
}

TEST(Pool, FreeingAnyLargeBlockKeepsTheOthersInOrder) {
  for (int first = 0; first < 3; ++first) {
    const TestPool pool;
    std::vector<const void*> blocks{take(pool, 30), take(pool, 40), take(pool, 50)};
    // The first removal hits the head, the middle or the tail; after that the head goes until the
    // list is empty.
    for (int index = first; !blocks.empty(); index = 0) {
      ASSERT_EQ(Nolix_Pool_Free(pool, blocks[index]), Nolix_OK);
      blocks.erase(blocks.begin() + index);
      EXPECT_EQ(blocksOf(pool), blocks);
    }
  }
}

TEST(Pool, RefusesWhatIsNotItsOwn) {
  const TestPool pool;
  const TestPool other;
  // The word before &unmarked[1] is unmarked[0], a zero, which is neither of the two marks.
  const uint32_t unmarked[2] = {};
  const uint8_t* foreign = take(other, 100);
  const uint8_t* foreignMiddle = take(other, 100);
  const uint8_t* foreignLast = take(other, 100);
  EXPECT_EQ(Nolix_Pool_Free(pool, &unmarked[1]), Nolix_ErrInvalid);
  EXPECT_EQ(Nolix_Pool_Free(pool, foreign), Nolix_ErrInvalid);
  EXPECT_EQ(Nolix_Pool_Free(pool, foreignMiddle), Nolix_ErrInvalid);
  // The foreign blocks are tried again now that the pool has a large block itself. They differ in
  // their links: no predecessor, both neighbours, no successor.
  uint8_t* own = take(pool, 100);
  EXPECT_EQ(Nolix_Pool_Free(pool, foreign), Nolix_ErrInvalid);
  EXPECT_EQ(Nolix_Pool_Free(pool, foreignMiddle), Nolix_ErrInvalid);
  EXPECT_EQ(Nolix_Pool_Free(pool, foreignLast), Nolix_ErrInvalid);

  void* block = nullptr;
  pool->magic = 0;
  EXPECT_EQ(Nolix_Pool_Check(pool), Nolix_ErrInvalid);
  EXPECT_EQ(Nolix_Pool_Alloc(pool, 1, &block), Nolix_ErrInvalid);
  EXPECT_EQ(Nolix_Pool_Free(pool, own), Nolix_ErrInvalid);
  EXPECT_EQ(Nolix_Pool_Destroy(pool), Nolix_ErrInvalid);
  pool->magic = kPoolMagic;
  EXPECT_EQ(Nolix_Pool_Check(pool), Nolix_OK);
  EXPECT_EQ(Nolix_Pool_Check(nullptr), Nolix_ErrInvalid);
  EXPECT_EQ(Nolix_Pool_Free(pool, nullptr), Nolix_ErrInvalid);
  EXPECT_EQ(block, nullptr);
  EXPECT_EQ(blocksOf(pool).size(), 1U);
  EXPECT_EQ(blocksOf(other).size(), 3U);
}

TEST(Pool, ACountWhoseSizeWouldWrapIsOutOfMemory) {
  const TestPool pool;
  uint32_t* words = nullptr;
  // 0x40000001 words of 4 bytes make 0x100000004 bytes, which in 32 bits would be a request for
  // just 4.
  EXPECT_EQ(allocate(pool, 0x40000001, &words), Nolix_ErrNoMemory);
  EXPECT_EQ(duplicate(pool, words, 0x40000001, &words), Nolix_ErrNoMemory);
  EXPECT_EQ(words, nullptr);
}

#ifdef __has_feature
#if __has_feature(address_sanitizer)
TEST(PoolDeathTest, SlotsHideNothingFromAddressSanitizer) {
  const TestPool pool;
  // Byte 5 still lies inside the 24-byte slot. Volatile keeps the compiler from dropping the
  // stores.
  volatile uint8_t* block = take(pool, 5);
  EXPECT_DEATH(block[5] = 1, "use-after-poison");
  Nolix_Pool_Free(pool, const_cast<uint8_t*>(block));
  EXPECT_DEATH(block[0] = 1, "use-after-poison");
}
#endif
#endif

}  // namespace
