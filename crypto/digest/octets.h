// Runs of octets, and words in either byte order, as the digests and the RSA encodings handle them.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// With a count of 0 these three accept null pointers, which the C library's do not.
inline void* Nolix_MemCopy(void* dst, const void* src, uint32_t n) { return n ? std::memcpy(dst, src, n) : dst; }
inline void* Nolix_MemSet(void* dst, int value, uint32_t n) { return n ? std::memset(dst, value, n) : dst; }

// -1, 0 or 1 as `a` sorts before, with or after `b`.
inline int Nolix_MemCompare(const void* a, const void* b, uint32_t n) {
  const int order = n ? std::memcmp(a, b, n) : 0;
  return (order > 0) - (order < 0);
}

enum class PadMode {
  Zeros = 1,
  OneBitThenZeros = 2,
  Count = 5,  // n octets of the value n
};

inline void Nolix_HashPadFill(PadMode mode, uint32_t n, uint8_t* dst) {
  constexpr uint8_t kOneBit = 0x80;
  if (mode == PadMode::Count) Nolix_MemSet(dst, static_cast<int>(n), n);
  if (mode == PadMode::Zeros || mode == PadMode::OneBitThenZeros) Nolix_MemSet(dst, 0, n);
  if (mode == PadMode::OneBitThenZeros && n > 0) dst[0] = kOneBit;
}

constexpr uint32_t Nolix_ByteSwap32(uint32_t word) { return __builtin_bswap32(word); }
constexpr uint64_t Nolix_ByteSwap64(uint64_t word) { return __builtin_bswap64(word); }

// Converts between the processor's byte order and `order`, in either direction.
template <std::endian order, typename Word>
constexpr Word inByteOrder(Word word) {
  if constexpr (order == std::endian::native) {
    return word;
  } else if constexpr (sizeof(Word) == sizeof(uint32_t)) {
    return Nolix_ByteSwap32(word);
  } else {
    return Nolix_ByteSwap64(word);
  }
}

// Word number `index` of the octets, which need no alignment.
template <std::endian order, typename Word>
Word loadWord(const uint8_t* octets, size_t index) {
  Word word;
  std::memcpy(&word, octets + index * sizeof(Word), sizeof(Word));
  return inByteOrder<order>(word);
}

template <std::endian order, typename Word>
void storeWord(uint8_t* octets, size_t index, Word word) {
  word = inByteOrder<order>(word);
  std::memcpy(octets + index * sizeof(Word), &word, sizeof(Word));
}
