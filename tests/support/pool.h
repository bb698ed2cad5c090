// A pool and cursors for the tests of internal code.
#pragma once

#include <gtest/gtest.h>

#include "asn1/pool.h"
#include "asn1/values.h"
#include "tests/support/bytes.h"

// A pool for the length of a test.
class TestPool {
 public:
  TestPool() { EXPECT_EQ(Nolix_Pool_Create(&pool_), Nolix_OK); }
  TestPool(const TestPool&) = delete;
  ~TestPool() { EXPECT_EQ(Nolix_Pool_Destroy(pool_), Nolix_OK); }

  operator Nolix_Pool*() const { return pool_; }
  Nolix_Pool* operator->() const { return pool_; }

 private:
  Nolix_Pool* pool_ = nullptr;
};

inline Nolix_ByteString cursorOver(const Bytes& bytes) { return viewOf<Nolix_ByteString>(bytes); }

// Runs a write pass into a buffer of exactly the planned size, which it must fill.
template <typename Write>
Bytes written(int total, Write write) {
  Bytes buffer(total);
  Nolix_ByteString cursor = cursorOver(buffer);
  EXPECT_EQ(write(&cursor), Nolix_OK);
  EXPECT_EQ(cursor.length, 0);
  return buffer;
}
