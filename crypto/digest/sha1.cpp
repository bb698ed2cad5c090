// FIPS 180-4, 6.1.2.
#include "crypto/digest/blocks.h"
#include "crypto/digest/sha_instructions.h"

namespace {

constexpr size_t kStateWords = 5;
using State = std::array<uint32_t, kStateWords>;

constexpr int kRounds = 80;
constexpr int kRoundsPerStage = 20;
constexpr uint32_t kStageConstants[] = {0x5A827999, 0x6ED9EBA1, 0x8F1BBCDC, 0xCA62C1D6};
constexpr int kRotationOfA = 5;
constexpr int kRotationOfB = 30;
constexpr int kScheduleLags[] = {3, 8, 14, 16};

// Stages 1 and 3 share the plain exclusive or and differ only in their constants.
constexpr uint32_t combine(int stage, uint32_t x, uint32_t y, uint32_t z) {
  switch (stage) {
    case 0: return choose(x, y, z);
    case 2: return majority(x, y, z);
    default: return x ^ y ^ z;
  }
}

// Word t of the message schedule, from a ring that holds the sixteen before it.
uint32_t scheduled(const uint32_t* ring, int t) {
  uint32_t word = 0;
  // Called for t from 16 on, so no index is negative. For t = 16 it reads slots 13, 8, 2 and 0;
  // slot 0 holds the oldest word, which the caller then overwrites.
  for (const int lag : kScheduleLags) word ^= ring[(t - lag) % kWordsPerBlock];
  return std::rotl(word, 1);
}

State rounds(State state, const uint8_t* block) {
  auto [a, b, c, d, e] = state;
  uint32_t ring[kWordsPerBlock];
#pragma GCC unroll 80
  for (int t = 0; t < kRounds; ++t) {
    const uint32_t word = t < kWordsPerBlock ? loadWord<std::endian::big, uint32_t>(block, t) : scheduled(ring, t);
    ring[t % kWordsPerBlock] = word;
    const int stage = t / kRoundsPerStage;
    // Taken before the variables shift down, as it needs the old value of all five.
    const uint32_t sum = e + word + kStageConstants[stage] + combine(stage, b, c, d) + std::rotl(a, kRotationOfA);
    e = d;
    d = c;
    c = std::rotl(b, kRotationOfB);
    b = a;
    a = sum;
  }
  // The starting state is not added in here; chainBlocks does that after each block.
  return {a, b, c, d, e};
}

}  // namespace

void portableSHA1Blocks(const uint8_t* data, uint8_t* state, uint32_t blocks) {
  chainBlocks<std::endian::big, uint32_t, kStateWords, rounds>(data, state, blocks);
}

// Falls back to the portable rounds when the lookup, which is given the number of blocks, yields
// null.
void Nolix_SHA1_Block(const uint8_t* data, uint8_t* state, uint32_t blocks) {
  const SHAInstructions* instructions = shaInstructionsFor(blocks);
  (instructions ? instructions->sha1 : portableSHA1Blocks)(data, state, blocks);
}
