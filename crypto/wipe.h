#pragma once

#include <cstddef>
#include <cstring>

// Zeroes memory that is about to be given up. The compiler must assume that the empty statement reads it.
inline void wipe(void* memory, size_t size) {
  std::memset(memory, 0, size);
  asm volatile("" : : "r"(memory) : "memory");
}
