// The compression functions. Each folds whole blocks, read in place, into a state held in the digest's byte order.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "crypto/digest/octets.h"

using BlockFunction = void (*)(const uint8_t* data, uint8_t* state, uint32_t blocks);

// MD2's state is a whole Nolix_MD2_Context, with the checksum.
void Nolix_MD2_Block(const uint8_t* data, uint8_t* state, uint32_t blocks);
void Nolix_MD5_Block(const uint8_t* data, uint8_t* state, uint32_t blocks);
void Nolix_SHA1_Block(const uint8_t* data, uint8_t* state, uint32_t blocks);
void Nolix_SHA256_Block(const uint8_t* data, uint8_t* state, uint32_t blocks);
void Nolix_SHA384_Block(const uint8_t* data, uint8_t* state, uint32_t blocks);
void Nolix_SHA512_Block(const uint8_t* data, uint8_t* state, uint32_t blocks);

// What Nolix_SHA1_Block and Nolix_SHA256_Block do without the processor's SHA instructions.
void portableSHA1Blocks(const uint8_t* data, uint8_t* state, uint32_t blocks);
void portableSHA256Blocks(const uint8_t* data, uint8_t* state, uint32_t blocks);

// The rest is what MD5 and the SHA family have in common.

inline constexpr int kWordsPerBlock = 16;

// Each bit from y where x has a one, else from z.
template <typename Word>
constexpr Word choose(Word x, Word y, Word z) {
  return z ^ (x & (y ^ z));
}

// Written so that one round's x ^ y is the next round's y ^ z.
template <typename Word>
constexpr Word majority(Word x, Word y, Word z) {
  return y ^ ((x ^ y) & (y ^ z));
}

// Adds to the state what `rounds` make of it and of each block.
template <std::endian order, typename Word, size_t size,
          std::array<Word, size> rounds(std::array<Word, size>, const uint8_t*)>
void chainBlocks(const uint8_t* data, uint8_t* state, uint32_t blocks) {
  std::array<Word, size> chain;
  for (size_t i = 0; i < size; ++i) chain[i] = loadWord<order, Word>(state, i);
  for (; blocks > 0; --blocks, data += kWordsPerBlock * sizeof(Word)) {
    const std::array<Word, size> mixed = rounds(chain, data);
    for (size_t i = 0; i < size; ++i) chain[i] += mixed[i];
  }
  for (size_t i = 0; i < size; ++i) storeWord<order>(state, i, chain[i]);
}
