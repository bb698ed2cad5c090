// The pool while the C heap refuses: a refused call answers Nolix_ErrNoMemory, hands out nothing and leaves every
// field of the pool as it was.
#include <cstring>

#include "tests/support/failing_heap.h"
#include "tests/support/pool.h"

namespace {

// The fields before the built-in slots, whose contents belong to the callers.
Bytes headOf(const Nolix_Pool* pool) {
  const auto* octets = reinterpret_cast<const uint8_t*>(pool);
  return {octets, octets + offsetof(Nolix_Pool, slots)};
}

// The answer of an allocation whose heap call is refused, which must hand out nothing.
Nolix_Result refused(Nolix_Pool* pool, uint32_t size) {
  void* block = nullptr;
  failing_heap::arm(1);
  const Nolix_Result status = Nolix_Pool_Alloc(pool, size, &block);
  EXPECT_TRUE(failing_heap::disarm()) << size;
  EXPECT_EQ(block, nullptr) << size;
  return status;
}

TEST(PoolMemory, ARefusedHeapLeavesThePoolAsItWas) {
  Nolix_Pool* none = nullptr;
  failing_heap::arm(1);
  EXPECT_EQ(Nolix_Pool_Create(&none), Nolix_ErrNoMemory);
  EXPECT_TRUE(failing_heap::disarm());
  EXPECT_EQ(none, nullptr);

  const TestPool pool;
  void* block;
  for (int i = 0; i < kPoolSlotsPerChunk; ++i) ASSERT_EQ(Nolix_Pool_Alloc(pool, 8, &block), Nolix_OK);
  // First with no large block and no chunk, then with one of each.
  for (int round = 0; round < 2; ++round) {
    const Bytes before = headOf(pool);
    EXPECT_EQ(refused(pool, 25), Nolix_ErrNoMemory);
    EXPECT_EQ(headOf(pool), before) << "a large block, round " << round;
    EXPECT_EQ(refused(pool, 0), Nolix_ErrNoMemory);
    EXPECT_EQ(headOf(pool), before) << "a chunk, round " << round;
    for (int i = 0; i < kPoolSlotsPerChunk; ++i) ASSERT_EQ(Nolix_Pool_Alloc(pool, 8, &block), Nolix_OK);
    ASSERT_EQ(Nolix_Pool_Alloc(pool, 100, &block), Nolix_OK);
  }
  EXPECT_EQ(pool->chunkCount, 2U);
  EXPECT_EQ(pool->blockCount, 2U);
}

}  // namespace
